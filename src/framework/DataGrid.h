#pragma once

#include "framework/DataSource.h"
#include "framework/GridColumn.h"

#include <QList>
#include <QPointer>
#include <QTreeView>

#include <functional>

namespace data {
class Query;
}

namespace framework {

class GridFooter;
class GroupedModel;
class QueryTableModel;

// A grid over a query: typed columns with display pictures, check-box
// columns, editable cells, cell colours, sort indicators, an optional footer
// with counts or sums, and optional grouping by one column (the group column
// hidden, every group always expanded). Moving the focused row moves the
// query's current row and the other way round; leaving the record being
// inserted, or the down arrow on it when no row lies below, stores it.
class DataGrid : public QTreeView {
    Q_OBJECT
public:
    enum class SortIndicator { None, Ascending, Descending };
    // The colour of a cell, given the colour it would have (the odd-row colour
    // for alternate rows); used by windows that tint cells.
    using CellColour = std::function<QColor(const QModelIndex& index, const QColor& normal)>;

    explicit DataGrid(GridKind kind, QWidget* parent = nullptr);
    ~DataGrid() override;

    GridKind kind() const { return m_kind; }

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return m_source; }
    data::Query* dataset() const;
    QueryTableModel* tableModel() const { return m_table; }

    // Each column is at least as wide as its caption needs.
    void setColumns(const QList<GridColumn>& columns);
    // The columns with their widths on screen and the kinds of their fields:
    // what the printed listing reads.
    QList<GridColumn> gridColumns() const;
    int columnOfField(const QString& fieldName) const;
    // The width the grid needs to show every visible column without
    // scrolling sideways, a vertical scroll bar included.
    int widthForColumns() const;

    // Groups the rows by a column's field; an empty name ends the grouping.
    void setGroupedBy(const QString& fieldName);
    bool isGrouped() const { return m_grouped != nullptr; }

    // The query row behind an index (-1 for a group row or the record being
    // inserted) and the index showing a query row.
    int queryRow(const QModelIndex& index) const;
    QModelIndex indexOfQueryRow(int row, int column) const;

    // The column of the focused cell; -1 when no cell has the focus.
    int focusedColumn() const;
    void setFocusedColumn(int column);
    // Moves the focused cell one column to the right, from the last to the first.
    void moveToNextColumn();
    // Moves the focused cell to the next editable cell of its row (step 1) or
    // the one before it (-1) and opens its editor; stays when there is none.
    void editNextCell(int step);

    SortIndicator sortIndicator(int column) const;
    void setSortIndicator(int column, SortIndicator indicator);

    void setCellColour(CellColour colour);
    const CellColour& cellColour() const { return m_cellColour; }
    // The colour of a cell's text outside the selection (an invalid colour:
    // the grid's own); selected cells keep the highlighted text colour.
    using TextColour = std::function<QColor(const QModelIndex& index)>;
    void setTextColour(TextColour colour);
    const TextColour& textColour() const { return m_textColour; }

    // The footer's text under a column; empty without a summary.
    QString footerText(int column) const;

signals:
    // The operator clicked a column's title (the column is focused first).
    void titleClicked(int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void applyColumns();
    bool focusable(int column) const;
    // Where the focused cell goes instead of a column that takes no focus:
    // on along the way it was moving, else back where it came from.
    QModelIndex focusableIndex(const QModelIndex& current, const QModelIndex& previous) const;
    void attachModel();
    void followQuery();
    void placeFooter();
    QModelIndex toTable(const QModelIndex& index) const;
    QModelIndex fromTable(const QModelIndex& index) const;

    GridKind m_kind;
    // A window may destroy its data source before its grid: the grid then
    // shows nothing rather than asking a source that is gone.
    QPointer<DataSource> m_source;
    QueryTableModel* m_table = nullptr;
    GroupedModel* m_grouped = nullptr;
    QString m_groupField;
    QList<GridColumn> m_columns;
    GridFooter* m_footer = nullptr;
    CellColour m_cellColour;
    TextColour m_textColour;
    int m_sortColumn = -1;
    SortIndicator m_sortIndicator = SortIndicator::None;
    bool m_syncing = false;
    QMetaObject::Connection m_followReset;
};

// The three kinds of grid a list window names for its listing.
class DBGrid : public DataGrid {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr) : DataGrid(GridKind::DbGrid, parent) {}
};

class GridTableView : public DataGrid {
    Q_OBJECT
public:
    explicit GridTableView(QWidget* parent = nullptr) : DataGrid(GridKind::TableView, parent) {}
};

class GridBandedTableView : public DataGrid {
    Q_OBJECT
public:
    explicit GridBandedTableView(QWidget* parent = nullptr) : DataGrid(GridKind::BandedTableView, parent) {}
};

} // namespace framework
