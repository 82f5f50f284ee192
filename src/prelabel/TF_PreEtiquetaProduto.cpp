#include "prelabel/TF_PreEtiquetaProduto.h"

#include "data/DbError.h"
#include "session/ModuleSettings.h"

#include "core/SilentAbort.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/FormSupport.h"
#include "framework/WaitCursor.h"
#include "messages/Dialogs.h"
#include "prelabel/ExecucaoImpressao.h"
#include "prelabel/PreLabelGridColumn.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelTexts.h"
#include "prelabel/PreLabelWindowTexts.h"
#include "prelabel/TF_VisualizaEtiqueta.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace prelabel {

namespace {

const QDate kDiaZero(1899, 12, 30);
const QColor kDestaque(255, 248, 179);
const QColor kCabecalhoPecas(255, 255, 128);

// A check box as the window's style draws it, ticked or not: what ticking or
// unticking every product leaves in the tick column.
QIcon iconeCaixa(const QWidget& janela, bool marcada) {
    const int lado = janela.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &janela);
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    QStyleOptionButton caixa;
    caixa.initFrom(&janela);
    caixa.rect = imagem.rect();
    caixa.state = QStyle::State_Enabled | (marcada ? QStyle::State_On : QStyle::State_Off);
    janela.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, &pintor, &janela);
    return QIcon(imagem);
}

// A plus in the window's text colour, for a desktop whose theme has no
// "list-add".
QIcon iconeMais(const QWidget& janela) {
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setPen(QPen(janela.palette().color(QPalette::WindowText), 2));
    pintor.drawLine(8, 3, 8, 13);
    pintor.drawLine(3, 8, 13, 8);
    return QIcon(imagem);
}

} // namespace

TF_PreEtiquetaProduto::TF_PreEtiquetaProduto(const SelecaoPreEtiqueta& selecao, LabelJobStarter& iniciador,
                                             QWidget* parent)
    : TF_EntryGrid5(parent), model(MainTable, selecao, iniciador), m_cliente(new QWidget(ClientArea)),
      m_selecao(selecao) {
    setObjectName(QStringLiteral("F_PreEtiquetaProduto"));
    Ui::TF_PreEtiquetaProduto::setupUi(m_cliente);
    auto* area = new QVBoxLayout(ClientArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_cliente);

    cxGrid1DBTableView1->setDataSource(&DS_MainTable);
    colunasProdutos(false);
    cxGrid1DBTableView1->setGroupedBy(QStringLiteral("DESC_FAMILIA"));
    ligaPecas();
    ligaComandos();

    connect(cxDateEdit1, &QDateEdit::dateChanged, this,
            framework::handler(this, [this](const QDate& dia) { mudaData(dia); }));
    instalaVisualizar(*this, B_Visualizar);
    connect(B_Visualizar, &QAction::triggered, this,
            framework::handler(this, [this] { B_VisualizarClick(); }));
    resize(900, 520);
    retranslate();
}

TF_PreEtiquetaProduto::~TF_PreEtiquetaProduto() {
    // The grids let go of the pieces list before its source goes.
    view_QtdePecas->setDataSource(nullptr);
}

// Each button beside the lists is its command's, which the menu and the key
// share: all three are enabled together.
void TF_PreEtiquetaProduto::ligaComandos() {
    const std::pair<QToolButton*, QAction*> botoes[] = {{btnatualizar, Atualizar1},
                                                        {b_SelecionarTodos, SelecionarTodos1},
                                                        {b_DesmarcarTodos, DesmarcarTodos1},
                                                        {btnAdicionar, Adicionar1},
                                                        {btnExcluir, Excluir1}};
    for (const auto& [botao, acao] : botoes) {
        botao->setDefaultAction(acao);
        addAction(acao);
    }
    Atualizar1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SelecionarTodos1->setIcon(iconeCaixa(*this, true));
    DesmarcarTodos1->setIcon(iconeCaixa(*this, false));
    Adicionar1->setIcon(QIcon::fromTheme(QStringLiteral("list-add"), iconeMais(*this)));
    Excluir1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));

    QAction* primeiro = PopupMenu1->actions().value(0);
    PopupMenu1->insertActions(primeiro, {Atualizar1, SelecionarTodos1, DesmarcarTodos1});
    PopupMenu1->insertSeparator(primeiro);
    PopupMenu1->insertActions(primeiro, {Adicionar1, Excluir1});
    PopupMenu1->insertSeparator(primeiro);

    connect(Atualizar1, &QAction::triggered, this, framework::handler(this, [this] { btnatualizarClick(); }));
    connect(edtmargem, &QLineEdit::returnPressed, Atualizar1, &QAction::trigger);
    connect(SelecionarTodos1, &QAction::triggered, this,
            framework::handler(this, [this] { marcaTodos(true); }));
    connect(DesmarcarTodos1, &QAction::triggered, this,
            framework::handler(this, [this] { marcaTodos(false); }));
    connect(Adicionar1, &QAction::triggered, this, framework::handler(this, [this] { btnAdicionarClick(); }));
    connect(Excluir1, &QAction::triggered, this, framework::handler(this, [this] { btnExcluirClick(); }));
}

