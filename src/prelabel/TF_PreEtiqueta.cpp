#include "prelabel/TF_PreEtiqueta.h"

#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/FormSupport.h"
#include "framework/ModalRun.h"
#include "framework/WaitCursor.h"
#include "prelabel/PortIni.h"
#include "prelabel/PreLabelGridColumn.h"
#include "prelabel/PreLabelStatements.h"
#include "prelabel/PreLabelWindowTexts.h"
#include "prelabel/TF_EtiquetasImpressas.h"
#include "prelabel/TF_PreEtiquetaProduto.h"
#include "prelabel/TF_PreEtiquetaQuantidade.h"

#include <QAbstractItemView>
#include <QFuture>
#include <QMenu>
#include <QPromise>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace prelabel {

QPointer<TF_PreEtiqueta> F_PreEtiqueta;

TF_PreEtiqueta::TF_PreEtiqueta(QWidget* parent, LabelJobStarter* iniciador)
    : TF_EntryGrid5(parent), Q_Empresa(QStringLiteral("Data_Base")), m_cliente(new QWidget(ClientArea)),
      m_iniciador(iniciador ? *iniciador : m_motor) {
    setObjectName(QStringLiteral("F_PreEtiqueta"));
    Ui::TF_PreEtiqueta::setupUi(m_cliente);
    auto* area = new QVBoxLayout(ClientArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_cliente);
    Q_Empresa.setSql(sql::linhas());
    preparaPorta();

    // Until a line is chosen the summary is that of line 0: no rows.
    MainTable.setSql(sql::resumo());
    MainTable.setParam(QStringLiteral("id_linha_producao"), 0.0, data::ParamType::Float);
    cxGrid1DBTableView1->setDataSource(&DS_MainTable);
    QList<framework::GridColumn> colunas{coluna(QStringLiteral("DESC_FAMILIA"), 0),
                                         coluna(QStringLiteral("CODIGO_PRODUTO"), 70),
                                         coluna(QStringLiteral("DESC_PRODUTO"), 260),
                                         coluna(QStringLiteral("SOBRAS"), 70, QStringLiteral(",0")),
                                         coluna(QStringLiteral("GERADAS_HOJE"), 85, QStringLiteral(",0")),
                                         coluna(QStringLiteral("TOTAL"), 70, QStringLiteral(",0")),
                                         coluna(QStringLiteral("CONSUMIDAS"), 85, QStringLiteral(",0")),
                                         coluna(QStringLiteral("SALDO"), 70, QStringLiteral(",0"))};
    colunas[0].visible = false;
    colunas[2].stretch = true; // the description gives way first: the counts stay in view
    cxGrid1DBTableView1->setColumns(colunas);
    cxGrid1DBTableView1->setGroupedBy(QStringLiteral("DESC_FAMILIA"));
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    B_Pesquisa_Principal->setVisible(true);
    B_Filtro->setEnabled(false);
    Filtro1->setEnabled(false);
    ligaAtalhos();
    connect(B_Pesquisa_Principal, &QAction::triggered, this,
            framework::handler(this, [this] { B_Pesquisa_PrincipalClick(); }));
    connect(B_EtiquetasImpressas, &QAction::triggered, this,
            framework::handler(this, [this] { B_EtiquetasImpressasClick(); }));
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this,
            framework::handler(this, [this](int row) { escolheLinha(row); }));
    DBLookupComboBox1->view()->window()->installEventFilter(this);

    m_produto = new TF_PreEtiquetaProduto(*this, m_iniciador, this);
    m_quantidade = new TF_PreEtiquetaQuantidade(*this, m_iniciador, this);
    retranslate();
}

TF_PreEtiqueta::~TF_PreEtiqueta() {
    // A check under way ends within the port's bounds; its result is dropped.
    m_verificacoes.clear();
    m_verificacoes.waitForDone();
    if (F_PreEtiqueta == this)
        F_PreEtiqueta = nullptr;
    delete m_produto;
    delete m_quantidade;
}

