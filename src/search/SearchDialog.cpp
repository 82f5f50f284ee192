/*
 * Lets the user pick a row of a query and gives back one of its fields. run opens the statement,
 * prepares the search panel, shows the dialog and closes the query when it returns. In between, a
 * search or a title click may rewrite the SQL and reopen the query, or just reorder the rows
 * already loaded; m_traits chooses among these behaviours. Each time the data source reports an
 * opening, the grid columns are built anew.
 */
#include "search/SearchDialog.h"

#include "framework/ClauseMarkers.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/GridColumn.h"
#include "framework/ModalRun.h"
#include "framework/WaitCursor.h"
#include "ui_SearchDialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace search {

namespace {
bool isRowid(const QString& fieldName) {
    return fieldName.toUpper() == QLatin1String("ROWID");
}
} // namespace

SearchDialog::SearchDialog(SearchTraits traits, QWidget* parent)
    : SearchDialogBase(parent), ui(std::make_unique<::Ui::SearchDialog>()), m_traits(std::move(traits)) {
    ui->setupUi(this);
    ui->ToolBar2->setBackgroundRole(QPalette::Base); // the white strip of the windows
    // The translated text is only for display. The item's data keeps the operator as it stands in
    // the traits, and search uses that, so the language does not change the condition.
    for (const QString& op : m_traits.operators)
        ui->ComboBox2->addItem(QCoreApplication::translate("search::SearchDialog", op.toUtf8().constData()),
                               op);
    // Shows one of the two search buttons; the choice must agree with searchButton(), which the
    // connections and setupPanel go by.
    ui->B_Localiza->setVisible(m_traits.searchInToolBar);
    ui->divider->setVisible(m_traits.searchInToolBar);
    ui->B_Pesquisa->setVisible(!m_traits.searchInToolBar);
    ui->DBGrid1->setDataSource(&DataSource1);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid1->installEventFilter(this);
    // Connected here, before run first opens the query, so that the first opening already sets the
    // columns.
    DataSource1.listen(framework::DataSource::Event::Opened, this, [this] { queryAfterOpen(); });
    Localizar1 = buildMenus({ui->DBGrid1, ui->Word_Search, ui->B_OK, ui->B_Cancela, searchButton()},
                            m_traits.searchInToolBar ? tr("&Localizar") : tr("&Pesquisar"), tr("Localizar"));
    connectControls();
}

// Defined here because destroying the unique_ptr needs the full type of ui, which
// ui_SearchDialog.h supplies.
SearchDialog::~SearchDialog() = default;