// The model's own handlers (a new row's values, writing each change back)
// were added to the list's events when the model was built, so they run
// before the data source's listeners.
void TF_PreEtiquetaProduto::ligaPecas() {
    data::Query& pecas = model.Q_QtdePecas;
    DS_QtdePecas = std::make_unique<framework::DataSource>(pecas);
    using Event = framework::DataSource::Event;
    model.totalPecasMudou.add([this] { DS_MainTable.notifyValuesChanged(); });
    for (Event e : {Event::Opened, Event::Closed, Event::Posted, Event::Deleted})
        DS_QtdePecas->listen(e, this, [this] { Ativa_Desativa_Botoes(); });

    view_QtdePecas->setDataSource(DS_QtdePecas.get());
    framework::GridColumn pecasCol = coluna(QStringLiteral("QUANTIDADE_PECAS"), 70, QStringLiteral(",0"));
    framework::GridColumn etiquetas =
        coluna(QStringLiteral("QUANTIDADE_ETIQUETAS"), 70, QStringLiteral(",0"));
    for (framework::GridColumn* c : {&pecasCol, &etiquetas}) {
        c->editable = true;
        c->headerBackground = kCabecalhoPecas;
    }
    view_QtdePecas->setColumns({pecasCol, etiquetas});
    view_QtdePecas->setCellColour([this](const QModelIndex&, const QColor& normal) {
        return tintaPecas(kCabecalhoPecas,
                          normal == view_QtdePecas->palette().color(QPalette::AlternateBase));
    });
}

QColor TF_PreEtiquetaProduto::tintaPecas(const QColor& cabecalho, bool linhaImpar) {
    const int p = std::clamp(linhaImpar ? 85 : 90, 0, 100);
    // Hue, lightness and saturation on the 0-240 scale of the original
    // system, the lightness replaced and the colour converted back.
    const double matiz = std::round(cabecalho.hslHueF() * 240) / 240;
    const double saturacao = std::round(cabecalho.hslSaturationF() * 240) / 240;
    const double luz = std::min(240.0, std::round(p * 255.0 / 100)) / 240;
    return QColor::fromHslF(static_cast<float>(std::max(0.0, matiz)), static_cast<float>(saturacao),
                            static_cast<float>(luz));
}

