#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace labels {

// How one label of a job ended. Only Impressa means that a label left the
// station: the port, the device, the network printer or the print server took
// its last byte.
enum class ResultadoEtiqueta {
    Impressa,
    // The job did not ask to print: the label passed its checks and was
    // recorded as asked.
    SemImpressao,
    // Refused by a production check.
    Recusada,
    // No box number could be drawn.
    FalhaNumeracao,
    // Recording the lot entry, linking it to the slaughter lots or putting the
    // box on a shelf failed; what was recorded of it has been cancelled.
    FalhaRegistro,
    // The layout could not be read or rendered, or it gave nothing to print.
    FalhaRenderizacao,
    // The port, the device, the network printer or the print server did not
    // take the label.
    FalhaSaida,
    // Drawn before it was sent, a bar code of the label would not scan (it
    // did not decode, decoded to other data, or ran off the label): nothing
    // was sent.
    RecusadaPrevia,
    // The job was asked to end (the module is closing) before the label.
    Cancelada,
};

struct DesfechoEtiqueta {
    int32_t etiqueta = 0;   // 1-based number of the label in its job
    int32_t quantidade = 0; // labels in the job
    ResultadoEtiqueta resultado = ResultadoEtiqueta::Cancelada;
    QString numeroCaixa;
    // The first message the operator was shown about this label (for a label
    // the job never reached, the one that ended the job); empty when none.
    QString mensagem;

    bool impressa() const { return resultado == ResultadoEtiqueta::Impressa; }
};

// Called on the GUI thread, once for each label of the job, in label order,
// while the job waits.
using AoTerminarEtiqueta = std::function<void(const DesfechoEtiqueta&)>;

} // namespace labels
