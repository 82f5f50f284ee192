// Recording of the lot entry of each label, its links, its shelf slot, and
// its cancellation.
#include "labels/TGeraEtiquetaTesteira.h"

namespace labels {

void TGeraEtiquetaTesteira::insereLoteEntrada() {}

void TGeraEtiquetaTesteira::vinculaLoteAbate() {}

bool TGeraEtiquetaTesteira::atualizaItemPrateleira() {
    return true;
}

void TGeraEtiquetaTesteira::cancelaLoteEntrada(const QString& motivo) {
    Q_UNUSED(motivo);
}

} // namespace labels
