#pragma once

#include "prelabel/LabelJobStarter.h"

namespace prelabel {

// Hands each record to the label engine as an ordinary (not internal) job.
class EngineJobStarter final : public LabelJobStarter {
public:
    void iniciar(const labels::TEtiqueta& etiqueta, labels::AoTerminarEtiqueta aoTerminar = {}) override;
};

} // namespace prelabel
