#include "framework/TF_EntryGrid5.h"

#include "framework/ClauseMarkers.h"
#include "framework/CopiaRegistros.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/FormSupport.h"
#include "framework/Permissions.h"
#include "framework/TF_Listagem5.h"
#include "framework/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>

#include <memory>
#include <utility>

namespace framework {

namespace {

// The server's own name of a field of the query, for writing into its SQL;
// empty when the query has no such field.
QString serverFieldName(const data::Query& query, const QString& fieldName) {
    const int i = query.fieldIndex(fieldName);
    return i < 0 ? QString() : query.field(i).serverName;
}

void sortAndReopen(data::Query& query, const QString& sortClause) {
    QStringList lines = query.sql();
    clauses::applySort(lines, sortClause, clauses::WhereMarker::Ensure);
    query.setSql(lines);
    query.close();
    query.open();
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : QWidget(parent, Qt::Window), MainTable(QStringLiteral("Data_Base")), DS_MainTable(MainTable),
      Q_Criterio_Filtro2(QStringLiteral("Data_Base")) {
    setupUi(this);
    styleToolBar(*Template_Panel1);
    auto* separator = new QWidget(ToolBar1);
    separator->setObjectName(QStringLiteral("Panel_Separator_1"));
    separator->setFixedWidth(1);
    ToolBar1->insertWidget(ToolBar1->actions().value(0), separator);

    preparaTabelaCriterios(Q_Criterio_Filtro2);

    DS_MainTable.listen(DataSource::Event::Opened, this, [this] { MainTableAfterOpen(); });
    DS_MainTable.listen(DataSource::Event::Posted, this, [this] { MainTableAfterPost(); });
    DS_MainTable.listen(DataSource::Event::Deleted, this, [this] { MainTableAfterDelete(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({Novo1, Altera1, Exclui1});
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addActions({Filtro1, Imprime1});
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    PopupMenu1->addAction(Sair1);
    addActions({Novo1, Altera1, Exclui1, Filtro1, Imprime1, Sair1}); // shortcuts work with the menu closed
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    wireCommands();
    showShortcuts();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // A derived window whose FormDestroy does more runs it from its own
    // destructor; the base part runs here in any case.
    DS_MainTable.forgetAll();
    TF_EntryGrid5::FormDestroy();
}

void TF_EntryGrid5::wireCommands() {
    // A hidden button counts as disabled (Qt's own rule), yet trigger() would
    // still run it: its command runs only while it is enabled.
    auto on = [this](QAction* action, void (TF_EntryGrid5::*method)()) {
        connect(action, &QAction::triggered, this, handler(this, [this, action, method] {
                    if (action->isEnabled())
                        (this->*method)();
                }));
    };
    on(B_Altera, &TF_EntryGrid5::B_AlteraClick);
    on(B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    on(B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    on(B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    on(B_Print, &TF_EntryGrid5::B_PrintClick);
    on(B_Sair, &TF_EntryGrid5::B_SairClick);
    on(Novo1, &TF_EntryGrid5::Novo1Click);
    on(Altera1, &TF_EntryGrid5::Altera1Click);
    on(Exclui1, &TF_EntryGrid5::Exclui1Click);
    on(Filtro1, &TF_EntryGrid5::Filtro1Click);
    on(Imprime1, &TF_EntryGrid5::Imprime1Click);
    on(Sair1, &TF_EntryGrid5::Sair1Click);

    // A button the window hides takes its menu item with it, so that neither
    // the menu nor the item's shortcut reaches a command the window put away.
    for (const auto& [botao, item] : buttonItems())
        connect(botao, &QAction::visibleChanged, this, [botao, item] {
            item->setVisible(botao->isVisible());
            item->setEnabled(botao->isEnabled());
        });
}

QList<std::pair<QAction*, QAction*>> TF_EntryGrid5::buttonItems() const {
    return {{B_Novo, Novo1},     {B_Altera, Altera1}, {B_Exclui, Exclui1},
            {B_Filtro, Filtro1}, {B_Print, Imprime1}, {B_Sair, Sair1}};
}

void TF_EntryGrid5::showShortcuts() {
    for (const auto& [botao, item] : buttonItems())
        toolTipWithShortcut(*botao, item->shortcut(), botao->toolTip());
}

void TF_EntryGrid5::setKeyPreview(bool on) {
    if (on == keyPreview())
        return;
    delete m_keyPreview;
    m_keyPreview = nullptr;
    if (on)
        m_keyPreview = new KeyPreview(*this, [this](QKeyEvent& key) { return FormKeyPress(key); });
}

QString TF_EntryGrid5::IDS_0() {
    return tr("Listagem ");
}

QString TF_EntryGrid5::listingTitle() const {
    // The prefix's other languages have no trailing blank of their own.
    const QString prefix = IDS_0();
    const bool separated = prefix.isEmpty() || prefix.back().isSpace();
    return prefix + (separated ? QString() : QStringLiteral(" ")) + windowTitle();
}

// --- lifecycle

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(*this);
    }
    runShowHandlers(
        *this, *event, m_created, [this] { FormCreate(); }, [this] { FormShow(); });
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    runHandler(this, [this] { FormClose(); });
    QWidget::closeEvent(event);
}

void TF_EntryGrid5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TF_EntryGrid5::retranslate() {
    const QString caption = windowTitle();
    ::Ui::TF_EntryGrid5::retranslateUi(this);
    showShortcuts();
    setWindowTitle(caption); // each derived window sets its own
}

void TF_EntryGrid5::FormCreate() {}

void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2.close();
    Q_Criterio_Filtro2.open();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const Permissions p = readPermissions();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    MainTable.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() {
    Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable.close();
}

// --- the enabling rules

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool hasRecords = MainTable.isOpen() && !MainTable.isEmpty();
    if (B_Altera->isVisible())
        B_Altera->setEnabled(hasRecords);
    if (B_Exclui->isVisible())
        B_Exclui->setEnabled(hasRecords && !NO_Delete);
    if (B_Print->isVisible())
        B_Print->setEnabled(hasRecords);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::MainTableAfterOpen() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete() {
    Ativa_Desativa_Botoes();
}

// --- Enter-key navigation

void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    // Without key preview the window sees a key only when no control has the
    // focus; a key a control let through is not the window's.
    QWidget* focused = QApplication::focusWidget();
    const bool noFocus = !focused || focused == this || focused->window() != this;
    if (!keyPreview() && noFocus) {
        bool swallowed = false;
        runHandler(this, [&] { swallowed = FormKeyPress(*event); });
        if (swallowed)
            return;
    }
    // A window another one opened closes on an Escape no control took, as a
    // dialog does; the first window closes only by its own command.
    if (parentWidget() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        B_Sair->trigger();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent& key) {
    if (!isEnterKey(key))
        return false;
    QWidget* focused = QApplication::focusWidget();
    const bool inside = focused && focused != this && focused->window() == this;
    return enterNavigation(*this, inside ? focused : nullptr, false);
}

// --- commands

void TF_EntryGrid5::B_AlteraClick() {}

void TF_EntryGrid5::B_ExcluiClick() {}

void TF_EntryGrid5::B_LocalizaClick() {
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TF_EntryGrid5::B_PrintClick() {
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    auto report = std::make_unique<TF_Listagem5>();
    if (Grid)
        report->CriaRelatorio(*Grid);
    else if (cxGridTV)
        report->CriaRelatorio(*cxGridTV);
    else
        report->CriaRelatorio(*cxGridBandTV);
    report->QRLabel1().caption = listingTitle();
    report->preview(this);
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

void TF_EntryGrid5::Novo1Click() {
    B_Novo->trigger();
}

void TF_EntryGrid5::Altera1Click() {
    B_Altera->trigger();
}

void TF_EntryGrid5::Exclui1Click() {
    B_Exclui->trigger();
}

void TF_EntryGrid5::Filtro1Click() {
    B_Filtro->trigger();
}

void TF_EntryGrid5::Imprime1Click() {
    B_Print->trigger();
}

void TF_EntryGrid5::Sair1Click() {
    B_Sair->trigger();
}

// --- title-click sorting

void TF_EntryGrid5::CliqueTitulo(DataGrid& grid, int Column) {
    WaitCursor wait;
    data::Query* query = grid.dataset();
    const QList<GridColumn> columns = grid.gridColumns();
    if (!query || Column < 0 || Column >= columns.size())
        return;
    const QString field = serverFieldName(*query, columns[Column].fieldName);
    if (field.isEmpty())
        return; // only the query's own fields are written into its SQL
    sortAndReopen(*query, QStringLiteral("ORDER BY ") + clauses::quotedIdentifier(field));
}

void TF_EntryGrid5::CliqueTituloCxGrid(DataGrid& pGrid, int /*Column*/) {
    WaitCursor wait;
    const int column = pGrid.focusedColumn();
    auto* view = findChild<DataGrid*>(pGrid.objectName());
    if (column < 0 || !view || !view->dataset())
        return; // no focused column: nothing to sort by
    data::Query& query = *view->dataset();
    const QString field = serverFieldName(query, pGrid.gridColumns().value(column).fieldName);
    if (field.isEmpty())
        return;
    const bool descending = pGrid.sortIndicator(column) == DataGrid::SortIndicator::Ascending;
    sortAndReopen(query, QStringLiteral("ORDER BY ") + clauses::quotedIdentifier(field) +
                             (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    pGrid.setSortIndicator(column, descending ? DataGrid::SortIndicator::Descending
                                              : DataGrid::SortIndicator::Ascending);
}

} // namespace framework
