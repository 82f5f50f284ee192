#include "prelabel/EngineJobStarter.h"

#include "labels/TGeraEtiquetaTesteira.h"

namespace prelabel {

void EngineJobStarter::iniciar(const labels::TEtiqueta& etiqueta) {
    labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
}

} // namespace prelabel
