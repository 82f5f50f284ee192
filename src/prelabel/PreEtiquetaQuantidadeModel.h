#pragma once

#include "data/Query.h"
#include "prelabel/AcompanhamentoImpressao.h"
#include "prelabel/PlanoImpressao.h"
#include "prelabel/PreLabelLayout.h"
#include "prelabel/PreLabelPreview.h"

#include <QString>

#include <functional>
#include <memory>

namespace prelabel {

class LabelJobStarter;
class SelecaoPreEtiqueta;

// What the by-quantity window does, without the window: a list of rows typed
// by the operator (pieces per box and a count), kept only in memory over the
// emptied work table, and a print run that starts one label job per row with
// the line's quantity layout. Nothing of the list is written to the server.
//
// The list is the window's MainTable; the model sets its statement and owns
// its new-record and before-post events (chaining ones installed before).
class PreEtiquetaQuantidadeModel {
public:
    PreEtiquetaQuantidadeModel(data::Query& mainTable, const SelecaoPreEtiqueta& selecao,
                               LabelJobStarter& iniciador);
    PreEtiquetaQuantidadeModel(const PreEtiquetaQuantidadeModel&) = delete;
    PreEtiquetaQuantidadeModel& operator=(const PreEtiquetaQuantidadeModel&) = delete;

    // Showing: empties the work table, reopens the list and starts a new row.
    void mostra();
    // Closing: empties the work table.
    void fecha();
    // Empties the session's rows of the work table.
    static void limparClausula();

    // "&Imprimir" is offered exactly while no row is being typed.
    bool podeImprimir() const;

    // What a run would print now: one label per row.
    PlanoImpressao planoImpressao() const;
    // Sends every row, from the first, and sets its status. avisar shows the
    // layout warning of a row (once per row; the run goes on). A row's job
    // starts only once fewer than the setting's labels wait to print (see
    // AcompanhamentoImpressao::aguardaVaga); rows after a stop stay
    // "Não enviado".
    void imprimeEtiquetas(const std::function<void(const QString&)>& avisar);
    // Starts the job of the current row; true when it was started. Any failure,
    // the layout warning included, gives false.
    bool enviarImpressao(int QtdePecas, const data::Variant& idLayout,
                         const std::function<void(const QString&)>& avisar);
    // Waits for the run's labels to end (see AcompanhamentoImpressao::aguarda)
    // and gives each sent row its status: "Impresso" or "Falha no envio" ("Enviado"
    // while its label has not ended). True when every label ended.
    bool concluiImpressao(int esperaMs);
    // Stops the run in progress before its next row.
    void pararImpressao();
    // Called after each label started and each outcome (the run's progress).
    std::function<void()> aoProgredir;
    // How the labels of the last run ended.
    const AcompanhamentoImpressao& acompanhamento() const { return *m_acompanhamento; }

    // The current row's label as the print run would make it, from the same
    // record, layout and data, rendered by renderiza, also while the row is
    // being typed; nothing is kept, started or printed. A row without both
    // numbers, no port, or the print run's layout warning give the warning
    // instead.
    PreviaEtiqueta visualiza(const Renderizador& renderiza);

    data::Query& MainTable;
    LayoutPreEtiqueta layout;

private:
    void instalaEventos();
    // The job record of a row with the layout read.
    labels::TEtiqueta registro(int QtdePecas, int gerar) const;

    const SelecaoPreEtiqueta& m_selecao;
    LabelJobStarter& m_iniciador;
    std::unique_ptr<AcompanhamentoImpressao> m_acompanhamento = std::make_unique<AcompanhamentoImpressao>();
    // The model's handlers on the queries' events, taken off when it goes:
    // the window's list outlives it.
    data::Subscriptions m_eventos;
};

} // namespace prelabel
