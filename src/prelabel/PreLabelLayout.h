#pragma once

#include "data/Query.h"
#include "labels/TEtiqueta.h"

#include <QString>

#include <optional>

namespace prelabel {

// The label layout of a pre-label print run (Q_Layout) and the job record
// that prints with it.
class LayoutPreEtiqueta {
public:
    LayoutPreEtiqueta();

    // Reads the layout. Gives the warning that ends the run (or the row) when
    // the layout is inactive or unknown, none when it can print.
    std::optional<QString> abre(const data::Variant& idLayout);
    // Reads the layout; true when it is a template (ZPL) one that can print.
    bool modelo(const data::Variant& idLayout);

    // A print-only job record of one label with this layout, to the port
    // (trimmed), for the company; the caller sets qtdPC and numeroCaixa.
    labels::TEtiqueta registro(const QString& porta, const data::Variant& codigoEmpresa) const;

    data::Query Q_Layout;
};

// Writes the pending log entry of the label a record prints, on "Data_Base"
// (in the caller's transaction, so that it goes with the label's own rows),
// and names it in the record: the job records there how the label ended.
void preparaLog(labels::TEtiqueta& etq, double idLinhaProducao, const data::Variant& sequencialProduto,
                const data::Variant& idPreEtiqueta);

// A pre-label id as the box number of its label: decimal, no fraction.
QString numeroCaixa(double idPreEtiqueta);

} // namespace prelabel
