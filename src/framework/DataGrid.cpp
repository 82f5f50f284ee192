/*
 * Shows a query's rows in a tree view made to behave as a flat grid, optionally grouped by one
 * field and with totals below. A QueryTableModel sits on the data source and a GroupedModel may be
 * laid over it, so indexes are translated between view, table model and query. Focus runs both
 * ways: currentChanged moves the query to the focused row, and followQuery moves the focus to the
 * query's record, with m_syncing keeping the second from setting off the first. Changing source,
 * columns or grouping goes through attachModel, which ends in applyColumns.
 */
#include "framework/DataGrid.h"

#include "data/Query.h"
#include "framework/DataSource.h"
#include "framework/EventHandler.h"
#include "framework/FieldText.h"
#include "framework/GridDelegate.h"
#include "framework/GridFooter.h"
#include "framework/GroupedModel.h"
#include "framework/QueryTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace framework {

namespace {

constexpr int kFooterHeight = 22;

} // namespace

DataGrid::DataGrid(GridKind kind, QWidget* parent) : QTreeView(parent), m_kind(kind) {
    setRootIsDecorated(false);
    setIndentation(0); // a group's rows stand in the columns, not indented (a narrow tick column stays whole)
    // Groups cannot be folded by the operator; attachModel opens them and they stay open.
    setItemsExpandable(false);
    // Lets the view measure one row and use that height for the rest, so rows must not differ in
    // height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new GridDelegate(*this));
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        setSortIndicator(m_sortColumn, m_sortIndicator); // the header flips its own: ours holds
        // The focus moves before the signal goes out, so a listener that asks for the focused
        // column gets the clicked one, provided that column takes the focus.
        setFocusedColumn(column);
        emit titleClicked(column);
    });
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (m_footer)
            m_footer->update();
    });
}

DataGrid::~DataGrid() = default;

data::Query* DataGrid::dataset() const {
    return m_source ? &m_source->query() : nullptr;
}

void DataGrid::setDataSource(DataSource* source) {
    m_source = source;
    // The grouped model holds a reference to the table model, so it has to go first.
    delete m_grouped;
    m_grouped = nullptr;
    delete m_table;
    m_table = nullptr;
    if (m_source) {
        m_table = new QueryTableModel(*m_source, this);
        m_table->setColumns(m_columns);
        m_source->listen(DataSource::Event::Scrolled, this, [this] { followQuery(); });
        // The totals are computed from the table model's rows, so a reset or a changed value makes
        // the painted footer out of date.
        auto refreshFooter = [this] {
            if (m_footer)
                m_footer->update();
        };
        connect(m_table, &QAbstractItemModel::modelReset, this, refreshFooter);
        connect(m_table, &QAbstractItemModel::dataChanged, this, refreshFooter);
    }
    // Runs without a source too, and then leaves the view with no model.
    attachModel();
}

void DataGrid::setColumns(const QList<GridColumn>& columns) {
    m_columns = columns;
    if (m_table)
        m_table->setColumns(columns);
    attachModel();
}

void DataGrid::setGroupedBy(const QString& fieldName) {
    m_groupField = fieldName;
    attachModel();
}

void DataGrid::attachModel() {
    delete m_grouped;
    m_grouped = nullptr;
    // A negative column means the rows are shown ungrouped, straight from the table model.
    const int groupColumn = m_table ? m_table->columnOfField(m_groupField) : -1;
    if (m_table && groupColumn >= 0) {
        m_grouped = new GroupedModel(*m_table, groupColumn, this);
        setModel(m_grouped);
        // A reset makes the view forget which rows are open and spanned, so both are set again
        // after each one. Slots run in the order they were connected: the view's own reset
        // handling, connected by setModel, comes first, then this, and then followQuery, connected
        // below, which finds the groups open.
        auto expand = [this] {
            for (int g = 0; g < m_grouped->rowCount(); ++g)
                setFirstColumnSpanned(g, {}, true);
            expandAll();
        };
        connect(m_grouped, &QAbstractItemModel::modelReset, this, expand);
        expand();
    } else {
        setModel(m_table);
    }
    // After the rows shown changed, the focus goes back to the query's row;
    // a grouped model regroups first, so follow whichever model is shown.
    disconnect(m_followReset);
    if (model())
        m_followReset = connect(model(), &QAbstractItemModel::modelReset, this, [this] { followQuery(); });
    applyColumns();
}

