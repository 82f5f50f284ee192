#include "framework/GroupedModel.h"

#include "framework/QueryTableModel.h"

#include <map>

namespace framework {

namespace {
// Group rows have internal id 0; a group's rows carry their group's number + 1.
constexpr quintptr kGroupRow = 0;

// Orders group values the way the grid pack does: numbers by value, dates by
// date, texts by text; nulls first.
bool lessThan(const data::Variant& a, const data::Variant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && !b.isNull();
    if (a.isNumeric() && b.isNumeric())
        return a.toDouble() < b.toDouble();
    if (a.type() == data::Variant::Type::DateTime && b.type() == data::Variant::Type::DateTime)
        return a.toDateTime() < b.toDateTime();
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}
} // namespace

GroupedModel::GroupedModel(QueryTableModel& table, int groupColumn, QObject* parent)
    : QAbstractItemModel(parent), m_table(table), m_groupColumn(groupColumn) {
    connect(&m_table, &QAbstractItemModel::modelReset, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
    connect(&m_table, &QAbstractItemModel::dataChanged, this, &GroupedModel::tableDataChanged);
    connect(&m_table, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    rebuild();
}

void GroupedModel::rebuild() {
    m_groups.clear();
    m_places.assign(m_table.rowCount(), Place{-1, -1});
    std::vector<std::pair<data::Variant, std::vector<int>>> groups;
    for (int r = 0; r < m_table.rowCount(); ++r) {
        const data::Variant v = m_table.value(r, m_groupColumn);
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& g) { return !lessThan(g.first, v) && !lessThan(v, g.first); });
        if (it == groups.end())
            groups.push_back({v, {r}});
        else
            it->second.push_back(r);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return lessThan(a.first, b.first); });
    const QString caption = m_table.headerData(m_groupColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    for (auto& [value, rows] : groups) {
        const QString shown =
            m_table.data(m_table.index(rows.front(), m_groupColumn), Qt::DisplayRole).toString();
        for (size_t p = 0; p < rows.size(); ++p)
            m_places[rows[p]] = Place{static_cast<int>(m_groups.size()), static_cast<int>(p)};
        m_groups.push_back(Group{value, caption + QStringLiteral(" : ") + shown, std::move(rows)});
    }
}

void GroupedModel::tableDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (m_groupColumn >= topLeft.column() && m_groupColumn <= bottomRight.column()) {
        // A row whose group value changed moves to another group: regroup.
        for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
            const int g = r < static_cast<int>(m_places.size()) ? m_places[r].group : -1;
            const data::Variant v = m_table.value(r, m_groupColumn);
            if (g < 0 || lessThan(v, m_groups[g].value) || lessThan(m_groups[g].value, v)) {
                beginResetModel();
                rebuild();
                endResetModel();
                return;
            }
        }
    }
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        emit dataChanged(indexOfTableRow(r, topLeft.column()), indexOfTableRow(r, bottomRight.column()));
    }
}

int GroupedModel::tableRow(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kGroupRow)
        return -1;
    const Group& g = m_groups[index.internalId() - 1];
    return g.rows[index.row()];
}

bool GroupedModel::isGroupRow(const QModelIndex& index) const {
    return index.isValid() && index.internalId() == kGroupRow;
}

QModelIndex GroupedModel::indexOfTableRow(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_places.size()) || m_places[row].group < 0)
        return {};
    const Place& p = m_places[row];
    return createIndex(p.position, column, quintptr(p.group + 1));
}

QModelIndex GroupedModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, kGroupRow);
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex GroupedModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kGroupRow)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kGroupRow);
}

int GroupedModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(m_groups.size());
    if (parent.internalId() == kGroupRow && parent.column() == 0)
        return static_cast<int>(m_groups[parent.row()].rows.size());
    return 0;
}

int GroupedModel::columnCount(const QModelIndex&) const {
    return m_table.columnCount();
}

QVariant GroupedModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (index.internalId() == kGroupRow) {
        if (index.column() == titleColumn() && role == Qt::DisplayRole)
            return m_groups[index.row()].title;
        return {};
    }
    return m_table.data(m_table.index(tableRow(index), index.column()), role);
}

bool GroupedModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int row = tableRow(index);
    return row >= 0 && m_table.setData(m_table.index(row, index.column()), value, role);
}

Qt::ItemFlags GroupedModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == kGroupRow)
        return Qt::ItemIsEnabled;
    return m_table.flags(m_table.index(tableRow(index), index.column()));
}

QVariant GroupedModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return m_table.headerData(section, orientation, role);
}

} // namespace framework