// F5 refreshes here as in the product window; the two windows that print
// follow it. Ctrl+F, the list windows' filter key that the quantity command
// took over, still works.
void TF_PreEtiqueta::ligaAtalhos() {
    B_Localiza->setShortcut(QKeySequence(Qt::Key_F5));
    B_Pesquisa_Principal->setShortcut(QKeySequence(Qt::Key_F6));
    Filtro1->setShortcuts({QKeySequence(Qt::Key_F7), Filtro1->shortcut()});
    PopupMenu1->insertActions(Filtro1, {B_Localiza, B_Pesquisa_Principal});
    // F8, the next free key after the two print windows', opens the log.
    B_EtiquetasImpressas->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ToolBar1->insertAction(B_Print, B_EtiquetasImpressas);
    PopupMenu1->insertAction(Imprime1, B_EtiquetasImpressas);
}

void TF_PreEtiqueta::retranslate() {
    TF_EntryGrid5::retranslate();
    Ui::TF_PreEtiqueta::retranslateUi(m_cliente);
    setWindowTitle(tr("Pré Etiqueta"));
    B_Pesquisa_Principal->setText(tr("Etiqueta Produto"));
    B_Filtro->setText(tr("Etiqueta Quantidade"));
    Filtro1->setText(tr("Etiqueta Quantidade"));
    framework::toolTipWithShortcut(*B_Localiza, B_Localiza->shortcut(), B_Localiza->toolTip());
    framework::toolTipWithShortcut(*B_Pesquisa_Principal, B_Pesquisa_Principal->shortcut());
    framework::toolTipWithShortcut(*B_Filtro, Filtro1->shortcut());
    framework::toolTipWithShortcut(*B_EtiquetasImpressas, B_EtiquetasImpressas->shortcut(),
                                   B_EtiquetasImpressas->toolTip());
    titulos(*cxGrid1DBTableView1, {tr("Família"), tr("Produto"), tr("Descrição"), tr("Sobra"),
                                   tr("Geradas Hoje"), tr("Total"), tr("Consumidas"), tr("Saldo")});
    mostraEstadoPorta();
}

// The box takes a typed path as it is: nothing typed joins the list, and
// nothing is completed to an earlier entry (a retyped path once completed
// to an earlier typo, and the labels went to that file).
void TF_PreEtiqueta::preparaPorta() {
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setMinimumContentsLength(30);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Checked once the operator stops typing, not at every key.
    m_esperaPorta.setSingleShot(true);
    m_esperaPorta.setInterval(400);
    m_verificacoes.setMaxThreadCount(1);
    connect(&m_esperaPorta, &QTimer::timeout, this,
            framework::handler(this, [this] { verificaEstadoPorta(); }));
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { m_esperaPorta.start(); });
}

void TF_PreEtiqueta::verificaEstadoPorta() {
    const QString porta = this->porta();
    if (porta.isEmpty()) {
        m_estadoPorta.reset();
        mostraEstadoPorta();
        return;
    }
    // Before a line is read, or on a line without a layout, nothing tells
    // the port how the labels will reach it.
    const data::Variant layout = linha().idLayoutProduto;
    const bool modelo = !layout.isNull() && m_layout.modelo(layout);
    auto promessa = std::make_shared<QPromise<labels::EstadoPorta>>();
    promessa->future().then(this, [this, porta](const labels::EstadoPorta& estado) {
        // A result for a text the operator has changed since is stale.
        if (porta != this->porta())
            return;
        m_estadoPorta = estado;
        mostraEstadoPorta();
    });
    // Only the latest text counts: a check not started yet is dropped.
    m_verificacoes.clear();
    m_verificacoes.start([promessa, porta, modelo] {
        promessa->start();
        promessa->addResult(labels::verificaPorta(porta, modelo));
        promessa->finish();
    });
}

void TF_PreEtiqueta::mostraEstadoPorta() {
    using Situacao = labels::EstadoPorta::Situacao;
    if (!m_estadoPorta) {
        lblEstadoPorta->clear();
        lblEstadoPorta->setToolTip(QString());
        return;
    }
    switch (m_estadoPorta->situacao) {
    case Situacao::Pronta:
        lblEstadoPorta->setText(tr("Pronta"));
        break;
    case Situacao::NaoEncontrada:
        lblEstadoPorta->setText(tr("Não encontrada"));
        break;
    case Situacao::NaoPronta:
        lblEstadoPorta->setText(tr("Não está pronta: %1").arg(m_estadoPorta->motivo()));
        break;
    }
    lblEstadoPorta->setToolTip(m_estadoPorta->mensagem);
}

