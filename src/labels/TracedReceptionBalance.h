#pragma once

#include <QString>

namespace labels {

// What is left to produce from a traced reception item.
struct TRastreioOrigem {
    double idOrdemRecebimento = 0;
    double dataRecebimento = 0; // days since 1899-12-30
    double idRastreioOrigem = 0;
    double pesoRecepcionado = 0; // kg
    double pesoProduzido = 0;    // kg
    double saldoProduzir = 0;    // kg
    QString unidadeMedida;
};

// The balance of the traced reception item, read on the module's connection
// "Data_Base". An item that is ignored, unknown or has no boxes yet gives the
// zero result. Raises on database errors.
TRastreioOrigem TracedReceptionBalance(double idRecepcaoItemRastreado);

} // namespace labels