void DataGrid::applyColumns() {
    bool anyFooter = false;
    for (int c = 0; c < m_columns.size(); ++c) {
        const GridColumn& col = m_columns[c];
        anyFooter = anyFooter || col.footer != GridColumn::Summary::None;
        if (c >= header()->count())
            continue; // no model yet
        // The group column is hidden whatever its own setting, because the groups' title rows
        // stand for it.
        const bool hidden = !col.visible || (m_grouped && c == m_grouped->groupColumn());
        setColumnHidden(c, hidden);
        // A translated caption is often longer than the one the width was chosen for.
        header()->setSectionResizeMode(c, col.stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
        // A column set to 60 whose caption needs 85 becomes 85. A hidden one just gets its set
        // width, which the header keeps for when it is shown.
        header()->resizeSection(c, hidden ? col.width : std::max(col.width, header()->sectionSizeHint(c)));
    }
    if (anyFooter && !m_footer)
        m_footer = new GridFooter(*this);
    if (!anyFooter && m_footer) {
        delete m_footer;
        m_footer = nullptr;
    }
    setViewportMargins(0, 0, 0, m_footer ? kFooterHeight : 0);
    placeFooter();
}

QList<GridColumn> DataGrid::gridColumns() const {
    QList<GridColumn> out = m_columns;
    for (int c = 0; c < out.size(); ++c) {
        // A hidden section measures 0, so such a column keeps the width it was set to.
        if (!header()->isSectionHidden(c))
            out[c].width = header()->sectionSize(c);
        if (m_table)
            out[c].fieldKind = m_table->fieldKind(c);
    }
    return out;
}

// Room for the vertical scroll bar is counted whether or not it shows. With a frame of 1, a bar of
// 16 and columns of 100 and 80 the result is 2 + 16 + 180 = 198.
int DataGrid::widthForColumns() const {
    int width =
        2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    for (int c = 0; c < header()->count(); ++c)
        if (!header()->isSectionHidden(c))
            width += header()->sectionSize(c);
    return width;
}

int DataGrid::columnOfField(const QString& fieldName) const {
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

// Ungrouped, the view's indexes already are the table model's and pass through unchanged. A
// group's title row has no table row and gives an invalid index.
QModelIndex DataGrid::toTable(const QModelIndex& index) const {
    if (!m_grouped || !index.isValid())
        return index;
    const int row = m_grouped->tableRow(index);
    return row < 0 ? QModelIndex() : m_table->index(row, index.column());
}

QModelIndex DataGrid::fromTable(const QModelIndex& index) const {
    if (!m_grouped || !index.isValid())
        return index;
    return m_grouped->indexOfTableRow(index.row(), index.column());
}

// Goes from view to table row and on to the row number the query uses, the one that recNo() and
// moveTo() work with. A group's title row gives -1.
int DataGrid::queryRow(const QModelIndex& index) const {
    const QModelIndex t = toTable(index);
    return t.isValid() && m_table ? m_table->storedRow(t.row()) : -1;
}

QModelIndex DataGrid::indexOfQueryRow(int row, int column) const {
    if (!m_table || row < 0)
        return {};
    return fromTable(m_table->index(m_table->modelRow(row), column));
}

int DataGrid::focusedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

// With no cell focused yet, the query's record supplies the row, or row 0 when recNo() is
// negative. The result still passes through currentChanged, which may choose another column.
void DataGrid::setFocusedColumn(int column) {
    QModelIndex current = currentIndex();
    if (!current.isValid() && m_source && m_source->query().isOpen())
        current = indexOfQueryRow(qMax(m_source->query().recNo(), 0), column);
    if (current.isValid())
        setCurrentIndex(current.sibling(current.row(), column));
}

void DataGrid::moveToNextColumn() {
    if (!model() || model()->columnCount() == 0)
        return;
    const int count = model()->columnCount();
    int column = focusedColumn();
    // At most one full turn, so the loop ends even if no column takes the focus. With four
    // columns, focus on 1 and column 2 hidden, it stops at 3, and from there it wraps to 0.
    // Without a focused cell it starts at -1 and tries 0 first.
    for (int step = 0; step < count; ++step) {
        column = column + 1 >= count ? 0 : column + 1;
        if (!isColumnHidden(column) && focusable(column))
            break;
    }
    setFocusedColumn(column);
}

// Looks along the current row only and does not wrap; when no editable cell is found, focus stays
// where it is. The step gives the direction and must not be 0, or the loop could not advance.
void DataGrid::editNextCell(int step) {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    for (int c = current.column() + step; c >= 0 && c < m_columns.size(); c += step) {
        const QModelIndex next = current.sibling(current.row(), c);
        if (!isColumnHidden(c) && focusable(c) && (next.flags() & Qt::ItemIsEditable)) {
            setCurrentIndex(next);
            edit(next);
            return;
        }
    }
}

DataGrid::SortIndicator DataGrid::sortIndicator(int column) const {
    return column == m_sortColumn ? m_sortIndicator : SortIndicator::None;
}

void DataGrid::setSortIndicator(int column, SortIndicator indicator) {
    // Column and indicator are kept in agreement: None clears the column, and a negative column
    // clears the indicator. Only the arrow is set here; no rows are reordered.
    m_sortColumn = indicator == SortIndicator::None ? -1 : column;
    m_sortIndicator = m_sortColumn < 0 ? SortIndicator::None : indicator;
    header()->setSortIndicatorShown(m_sortColumn >= 0);
    header()->setSortIndicator(m_sortColumn, m_sortIndicator == SortIndicator::Descending
                                                 ? Qt::DescendingOrder
                                                 : Qt::AscendingOrder);
}

void DataGrid::setCellColour(CellColour colour) {
    m_cellColour = std::move(colour);
    viewport()->update();
}

void DataGrid::setTextColour(TextColour colour) {
    m_textColour = std::move(colour);
    viewport()->update();
}

QString DataGrid::footerText(int column) const {
    if (!m_table || column < 0 || column >= m_columns.size())
        return {};
    const GridColumn& col = m_columns[column];
    if (col.footer == GridColumn::Summary::None)
        return {};
    double total = 0;
    // Runs over the table model, so group title rows do not enter the total. For the values 5,
    // null, a text and 7, Count gives 3, while the other summaries add up the numeric ones to 12.
    // No rows give 0.
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const data::Variant v = m_table->value(r, column);
        if (v.isNull())
            continue;
        if (col.footer == GridColumn::Summary::Count)
            total += 1;
        else if (v.isNumeric())
            total += v.toDouble();
    }
    return formatNumber(total, col.footerFormat);
}

bool DataGrid::focusable(int column) const {
    // A column outside the list counts as focusable, so it is not redirected.
    return column < 0 || column >= m_columns.size() || m_columns[column].focusable;
}

// Finds a substitute when the new cell's column does not take the focus. It searches on in the
// direction of travel: with column 2 closed, coming from 1 leads to 3 and coming from 3 leads to
// 1. Failing that, it keeps the previous column on the new row, then takes the first open column
// from the left. An invalid result means no column can take the focus.
QModelIndex DataGrid::focusableIndex(const QModelIndex& current, const QModelIndex& previous) const {
    if (!current.isValid() || focusable(current.column()) || (m_grouped && m_grouped->isGroupRow(current)))
        return current;
    const int step = previous.isValid() && previous.column() > current.column() ? -1 : 1;
    for (int c = current.column() + step; c >= 0 && c < m_columns.size(); c += step)
        if (!isColumnHidden(c) && focusable(c))
            return current.sibling(current.row(), c);
    if (previous.isValid() && focusable(previous.column()))
        return current.sibling(current.row(), previous.column());
    for (int c = 0; c < m_columns.size(); ++c)
        if (!isColumnHidden(c) && focusable(c))
            return current.sibling(current.row(), c);
    return {};
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // This check comes before the m_syncing test, so a focus set by followQuery is also kept out
    // of closed columns.
    if (const QModelIndex instead = focusableIndex(current, previous); instead != current) {
        setCurrentIndex(instead); // which comes back here with a column that takes the focus
        return;
    }
    QTreeView::currentChanged(current, previous);
    // While followQuery sets the cell, the query already stands on that record and must be neither
    // posted nor moved.
    if (m_syncing || !m_source)
        return;
    data::Query& q = m_source->query();
    const int row = queryRow(current);
    runHandler(this, [&] {
        if (!q.isOpen())
            return;
        if (q.state() == data::Query::State::Insert && row >= 0)
            q.post(); // leaving the record being inserted stores it
        // Moving within a row leaves the query alone. If the move is reported back as a scroll,
        // followQuery finds this cell already current and stops.
        if (row >= 0 && row != q.recNo())
            q.moveTo(row);
    });
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // With no row below, the down arrow cannot leave the record being
    // inserted, which is what stores it: the arrow stores it instead, so that
    // the operator keeps to the keyboard.
    data::Query* q = dataset();
    // Applies only when the focus is on the record being inserted and the view shows nothing
    // beneath it. Where a row does follow, the arrow moves there as usual and currentChanged does
    // the posting. insertRow() is compared as a table model row, hence toTable().
    if (q && event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && q->isOpen() &&
        q->state() == data::Query::State::Insert && q->insertRow() >= 0 &&
        toTable(currentIndex()).row() == q->insertRow() && !indexBelow(currentIndex()).isValid()) {
        runHandler(this, [q] { q->post(); });
        return;
    }
    QTreeView::keyPressEvent(event);
}

// A tree moves Left from a record to its parent, the group's title row: in a
// grid that row is no cell, and the operator means the column on the left.
QModelIndex DataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    // A valid parent marks a record inside a group; ungrouped rows and title rows keep the tree's
    // own movement.
    if (action != MoveLeft || !current.isValid() || !current.parent().isValid())
        return QTreeView::moveCursor(action, modifiers);
    for (int visual = header()->visualIndex(current.column()) - 1; visual >= 0; --visual) {
        const int column = header()->logicalIndex(visual);
        if (!isColumnHidden(column) && focusable(column))
            return current.sibling(current.row(), column);
    }
    // Nothing to the left takes the focus, so the cell stays instead of jumping to the title row.
    return current;
}

