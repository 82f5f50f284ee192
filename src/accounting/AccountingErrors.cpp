#include "accounting/AccountingErrors.h"

#include "accounting/InconsistencyBlocks.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "framework/ModalRun.h"

#include <exception>

namespace accounting {

namespace {
const QString kDataBase = QStringLiteral("Data_Base");

void mostraInconsistencias() {
    TF_ProcessarContabilizacaoInconsistencia window;
    window.Q_Inconsistencia.close();
    window.Q_Inconsistencia.open();
    if (!window.Q_Inconsistencia.isEmpty())
        framework::showModal(window);
}
} // namespace

void ProcessaErroContabil(const QString& errorText) {
    Q_UNUSED(errorText); // the server knows the inconsistencies; the text only marked the error
    gravaInconsistencia(kDataBase);
    std::exception_ptr failure;
    try {
        mostraInconsistencias();
    } catch (...) {
        failure = std::current_exception();
    }
    zeraInconsistencia(kDataBase);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace accounting