void SearchDialog::connectControls() {
    connect(ui->B_OK, &QAbstractButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(ui->B_Cancela, &QAbstractButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(ui->DBGrid1, &QAbstractItemView::doubleClicked, this,
            framework::handler(this, [this] { rowDoubleClicked(); }));
    // click() does nothing on a disabled button, so Enter in an empty box starts no search when
    // searchNeedsText is set.
    connect(ui->Word_Search, &QLineEdit::returnPressed, this, [this] { searchButton()->click(); });
    if (m_traits.searchNeedsText)
        connect(ui->Word_Search, &QLineEdit::textChanged, this,
                [this](const QString& text) { searchButton()->setEnabled(!text.isEmpty()); });
    connect(searchButton(), &QAbstractButton::clicked, this, framework::handler(this, [this] { search(); }));
    // At most one kind of sorting is connected; if both traits are set, sorting by SQL wins.
    if (m_traits.titleClickSorts)
        connect(ui->DBGrid1, &framework::DataGrid::titleClicked, this,
                framework::handler(this, [this](int column) { sortByColumn(column); }));
    else if (m_traits.sortsInView)
        connect(ui->DBGrid1, &framework::DataGrid::titleClicked, this,
                framework::handler(this, [this](int column) { sortInView(column); }));
}

QAbstractButton* SearchDialog::searchButton() const {
    return m_traits.searchInToolBar ? static_cast<QAbstractButton*>(ui->B_Localiza)
                                    : static_cast<QAbstractButton*>(ui->B_Pesquisa);
}

// Upper is also the answer when neither of the two buttons tested is checked.
CaseMode SearchDialog::caseMode() const {
    if (ui->RadioMinuscula->isChecked())
        return CaseMode::Lower;
    if (ui->RadioIdentico->isChecked())
        return CaseMode::Identical;
    return CaseMode::Upper;
}

void SearchDialog::rowDoubleClicked() {
    ui->B_OK->click();
}

bool SearchDialog::offersField(const QString& name) const {
    return !(m_traits.hideRowid && isRowid(name));
}

framework::GridColumn fieldColumn(const data::FieldInfo& field) {
    framework::GridColumn column;
    column.fieldName = field.name;
    column.caption = field.name;
    column.width = 120;
    return column;
}

// A field not on offer still gets a column, only invisible, so the columns keep the order and
// number of the query's fields.
void SearchDialog::queryAfterOpen() {
    QList<framework::GridColumn> columns;
    for (const data::FieldInfo& field : Query.fields()) {
        framework::GridColumn column = fieldColumn(field);
        column.visible = offersField(field.name);
        columns << column;
    }
    ui->DBGrid1->setColumns(columns);
}

// The query must be open, as the field list is filled from it. Both default positions count from
// 1.
void SearchDialog::setupPanel(pgStyle style, int defaultField, int defaultOperator) {
    const bool searching = style == pgWordSearch;
    searchButton()->setVisible(searching);
    ui->Panel1->setVisible(searching);
    Pesquisar1->setEnabled(searching);
    // showEvent reads this mark to decide which control gets the focus.
    setProperty("tag", searching ? 1 : 0);
    if (!searching)
        return;
    // Emptied first because the dialog may be run again with another statement. Each item shows
    // the field's name and carries its serverName for the condition.
    ui->ComboBox1->clear();
    for (const data::FieldInfo& field : Query.fields())
        ui->ComboBox1->addItem(field.name, field.serverName);
    // The default position counts the full list, "ROWID" included.
    ui->ComboBox1->setCurrentIndex(defaultField - 1);
    // Removed only after the default is selected, so the position still fits: with ROWID, NAME,
    // CITY and default 2, NAME is selected and stays so when ROWID goes.
    for (int i = ui->ComboBox1->count() - 1; i >= 0; --i) {
        if (!offersField(ui->ComboBox1->itemText(i))) {
            ui->ComboBox1->removeItem(i);
            break;
        }
    }
    ui->ComboBox2->setCurrentIndex(defaultOperator - 1);
    // The text may be left from an earlier run, and textChanged does not fire for it, so the
    // button's state is set here as well.
    if (m_traits.searchNeedsText)
        searchButton()->setEnabled(!ui->Word_Search->text().isEmpty());
}

// Returns an empty Variant when the user cancels or there is no row to take. resultField counts
// from 1, so 1 is the first field.
data::Variant SearchDialog::run(const QStringList& lines, int resultField, int defaultField,
                                int defaultOperator, pgStyle style) {
    // Closes the query on every way out, exceptions included. The returned value is built before
    // the destructor runs, so it is still read from an open query.
    struct CloseOnExit {
        data::Query& query;
        ~CloseOnExit() { query.close(); }
    } closer{Query};
    Query.close();
    Query.setSql(lines);
    Query.open();
    setupPanel(style, defaultField, defaultOperator);
    // Clears the result of an earlier run, which would otherwise count as an acceptance.
    setResult(QDialog::Rejected);
    framework::showModal(*this);
    // The query can be closed even after OK: reopen closes it first, and a failure after that
    // leaves it so.
    if (result() != QDialog::Accepted || !Query.isOpen() || Query.isEmpty())
        return {};
    return Query.value(resultField - 1);
}

void SearchDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (property("tag").toInt() == 1) {
        // Selecting the old text lets the user type a new word straight over it.
        ui->Word_Search->setFocus();
        ui->Word_Search->selectAll();
    } else {
        ui->DBGrid1->setFocus();
    }
}

// Enter in the grid, on the main keys or the keypad, acts as OK if the trait is set. Returning
// true keeps the grid from handling the key as well.
bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
    if (m_traits.enterInGridAccepts && watched == ui->DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->B_OK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SearchDialog::reopen(const QStringList& lines) {
    Query.close();
    Query.setSql(lines);
    Query.open();
}

// Edits a copy of the current statement; the query itself changes only when reopen is given the
// result.
QStringList SearchDialog::searchStatement(const QString& line) const {
    QStringList lines = Query.sql();
    framework::clauses::applySearch(lines, line);
    return lines;
}

void SearchDialog::search() {
    if (!readyToSearch())
        return;
    {
        // The block ends the wait cursor's life before the code below may accept and close the
        // dialog.
        framework::WaitCursor wait;
        reopen(searchStatement(conditionLine(ui->ComboBox1->currentData().toString(), ui->Word_Search->text(),
                                             caseMode(), ui->ComboBox2->currentData().toString())));
    }
    if (!m_traits.singleRowAcceptance)
        return;
    // A single hit is accepted at once and several leave the first one current. With none the
    // dialog just stays open for another try.
    if (Query.recordCount() == 1)
        ui->B_OK->click();
    else if (Query.recordCount() > 1)
        Query.first();
}

// The column is matched to its field by name, and the sort uses the field's serverName. It starts
// from the current SQL, so a search already applied is still in the text that is sorted.
void SearchDialog::sortByColumn(int column) {
    const QList<framework::GridColumn> columns = ui->DBGrid1->gridColumns();
    if (column < 0 || column >= columns.size())
        return;
    const int index = Query.fieldIndex(columns[column].fieldName);
    if (index < 0)
        return;
    framework::WaitCursor wait;
    QStringList lines = Query.sql();
    framework::clauses::applySort(lines, sortClause(Query.field(index).serverName));
    reopen(lines);
}

void SearchDialog::sortInView(int column) {
    framework::DataGrid& grid = *ui->DBGrid1;
    // value() gives a default column for a position out of range, where operator[] would not be
    // allowed.
    const int index = Query.isOpen() ? Query.fieldIndex(grid.gridColumns().value(column).fieldName) : -1;
    if (index < 0)
        return;
    using Indicator = framework::DataGrid::SortIndicator;
    // Only a column marked ascending turns to descending, so repeated clicks on one title
    // alternate, beginning with ascending.
    const bool descending = grid.sortIndicator(column) == Indicator::Ascending;
    // Reorders the loaded rows without running the statement again; the data source is told
    // afterwards, once the new order is in place.
    Query.sortRows(index, descending);
    DataSource1.notifyReordered();
    grid.setSortIndicator(column, descending ? Indicator::Descending : Indicator::Ascending);
}

} // namespace search
