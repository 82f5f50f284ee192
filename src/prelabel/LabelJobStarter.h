#pragma once

#include "labels/DesfechoEtiqueta.h"
#include "labels/TEtiqueta.h"

namespace prelabel {

// Starts one label job for a record and returns without waiting for it. The
// windows and the headless runner use the engine's (EngineJobStarter); tests
// may record the records or wrap the engine. A start that fails raises.
// aoTerminar, when given, learns on the GUI thread how each label of the job
// ended.
class LabelJobStarter {
public:
    virtual ~LabelJobStarter() = default;
    virtual void iniciar(const labels::TEtiqueta& etiqueta, labels::AoTerminarEtiqueta aoTerminar = {}) = 0;
};

} // namespace prelabel