void TF_PreEtiqueta::FormShow() {
    TF_EntryGrid5::FormShow();
    framework::WaitCursor wait;
    for (QAction* oculto : {B_Novo, B_Altera, B_Exclui, B_Print})
        oculto->setVisible(false);
    Q_Empresa.close();
    Q_Empresa.open();
    Q_Empresa.first();
    fillLines();
    ativaQuantidade();
    resize(670, height());
    setWindowState(windowState() | Qt::WindowMaximized);
    if (const auto lembrada = lerPortIni())
        ComboBox1->setEditText(*lembrada);
    B_LocalizaClick();
}

void TF_PreEtiqueta::fillLines() {
    const QSignalBlocker block(DBLookupComboBox1);
    DBLookupComboBox1->clear();
    const int descricao = Q_Empresa.fieldIndex(QStringLiteral("DESCRICAO"));
    const int id = Q_Empresa.fieldIndex(QStringLiteral("ID_LINHA_PRODUCAO"));
    for (int row = 0; row < Q_Empresa.recordCount(); ++row)
        DBLookupComboBox1->addItem(Q_Empresa.valueAt(row, descricao).toString(),
                                   Q_Empresa.valueAt(row, id).toDouble());
    DBLookupComboBox1->setCurrentIndex(Q_Empresa.isEmpty() ? -1 : 0);
}

void TF_PreEtiqueta::escolheLinha(int row) {
    if (row < 0 || !Q_Empresa.isOpen() || row >= Q_Empresa.recordCount())
        return;
    Q_Empresa.moveTo(row);
    // The line's layout decides how some ports are reached.
    m_esperaPorta.start();
    // With the drop-down open the line is taken when it closes. Otherwise
    // (the arrows on the closed list) the summary follows at once and the
    // list keeps the focus, so that the next arrow goes on from here.
    if (DBLookupComboBox1->view()->isVisible())
        return;
    ativaQuantidade();
    atualizaResumo();
}

bool TF_PreEtiqueta::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == DBLookupComboBox1->view()->window())
        framework::runHandler(this, [this] {
            ativaQuantidade();
            B_LocalizaClick();
        });
    return TF_EntryGrid5::eventFilter(watched, event);
}

void TF_PreEtiqueta::ativaQuantidade() {
    const bool usa = linha().usaPreEtqQuantidade;
    B_Filtro->setEnabled(usa);
    Filtro1->setEnabled(usa);
}

double TF_PreEtiqueta::idLinhaProducao() const {
    return linha().idLinhaProducao;
}

LinhaPreEtiqueta TF_PreEtiqueta::linha() const {
    return LinhaPreEtiqueta::daLista(Q_Empresa);
}

QString TF_PreEtiqueta::porta() const {
    return ComboBox1->currentText();
}

void TF_PreEtiqueta::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    atualizaResumo();
}

void TF_PreEtiqueta::atualizaResumo() {
    framework::WaitCursor wait;
    localizaResumo(MainTable, idLinhaProducao());
}

void TF_PreEtiqueta::verificaPorta() const {
    TextosJanelas::verificaPorta(porta());
}

void TF_PreEtiqueta::B_Pesquisa_PrincipalClick() {
    verificaPorta();
    m_produto->setLinhaProducao(idLinhaProducao());
    framework::showModal(*m_produto);
    B_LocalizaClick();
}

void TF_PreEtiqueta::B_EtiquetasImpressasClick() {
    TF_EtiquetasImpressas janela(*this, m_iniciador, this);
    framework::showModal(janela);
}

void TF_PreEtiqueta::B_FiltroClick() {
    if (!B_Filtro->isEnabled())
        return;
    verificaPorta();
    framework::showModal(*m_quantidade);
}

} // namespace prelabel
