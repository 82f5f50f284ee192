// The production checks of each label (see ProductionChecks).
#include "labels/TGeraEtiquetaTesteira.h"

#include "labels/ProductionChecks.h"

namespace labels {

void TGeraEtiquetaTesteira::validaProducao() {
    ProductionChecks verificacoes(
        etiqueta, dataBaseNameThread, validouEtq,
        [this](const QString& texto, int32_t tamanhoFonte) { mostraMensagemErro(texto, tamanhoFonte); });
    verificacoes.run();
}

} // namespace labels