void TF_PreEtiquetaProduto::colunasProdutos(bool modoPecas) {
    framework::GridColumn sel = coluna(QStringLiteral("SEL"), 30);
    sel.checkBox = true;
    sel.editable = true;
    framework::GridColumn familia = coluna(QStringLiteral("DESC_FAMILIA"), 0);
    familia.visible = false;
    // The description gives way first, so that the counts stay in view.
    framework::GridColumn descricao = coluna(QStringLiteral("DESC_PRODUTO"), 240);
    descricao.stretch = true;
    framework::GridColumn gerar = coluna(QStringLiteral("GERAR"), 70, QStringLiteral(",0"));
    gerar.editable = !modoPecas;
    if (!modoPecas)
        gerar.background = kDestaque;
    const QStringList legendas{QString(),        tr("Família"), tr("Produto"),  tr("Descrição"),
                               tr("Programado"), tr("Un"),      tr("Peso"),     tr("Existentes"),
                               tr("Sugerido"),   tr("Gerar"),   tr("Impressos")};
    QList<framework::GridColumn> colunas{
        sel,
        familia,
        coluna(QStringLiteral("CODIGO_PRODUTO"), 70),
        descricao,
        coluna(QStringLiteral("QUANTIDADE_PRODUZIR"), 80, QStringLiteral(",0")),
        coluna(QStringLiteral("UNIDADE"), 35),
        coluna(QStringLiteral("PESO_MEDIO"), 70, QStringLiteral(",0.00;-,0.00")),
        coluna(QStringLiteral("EXISTENTES"), 75, QStringLiteral(",0")),
        coluna(QStringLiteral("SUGERIDO"), 70, QStringLiteral(",0")),
        gerar,
        coluna(QStringLiteral("IMPRESSAS"), 70, QStringLiteral(",0"))};
    for (int c = 0; c < colunas.size(); ++c)
        colunas[c].caption = legendas[c];
    cxGrid1DBTableView1->setColumns(colunas);
}

void TF_PreEtiquetaProduto::retranslate() {
    TF_EntryGrid5::retranslate();
    Ui::TF_PreEtiquetaProduto::retranslateUi(m_cliente);
    setWindowTitle(tr("Pré Etiqueta Produto"));
    B_Print->setText(tr("&Imprimir"));
    Imprime1->setText(tr("&Imprimir"));
    mostraAtalhosImpressao(*this, *B_Visualizar);
    for (QAction* acao : {Atualizar1, SelecionarTodos1, DesmarcarTodos1, Adicionar1, Excluir1})
        framework::toolTipWithShortcut(*acao, acao->shortcut());
    colunasProdutos(m_selecao.linha().modoPecas);
    titulos(*view_QtdePecas, {tr("Peças"), tr("Etiquetas")});
    // The pieces panel takes what its columns need, the products the rest.
    view_QtdePecas->setFixedWidth(view_QtdePecas->widthForColumns());
}

// Replaces the base window's showing: no permissions, no list until the
// operator refreshes.
void TF_PreEtiquetaProduto::FormShow() {
    for (QAction* oculto : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro})
        oculto->setVisible(false);
    B_Print->setVisible(true);
    const double dia = model.mostra();
    {
        const QSignalBlocker block(cxDateEdit1);
        cxDateEdit1->setDate(kDiaZero.addDays(static_cast<qint64>(dia)));
    }
    const bool pecas = m_selecao.linha().modoPecas;
    colunasProdutos(pecas);
    pnQuantidadePecas->setVisible(pecas);
    Ativa_Desativa_Botoes();
    setWindowState(windowState() | Qt::WindowMaximized);
    edtmargem->setFocus();
}

void TF_PreEtiquetaProduto::FormClose() {
    TF_EntryGrid5::FormClose();
    if (MainTable.isOpen() && MainTable.state() != data::Query::State::Browse)
        MainTable.cancel();
    model.fecha();
}

// Every action's state follows from the lists: this runs wherever they
// change (the base window calls it after the products open, post and delete).
void TF_PreEtiquetaProduto::Ativa_Desativa_Botoes() {
    TF_EntryGrid5::Ativa_Desativa_Botoes();
    const bool imprimir = model.podeImprimir();
    B_Print->setEnabled(imprimir);
    Imprime1->setEnabled(imprimir);
    B_Visualizar->setEnabled(imprimir);

    const bool adicionar = m_selecao.linha().modoPecas && MainTable.isOpen() && model.podeAdicionarPecas();
    // A box size still being typed can be thrown away, also as the first one.
    const bool digitando =
        model.Q_QtdePecas.isOpen() && model.Q_QtdePecas.state() == data::Query::State::Insert;
    pnlRigth->setEnabled(adicionar);
    Adicionar1->setEnabled(adicionar);
    Excluir1->setEnabled(adicionar && (model.podeExcluirPecas() || digitando));
}

