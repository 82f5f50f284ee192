/*
 * Lists the log of printed labels for a period of days and lets the user view or reprint the
 * current entry. The constructor sets up the grid and the actions, and FormShow binds the period
 * before the base window shows its list. A changed day binds the period again and rereads an open
 * list. Viewing and reprinting both turn the current row into an EntradaLog and leave the work to
 * m_reimpressao, with the port taken from the selection given at construction.
 */
#include "prelabel/TF_EtiquetasImpressas.h"

#include "core/SilentAbort.h"
#include "data/DateTime.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/FormSupport.h"
#include "framework/WaitCursor.h"
#include "messages/Dialogs.h"
#include "prelabel/AcompanhamentoImpressao.h"
#include "prelabel/LabelJobStarter.h"
#include "prelabel/PreLabelGridColumn.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelWindowTexts.h"
#include "prelabel/TF_MotivoSegundaVia.h"
#include "prelabel/TF_VisualizaEtiqueta.h"
#include "session/ModuleSettings.h"
#include "session/SharedRoutines.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace prelabel {

TF_EtiquetasImpressas::TF_EtiquetasImpressas(const SelecaoPreEtiqueta& selecao, LabelJobStarter& iniciador,
                                             QWidget* parent)
    : TF_EntryGrid5(parent), m_cliente(new QWidget(ClientArea)), m_selecao(selecao), m_iniciador(iniciador) {
    setObjectName(QStringLiteral("F_EtiquetasImpressas"));
    Ui::TF_EtiquetasImpressas::setupUi(m_cliente);
    auto* area = new QVBoxLayout(ClientArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_cliente);

    MainTable.setSql(sql::etiquetasImpressas());
    auto& grade = *cxGrid1DBBandedTableView1;
    grade.setDataSource(&DS_MainTable);
    // What printed and why not come before the layout and the port, so that
    // they stay in view on a station's screen.
    QList<framework::GridColumn> colunas{
        coluna(QStringLiteral("DATA"), 150),           coluna(QStringLiteral("ESTACAO"), 80),
        coluna(QStringLiteral("USUARIO"), 70),         coluna(QStringLiteral("LINHA"), 110),
        coluna(QStringLiteral("CODIGO_PRODUTO"), 55),  coluna(QStringLiteral("DESC_PRODUTO"), 160),
        coluna(QStringLiteral("ID_PRE_ETIQUETA"), 75), coluna(QStringLiteral("NUMERO_CAIXA"), 95),
        coluna(QStringLiteral("DESFECHO"), 110),       coluna(QStringLiteral("CAUSA"), 220),
        coluna(QStringLiteral("LAYOUT"), 140),         coluna(QStringLiteral("PORTA"), 70),
        coluna(QStringLiteral("ID_LOG_ORIGINAL"), 90)};
    grade.setColumns(colunas);
    grade.setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridBandTV = &grade;
    connect(&grade, &framework::DataGrid::titleClicked, this,
            framework::handler(this, [this](int c) { CliqueTituloCxGrid(*cxGrid1DBBandedTableView1, c); }));

    // A record of what was printed: nothing here adds, changes or removes one.
    for (QAction* oculto : {B_Novo, B_Altera, B_Exclui})
        oculto->setVisible(false);
    B_Localiza->setShortcut(QKeySequence(Qt::Key_F5));
    PopupMenu1->insertAction(Filtro1, B_Localiza);
    instalaVisualizar(*this, B_Visualizar);
    ToolBar1->insertAction(B_Print, B_Reimprimir);
    PopupMenu1->insertAction(B_Visualizar, B_Reimprimir);
    connect(B_Visualizar, &QAction::triggered, this,
            framework::handler(this, [this] { B_VisualizarClick(); }));
    connect(B_Reimprimir, &QAction::triggered, this,
            framework::handler(this, [this] { B_ReimprimirClick(); }));
    // Stays off until Ativa_Desativa_Botoes finds both an entry and the permission.
    B_Reimprimir->setEnabled(false);
    // One handler serves both fields; the captured pointer tells it which day the user moved.
    for (QDateEdit* dia : {ED_De, ED_Ate})
        connect(dia, &QDateEdit::dateChanged, this,
                framework::handler(this, [this, dia] { mudaPeriodo(*dia); }));
    resize(1000, 640);
    // Comes last because it sets titles on the columns and builds tooltips from the shortcuts
    // assigned above.
    retranslate();
}

void TF_EtiquetasImpressas::retranslate() {
    TF_EntryGrid5::retranslate();
    Ui::TF_EtiquetasImpressas::retranslateUi(m_cliente);
    setWindowTitle(tr("Etiquetas impressas"));
    framework::toolTipWithShortcut(*B_Localiza, B_Localiza->shortcut(), B_Localiza->toolTip());
    framework::toolTipWithShortcut(*B_Reimprimir, B_Reimprimir->shortcut(), B_Reimprimir->toolTip());
    mostraAtalhosImpressao(*this, *B_Visualizar);
    // Titles go with the columns by position, thirteen of each. A column added or moved in the
    // constructor needs the same change here.
    titulos(*cxGrid1DBBandedTableView1, {tr("Data"), tr("Estação"), tr("Usuário"), tr("Linha"), tr("Produto"),
                                         tr("Descrição"), tr("Pré-etiqueta"), tr("Caixa"), tr("Desfecho"),
                                         tr("Causa"), tr("Layout"), tr("Porta"), tr("Reimpressão de")});
    // The outcome words are the list's own: read again in the new language.
    ligaDesfechos(MainTable);
    // The constructor also comes through here, when the list is not open yet and there is nothing
    // to reread.
    if (MainTable.isOpen())
        atualiza();
}

