#pragma once

#include "data/Variant.h"

#include <QAbstractItemModel>
#include <QList>

#include <vector>

namespace framework {

class QueryTableModel;

// The rows of a table model grouped by the value of one of its columns: one
// top-level row per group (in the order of the group values), the group's
// rows under it in their own order. A group row carries the column's caption
// and value in its title column, the first column other than the group
// column; every other cell is the table model's.
class GroupedModel : public QAbstractItemModel {
    Q_OBJECT
public:
    GroupedModel(QueryTableModel& table, int groupColumn, QObject* parent = nullptr);

    int groupColumn() const { return m_groupColumn; }
    int titleColumn() const { return m_groupColumn == 0 ? 1 : 0; }
    // The table model's row behind an index; -1 for a group row.
    int tableRow(const QModelIndex& index) const;
    QModelIndex indexOfTableRow(int row, int column) const;
    bool isGroupRow(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Group {
        data::Variant value;
        QString title;
        std::vector<int> rows; // table rows
    };
    struct Place {
        int group;
        int position;
    };
    void rebuild();
    void tableDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QueryTableModel& m_table;
    int m_groupColumn;
    std::vector<Group> m_groups;
    std::vector<Place> m_places; // by table row
};

} // namespace framework
