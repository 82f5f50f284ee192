#pragma once

#include "data/Query.h"
#include "prelabel/AcompanhamentoImpressao.h"
#include "prelabel/PlanoImpressao.h"
#include "prelabel/PreLabelLayout.h"
#include "prelabel/PreLabelPreview.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace prelabel {

class LabelJobStarter;
class SelecaoPreEtiqueta;

// What the by-product window does, without the window: the planned products
// of a line and programming date with the number of labels to make, the box
// sizes of pieces mode, and the print run that writes one pre-label row and
// starts one label job per label.
//
// The product list is the window's MainTable; the model sets its statement
// and owns its after-scroll event (chaining one installed before), which
// loads the current product's box sizes. It owns Q_QtdePecas with its events.
// Everything runs on the calling (GUI) thread; the jobs run on their own.
class PreEtiquetaProdutoModel {
public:
    PreEtiquetaProdutoModel(data::Query& mainTable, const SelecaoPreEtiqueta& selecao,
                            LabelJobStarter& iniciador);
    PreEtiquetaProdutoModel(const PreEtiquetaProdutoModel&) = delete;
    PreEtiquetaProdutoModel& operator=(const PreEtiquetaProdutoModel&) = delete;

    void setLinhaProducao(double idLinhaProducao) { m_idLinhaProducao = idLinhaProducao; }

    // --- showing and the programming date
    // Starts a showing: the programming date becomes the server's day, which
    // is returned for the date editor. No list is opened.
    double mostra();
    double dataProgramacao() const { return m_dataProgramacao; }
    // The operator changed the date: in pieces mode both lists close until the
    // next refresh; otherwise the new date counts from the next refresh on.
    void mudaDataProgramacao(double dia);
    // The window closes: so do the lists.
    void fecha();

    // --- refresh
    // The margin typed by the operator, in percent, with the module's decimal
    // separator (a comma). None for an empty text (the window then asks for
    // one); a text that is no number raises session::ModuleError.
    static std::optional<double> margem(const QString& texto);
    // Reopens the product list (and in pieces mode the first product's box
    // sizes and its "Gerar").
    void atualizaProdutos(double margem);
    // "&Imprimir" is offered while the product list is open and has rows.
    bool podeImprimir() const;

    // --- ticks
    void marcaTodos(bool marcar);

    // --- box sizes (pieces mode)
    // Loads the current product's box sizes for the programming date; on its
    // first visit of a date copies those of its latest earlier date with 0
    // labels; clears its label counts of every other date.
    void carregaPecasProduto();
    // "Gerar" of the current product := the sum of its labels per box size.
    void somaEtiquetasPecas();
    // After a box size's change was written, or refused because the row had
    // changed on the server: the product's total may differ.
    data::Listeners<> totalPecasMudou;
    // A new box size of the current product, in editing; the grid posts it.
    void adicionaPecas();
    void excluiPecas();
    bool podeAdicionarPecas() const;
    bool podeExcluirPecas() const;

    // --- printing
    struct ResultadoImpressao {
        bool finalizada = true; // false: the run ended on the layout warning
        QString aviso;          // the warning to show
    };
    // What a run would print now: the ticked products with labels to make.
    PlanoImpressao planoImpressao() const;
    // The print run over the ticked products (the window asks for the
    // operator's confirmation first and reports the end). A database failure
    // ends the run by raising; labels started before it stay. "Impressos"
    // counts the labels their jobs report printed. The run keeps in step with
    // the printer (see AcompanhamentoImpressao::aguardaVaga) and serves the
    // GUI thread's events while it waits.
    ResultadoImpressao imprimeEtiquetas();
    // Stops the run in progress before its next label (from its progress
    // window, or the window's closing).
    void pararImpressao();
    // Waits for the run's labels to end (see AcompanhamentoImpressao::aguarda)
    // and shows each product's printed count; true when every label ended.
    bool concluiImpressao(int esperaMs);
    // How the labels of the last run ended.
    const AcompanhamentoImpressao& acompanhamento() const { return *m_acompanhamento; }
    // Makes and starts the labels of the current product; the warning when its
    // layout cannot print (nothing written then).
    std::optional<QString> enviarImpressao();
    // Writes one pre-label row of the current product (box size pecas, null
    // outside pieces mode) and returns its id. The id and the alphanumeric id
    // are drawn first; the row is then committed together with what
    // aposGravar does with the id (starting the label's job), and rolled
    // back when that fails.
    double gerarEtiqueta(const data::Variant& pecas, const std::function<void(double id)>& aposGravar = {});

    // --- preview
    // The current product's label as the print run would make it, from the
    // same record, layout and data, rendered by renderiza: the box size is the
    // current one of the pieces list (none outside pieces mode). The pre-label
    // id, and the alphanumeric id drawn from it, exist only once printed:
    // stand-ins take their place (ficticios), in a pre-label row that the
    // layout's query can read and that is rolled back with everything else
    // once rendered. Nothing is drawn from a sequence, kept or printed. The
    // print run's warnings (inactive or unknown layout), no product or no port
    // give the warning instead.
    PreviaEtiqueta visualiza(const Renderizador& renderiza);

    // Called after each label started and each outcome, so that a window can
    // show the run's progress (it must leave both lists alone).
    std::function<void()> aoProgredir;

    data::Query& MainTable;
    data::Query Q_QtdePecas;
    LayoutPreEtiqueta layout;

private:
    bool modoPecas() const;
    bool temProduto() const;
    double produtoAtual() const;
    void abrePecas();
    void executaPecas(const QStringList& statement);
    void gravaPecas();
    void instalaEventos();
    // Inserts one pre-label row of the current product.
    void inserePreEtiqueta(double id, const data::Variant& pecas, const data::Variant& idAlfa);
    data::Variant pecasAtuais() const;
    // Writes one pre-label and starts its job; false when the run is to stop.
    bool criaEtiqueta(labels::TEtiqueta& etq, const data::Variant& pecas);
    std::map<double, int> etiquetasPecasDoDia() const;
    void marcaImpressas();

    const SelecaoPreEtiqueta& m_selecao;
    LabelJobStarter& m_iniciador;
    double m_idLinhaProducao = 0;
    double m_dataProgramacao = 0;
    bool vAtualiza = true;
    std::unique_ptr<AcompanhamentoImpressao> m_acompanhamento = std::make_unique<AcompanhamentoImpressao>();
    // The model's handlers on the queries' events, taken off when it goes:
    // the window's list outlives it.
    data::Subscriptions m_eventos;
};

} // namespace prelabel