void TF_EtiquetasImpressas::FormShow() {
    // Read before the base's FormShow, because the state of the reprint button depends on it.
    m_podeReimprimir = prelabel::podeReimprimir();
    // The server's day: the log's times are the server's.
    const PeriodoLog periodo = PeriodoLog::padrao(data::fromDays(session::ServerDateTime()).date());
    {
        // Unblocked, the first setDate would run mudaPeriodo with one new day and one old one,
        // which could move the other field and bind a period nobody chose.
        const QSignalBlocker caladoDe(ED_De);
        const QSignalBlocker caladoAte(ED_Ate);
        ED_De->setDate(periodo.de);
        ED_Ate->setDate(periodo.ate);
    }
    ligaPeriodo(MainTable, periodo);
    TF_EntryGrid5::FormShow();
    cxGrid1DBBandedTableView1->setFocus();
}

void TF_EtiquetasImpressas::mudaPeriodo(QDateEdit& mudou) {
    // The field the user touched wins and the other follows. With 10 to 15 shown, setting the
    // first day to 20 moves the last day to 20 as well, a period of one day.
    QDateEdit& outro = &mudou == ED_De ? *ED_Ate : *ED_De;
    if (ED_De->date() > ED_Ate->date()) {
        // Without the block, moving the other field would call this handler again and read the
        // list twice.
        const QSignalBlocker calado(&outro);
        outro.setDate(mudou.date());
    }
    // Bound even while the list is closed, so that the next opening uses these days.
    ligaPeriodo(MainTable, {ED_De->date(), ED_Ate->date()});
    if (MainTable.isOpen())
        atualiza();
}

bool TF_EtiquetasImpressas::temEntrada() const {
    return MainTable.isOpen() && !MainTable.isEmpty();
}

void TF_EtiquetasImpressas::Ativa_Desativa_Botoes() {
    TF_EntryGrid5::Ativa_Desativa_Botoes();
    B_Visualizar->setEnabled(temEntrada());
    B_Reimprimir->setEnabled(temEntrada() && m_podeReimprimir);
}

void TF_EtiquetasImpressas::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    atualiza();
}

void TF_EtiquetasImpressas::atualiza() {
    framework::WaitCursor wait;
    // Closing and opening runs the statement again with the parameters bound last.
    MainTable.close();
    MainTable.open();
}

void TF_EtiquetasImpressas::B_VisualizarClick() {
    if (!temEntrada())
        return;
    const EntradaLog entrada = EntradaLog::daLista(MainTable);
    const QString porta = m_selecao.porta();
    // The function holds the entry and the port by reference, so it is valid only until this
    // method returns and must not be kept for later.
    TF_VisualizaEtiqueta::executa(*this, porta, [this, &entrada, &porta](const Renderizador& renderiza) {
        return m_reimpressao.visualiza(entrada, porta, renderiza);
    });
}

void TF_EtiquetasImpressas::B_ReimprimirClick() {
    // The disabled button is not enough, since this method is public and can be called without it.
    if (!m_podeReimprimir) {
        messages::dialogs().messageBox(tr("Você não tem permissão para reimprimir etiquetas."),
                                       messages::DialogIcon::Error, messages::DialogButtons::Ok);
        throw framework::SilentAbort();
    }
    if (!temEntrada())
        return;
    const QString porta = m_selecao.porta();
    TextosJanelas::verificaPorta(porta);
    // Must come before modelo() and inicia(), which are given no entry and work on the one
    // prepared here. A returned text is the reason why the label cannot be printed again.
    if (auto aviso = m_reimpressao.prepara(EntradaLog::daLista(MainTable))) {
        TextosJanelas::avisa(*aviso);
        throw framework::SilentAbort();
    }
    const std::optional<double> motivo = TF_MotivoSegundaVia::escolhe(*this);
    // Cancelling the reason ends the command quietly, before anything is printed.
    if (!motivo)
        return;
    // Done after the reason is chosen, so that the answer is fresh when the label starts, however
    // long the dialog stayed open.
    TextosJanelas::verificaPortaPronta(porta, m_reimpressao.modelo());

    // One label, told as a print run's: printed, or how many did not and why.
    AcompanhamentoImpressao acompanhamento;
    // The run has a single label, so index 0 is the only one used below.
    acompanhamento.planeja(1);
    try {
        m_reimpressao.inicia(m_iniciador, porta, *motivo, acompanhamento.etiqueta(0));
    } catch (...) {
        // Records that the label never started before the error goes on to the caller; the wait
        // and the closing message are then skipped.
        acompanhamento.naoIniciada(0);
        throw;
    }
    {
        framework::WaitCursor wait;
        // The wait has an upper bound, so a printer that does not answer cannot hold the window
        // forever.
        acompanhamento.aguarda(session::ModuleSettings::exitWaitMs());
    }
    // The list is reread before the message, so it is already up to date behind the box.
    atualiza();
    TextosJanelas::fimDaImpressao(acompanhamento);
}

} // namespace prelabel
