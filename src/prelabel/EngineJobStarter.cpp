/*
 * Passes each record straight to CriarEtq as a non-internal job, together with its outcome
 * callback.
 */
#include "prelabel/EngineJobStarter.h"

#include "labels/TGeraEtiquetaTesteira.h"

namespace prelabel {

void EngineJobStarter::iniciar(const labels::TEtiqueta& etiqueta, labels::AoTerminarEtiqueta aoTerminar) {
    labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false, std::move(aoTerminar));
}

} // namespace prelabel