void DataGrid::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const {
    if (!m_grouped || !m_grouped->isGroupRow(index)) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // A group's title row spans the shown columns. QTreeView draws a spanned
    // row from model column 0 alone and paints nothing when that column is
    // hidden, which the group column often is; so the title cell is painted
    // here over the width of every shown column, whichever column holds it.
    QStyleOptionViewItem title = option;
    // Starts at minus the horizontal scroll so the title moves with the columns: scrolled by 50
    // with columns 400 wide in all, it runs from -50 to 350.
    title.rect = QRect(-header()->offset(), option.rect.top(), header()->length(), option.rect.height());
    // Otherwise a selected or focused title would be painted like a cell.
    title.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    itemDelegate()->paint(painter, title, index.sibling(index.row(), m_grouped->titleColumn()));
}

// The counterpart of currentChanged: brings the focus to the query's record and keeps the focused
// column, or column 0 if there was none.
void DataGrid::followQuery() {
    if (!m_source || m_syncing)
        return;
    const data::Query& q = m_source->query();
    if (!q.isOpen())
        return;
    const int column = qMax(focusedColumn(), 0);
    QModelIndex target;
    // A record being inserted comes first and is addressed by its table model row directly,
    // whereas recNo() has to be translated through modelRow().
    if (q.insertRow() >= 0)
        target = fromTable(m_table->index(q.insertRow(), column));
    else if (q.recNo() >= 0)
        target = indexOfQueryRow(q.recNo(), column);
    // Stopping when the cell is already current also ends the round trip that starts in
    // currentChanged.
    if (!target.isValid() || target == currentIndex())
        return;
    m_syncing = true;
    setCurrentIndex(target);
    m_syncing = false;
}

void DataGrid::placeFooter() {
    if (!m_footer)
        return;
    const QRect vp = viewport()->geometry();
    // QRect::bottom() is the last row of pixels inside the viewport, so one more is the first
    // below it: top 24 and height 200 give bottom 223 and a footer at 224.
    m_footer->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), kFooterHeight);
    m_footer->update();
}

void DataGrid::updateGeometries() {
    // The base class may move or resize the viewport, so the footer is placed only afterwards.
    QTreeView::updateGeometries();
    placeFooter();
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    placeFooter();
}

void DataGrid::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    // The footer lies outside the viewport and is not scrolled along with it. Only a sideways move
    // shifts the columns its totals stand under.
    if (m_footer && dx != 0)
        m_footer->update();
}

} // namespace framework
