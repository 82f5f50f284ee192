#pragma once

#include "data/Variant.h"

#include <QString>

namespace data {
class Query;
}

namespace prelabel {

// The settings of the production line selected on the main pre-label window,
// as its line list (Q_Empresa) reads them.
struct LinhaPreEtiqueta {
    double idLinhaProducao = 0;       // 0: no line
    bool usaPreEtqQuantidade = false; // "Etiqueta Quantidade" is offered
    bool modoPecas = false;           // the product window works by box sizes
    bool idAlfanumerico = false;      // pre-labels get an alphanumeric id
    data::Variant idLayoutProduto;    // null when the line names none
    data::Variant idLayoutQuantidade;

    // The current row of an open line list; the empty line when there is none.
    static LinhaPreEtiqueta daLista(const data::Query& qEmpresa);
};

// What the pre-label sub-windows read from the main window at the moment of
// use: the selected line and the port typed or chosen there.
class SelecaoPreEtiqueta {
public:
    virtual ~SelecaoPreEtiqueta() = default;
    virtual LinhaPreEtiqueta linha() const = 0;
    // The port text as the operator left it (the label jobs get it trimmed).
    virtual QString porta() const = 0;
};

// True when the port text names a port. A text of blanks only names none: the
// jobs would get an empty port and every pre-label of the run would be written
// without a label printed.
bool portaSelecionada(const QString& textoPorta);

// "&Localiza" of the main window: (re)opens its summary (statement
// sql::resumo()) for the line.
void localizaResumo(data::Query& mainTable, double idLinhaProducao);

} // namespace prelabel
