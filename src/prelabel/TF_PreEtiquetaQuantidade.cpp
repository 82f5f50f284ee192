/*
 * Lets the operator type rows of a piece count and a number of labels to generate, then prints or
 * previews labels from them. The grid, the model and the print run share MainTable: the key filter
 * appends or cancels rows in it, its state changes re-evaluate the print commands, and the model
 * prints from it. The line's layout and the port come from the selection object, read when needed.
 * FormShow opens a session with model.mostra and FormClose ends it with model.fecha.
 */
#include "prelabel/TF_PreEtiquetaQuantidade.h"

#include "session/ModuleSettings.h"

#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "messages/Dialogs.h"
#include "prelabel/ExecucaoImpressao.h"
#include "prelabel/PreLabelGridColumn.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelWindowTexts.h"
#include "prelabel/TF_VisualizaEtiqueta.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace prelabel {

TF_PreEtiquetaQuantidade::TF_PreEtiquetaQuantidade(const SelecaoPreEtiqueta& selecao,
                                                   LabelJobStarter& iniciador, QWidget* parent)
    : TF_EntryGrid5(parent), model(MainTable, selecao, iniciador), m_cliente(new QWidget(ClientArea)),
      m_selecao(selecao) {
    setObjectName(QStringLiteral("F_PreEtiquetaQuantidade"));
    Ui::TF_PreEtiquetaQuantidade::setupUi(m_cliente);
    auto* area = new QVBoxLayout(ClientArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_cliente);

    cxGrid1DBTableView1->setDataSource(&DS_MainTable);
    QList<framework::GridColumn> colunas{coluna(QStringLiteral("NUMERO"), 110, QStringLiteral(",0")),
                                         coluna(QStringLiteral("GERAR"), 80, QStringLiteral(",0")),
                                         coluna(QStringLiteral("SITUACAO"), 140)};
    // Columns are addressed by position here and in retranslate, so a reordering must change both.
    colunas[0].editable = colunas[1].editable = true;
    colunas[1].background = QColor(255, 248, 179);
    colunas[2].focusable = false; // the status is the run's, never typed
    cxGrid1DBTableView1->setColumns(colunas);
    // The filter sees key presses before the grid does, which lets Down and Escape get a different
    // meaning at the edges of the list.
    cxGrid1DBTableView1->installEventFilter(this);

    // Starting, storing or cancelling a row changes the table's state, and whether printing is
    // allowed is asked of the model again each time.
    DS_MainTable.listen(framework::DataSource::Event::StateChanged, this,
                        [this] { Ativa_Desativa_Botoes(); });
    instalaVisualizar(*this, B_Visualizar);
    connect(B_Visualizar, &QAction::triggered, this,
            framework::handler(this, [this] { B_VisualizarClick(); }));
    resize(420, 320);
    // Runs last because it captions the three columns and the preview action set up above.
    retranslate();
}

void TF_PreEtiquetaQuantidade::retranslate() {
    TF_EntryGrid5::retranslate();
    Ui::TF_PreEtiquetaQuantidade::retranslateUi(m_cliente);
    setWindowTitle(tr("Pré Etiqueta Quantidade"));
    B_Print->setText(tr("&Imprimir"));
    Imprime1->setText(tr("&Imprimir"));
    mostraAtalhosImpressao(*this, *B_Visualizar);
    titulos(*cxGrid1DBTableView1, {tr("Número Peças"), tr("Gerar"), tr("Status")});
}

void TF_PreEtiquetaQuantidade::FormShow() {
    TF_EntryGrid5::FormShow();
    // Rows are entered in the grid itself, so the base window's record commands are hidden after
    // its own showing has run.
    for (QAction* oculto : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Localiza})
        oculto->setVisible(false);
    B_Print->setVisible(true);
    model.mostra();
    Ativa_Desativa_Botoes();
    cxGrid1DBTableView1->setFocus();
    cxGrid1DBTableView1->setFocusedColumn(0);
}

void TF_PreEtiquetaQuantidade::FormClose() {
    TF_EntryGrid5::FormClose();
    // A row still being typed is dropped, not stored, before the model closes.
    if (MainTable.isOpen() && MainTable.state() != data::Query::State::Browse)
        MainTable.cancel();
    model.fecha();
}

void TF_PreEtiquetaQuantidade::Ativa_Desativa_Botoes() {
    TF_EntryGrid5::Ativa_Desativa_Botoes();
    B_Print->setEnabled(model.podeImprimir());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_PreEtiquetaQuantidade::B_PrintClick() {
    TF_EntryGrid5::B_PrintClick();
    imprimeEtiquetas();
}

void TF_PreEtiquetaQuantidade::imprimeEtiquetas() {
    // A direct call does not pass through the action, so its enabled state is checked here too.
    if (!B_Print->isEnabled())
        return;
    if (!TextosJanelas::confirmaImpressao(model.planoImpressao(), m_selecao.porta()))
        return;
    // The port is checked against the line's quantity layout only after the operator confirms, and
    // before any label job starts.
    TextosJanelas::verificaPortaPronta(m_selecao.porta(),
                                       model.layout.modelo(m_selecao.linha().idLayoutQuantidade));
    ExecucaoImpressao execucao(*this, [this] { model.pararImpressao(); });
    model.aoProgredir = [this, &execucao] { execucao.progresso(model.acompanhamento()); };
    // Declared after execucao, so it is destroyed first: the callback holding a reference to
    // execucao is cleared before that object goes, also when the run throws.
    const auto fim = qScopeGuard([this] { model.aoProgredir = nullptr; });
    model.imprimeEtiquetas([](const QString& aviso) { TextosJanelas::avisa(aviso); });
    // The run is concluded before the progress ends, so the closing message reads the tracking as
    // it stands after the conclusion.
    model.concluiImpressao(session::ModuleSettings::exitWaitMs());
    execucao.termina();
    DS_MainTable.notifyValuesChanged();
    TextosJanelas::fimDaImpressao(model.acompanhamento());
}

// The grid appends a row below its last one (the down arrow) or at Insert,
// and Escape drops the row being typed, so that the operator keeps to the
// keyboard.
bool TF_PreEtiquetaQuantidade::eventFilter(QObject* watched, QEvent* event) {
    if (watched != cxGrid1DBTableView1 || event->type() != QEvent::KeyPress)
        return TF_EntryGrid5::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    bool tratada = false;
    framework::runHandler(this, [&] {
        if (!MainTable.isOpen())
            return;
        // recNo counts from zero: with 3 rows, Down appends at recNo 2 and just moves the cursor
        // at 0 or 1. An empty list counts as being on the last row.
        const bool ultima = MainTable.isEmpty() || MainTable.recNo() == MainTable.recordCount() - 1;
        const bool navegando = MainTable.state() == data::Query::State::Browse;
        if (navegando && (key->key() == Qt::Key_Insert || (key->key() == Qt::Key_Down && ultima))) {
            MainTable.append();
            cxGrid1DBTableView1->setFocusedColumn(0);
            tratada = true;
        } else if (!navegando && key->key() == Qt::Key_Escape) {
            MainTable.cancel();
            tratada = true;
        }
    });
    // True consumes the key, so the grid does not also act on it; false leaves it to the grid.
    return tratada;
}

// Also for the row being typed: the operator sees the label before storing it.
void TF_PreEtiquetaQuantidade::B_VisualizarClick() {
    TF_VisualizaEtiqueta::executa(*this, m_selecao.porta(), [this](const Renderizador& renderiza) {
        return model.visualiza(renderiza);
    });
}

} // namespace prelabel
