// The label job's entries in the label log. They are written on the job's own
// connection, outside any transaction: a label has its entry before a byte of
// it is sent, and its outcome is kept there before the starter hears of it,
// so that what a station printed is on the server even if it dies the moment
// after.
#include "labels/TGeraEtiquetaTesteira.h"

#include "labels/GuiThread.h"
#include "labels/Mensagens.h"
#include "messages/StandardMessage.h"

#include <exception>

namespace labels {

void TGeraEtiquetaTesteira::abreEntradaLog() {
    try {
        m_idLog = insereEntradaLog(dataBaseNameThread, entradaDoRegistro(etiqueta));
    } catch (const std::exception& e) {
        // The outcome tries again with an entry of its own.
        qWarning("label log: the entry of label %d could not be written: %s", etiqueta.iteracaoEtiquetas,
                 e.what());
    }
}

void TGeraEtiquetaTesteira::registraNoLog(const DesfechoEtiqueta& desfecho) {
    const DesfechoLog log{desfecho.resultado, desfecho.mensagem, desfecho.numeroCaixa,
                          loteDoDesfecho(desfecho.resultado), m_enviados.hash()};
    try {
        if (!m_idLog.isNull() && registraDesfechoLog(dataBaseNameThread, m_idLog, log))
            return;
        if (!m_idLog.isNull())
            qWarning("label log: no pending entry %s for the label's outcome; the outcome gets an entry of "
                     "its own",
                     qUtf8Printable(m_idLog.toString()));
        insereEntradaLog(dataBaseNameThread, entradaDoRegistro(etiqueta), log);
    } catch (const std::exception& e) {
        avisaFalhaLog(QString::fromUtf8(e.what()));
    }
}

// The box the label belongs to: one the job recorded, while it stands, or one
// recorded before (a second copy).
data::Variant TGeraEtiquetaTesteira::loteDoDesfecho(ResultadoEtiqueta resultado) const {
    if (!etiqueta.geraLoteEntrada)
        return etiqueta.idLoteEntrada;
    const bool registrada =
        resultado == ResultadoEtiqueta::Impressa || resultado == ResultadoEtiqueta::SemImpressao;
    return registrada ? etiqueta.idLoteEntradaGerado : data::Variant();
}

// The label stands as it ended; the operator hears once a job that the log
// is missing its labels.
void TGeraEtiquetaTesteira::avisaFalhaLog(const QString& erro) {
    qWarning("label log: the outcome of label %d could not be written: %s", etiqueta.iteracaoEtiquetas,
             qUtf8Printable(erro));
    if (m_falhaLogAvisada)
        return;
    m_falhaLogAvisada = true;
    const QString texto = Mensagens::logNaoGravado(erro);
    runOnGuiThread([&texto] { messages::ShowStandardMessage(texto, 12, true); });
}

} // namespace labels