void TF_PreEtiquetaProduto::btnatualizarClick() {
    edtmargem->setFocus();
    std::optional<double> margem;
    try {
        margem = PreEtiquetaProdutoModel::margem(edtmargem->text());
    } catch (...) {
        // The list of the old margin goes, so that nothing prints from it.
        mostraProdutos(std::nullopt);
        throw;
    }
    if (!margem) {
        mostraProdutos(std::nullopt);
        messages::dialogs().messageBox(Textos::preencherMargem(), messages::DialogIcon::Warning,
                                       messages::DialogButtons::Ok);
        throw framework::SilentAbort();
    }
    mostraProdutos(margem);
}

// The product list of a margin, or none.
void TF_PreEtiquetaProduto::mostraProdutos(const std::optional<double>& margem) {
    if (margem) {
        framework::WaitCursor wait;
        model.atualizaProdutos(*margem);
    } else {
        model.fecha();
    }
    Ativa_Desativa_Botoes();
}

void TF_PreEtiquetaProduto::mudaData(const QDate& dia) {
    model.mudaDataProgramacao(static_cast<double>(kDiaZero.daysTo(dia)));
    Ativa_Desativa_Botoes();
}

void TF_PreEtiquetaProduto::marcaTodos(bool marcar) {
    cxGrid1DBTableView1->expandAll();
    model.marcaTodos(marcar);
    DS_MainTable.notifyValuesChanged();
}

void TF_PreEtiquetaProduto::btnAdicionarClick() {
    view_QtdePecas->setFocus();
    view_QtdePecas->setFocusedColumn(0);
    model.adicionaPecas();
    Ativa_Desativa_Botoes();
}

void TF_PreEtiquetaProduto::btnExcluirClick() {
    const auto resposta = messages::dialogs().messageBox(
        tr("Deseja excluir o registro?"), messages::DialogIcon::Information, messages::DialogButtons::YesNo);
    if (resposta == messages::DialogResult::Yes)
        model.excluiPecas();
    Ativa_Desativa_Botoes();
}

void TF_PreEtiquetaProduto::B_PrintClick() {
    TF_EntryGrid5::B_PrintClick();
    imprimeEtiquetas();
}

void TF_PreEtiquetaProduto::imprimeEtiquetas() {
    if (!B_Print->isEnabled())
        return;
    // What is still being typed counts: a "Gerar", and a box size, which
    // moving to the first product would otherwise throw away. A row that
    // cannot be stored refuses the run with its error.
    if (model.Q_QtdePecas.isOpen() && model.Q_QtdePecas.state() != data::Query::State::Browse)
        model.Q_QtdePecas.post();
    if (MainTable.state() != data::Query::State::Browse)
        MainTable.post();
    if (!TextosJanelas::confirmaImpressao(model.planoImpressao(), m_selecao.porta()))
        return;
    TextosJanelas::verificaPortaPronta(m_selecao.porta(),
                                       model.layout.modelo(m_selecao.linha().idLayoutProduto));
    PreEtiquetaProdutoModel::ResultadoImpressao resultado;
    ExecucaoImpressao execucao(*this, [this] { model.pararImpressao(); });
    // The counts advance on screen while the run goes on; only the progress
    // dialog takes the operator's input.
    model.aoProgredir = [this, &execucao] {
        DS_MainTable.notifyValuesChanged();
        execucao.progresso(model.acompanhamento());
    };
    const auto fim = qScopeGuard([this] { model.aoProgredir = nullptr; });
    try {
        resultado = model.imprimeEtiquetas();
    } catch (...) {
        // The labels started before the error still end, and count.
        concluiImpressao();
        throw;
    }
    concluiImpressao();
    execucao.termina();
    if (!resultado.finalizada) {
        TextosJanelas::avisa(resultado.aviso);
        throw framework::SilentAbort();
    }
    TextosJanelas::fimDaImpressao(model.acompanhamento());
}

void TF_PreEtiquetaProduto::concluiImpressao() {
    model.concluiImpressao(session::ModuleSettings::exitWaitMs());
    DS_MainTable.notifyValuesChanged();
}

void TF_PreEtiquetaProduto::B_VisualizarClick() {
    if (!B_Visualizar->isEnabled())
        return;
    TF_VisualizaEtiqueta::executa(*this, m_selecao.porta(), [this](const Renderizador& renderiza) {
        return model.visualiza(renderiza);
    });
}

} // namespace prelabel
