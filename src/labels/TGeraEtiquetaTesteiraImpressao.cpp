// Rendering of a label from its layout and printing it.
#include "labels/TGeraEtiquetaTesteira.h"

namespace labels {

bool TGeraEtiquetaTesteira::imprimeEtiqueta(bool secundaria) {
    Q_UNUSED(secundaria);
    return false;
}

} // namespace labels
