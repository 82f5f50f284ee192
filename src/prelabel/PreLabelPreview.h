#pragma once

// The preview of the pre-label windows, without the windows: the label the
// selected product or row would print, rendered from the record the print
// run would hand to its job.

#include "labels/EtiquetaRenderizada.h"
#include "labels/TEtiqueta.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace prelabel {

// Renders a job record to the bytes its printer would receive; the windows
// use the label engine's (labels::renderLabel). Failures are raised.
using Renderizador = std::function<labels::EtiquetaRenderizada(const labels::TEtiqueta&)>;

// A value the label shows that only printing creates, and the stand-in the
// preview draws in its place.
struct ValorFicticio {
    enum class Tipo { NumeroPreEtiqueta, IdAlfanumerico };
    Tipo tipo = Tipo::NumeroPreEtiqueta;
    QString valor;
};

struct PreviaEtiqueta {
    // Set instead of a label: the warning the print run gives in this state.
    std::optional<QString> aviso;
    labels::EtiquetaRenderizada etiqueta;
    std::vector<ValorFicticio> ficticios;

    static PreviaEtiqueta comAviso(const QString& texto) { return PreviaEtiqueta{texto, {}, {}}; }
};

} // namespace prelabel
