#pragma once

#include <QScrollArea>
#include <QStringList>

#include <vector>

class QVBoxLayout;

namespace data {
class Query;
}

namespace framework {

class CriterionRow;

// The control grid of the criteria dialog: one CriterionRow per record of the
// criteria table, eight in sight, the current record marked. Rows are added
// before the current one and deleted without asking, as with the record
// navigator's Insert and Delete.
class CriteriaControlGrid : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 8;
    static constexpr int kRowHeight = 28;

    explicit CriteriaControlGrid(QWidget* parent = nullptr);

    // The table the rows edit and the names the field lists offer.
    void bind(data::Query& criteria, const QStringList& fieldNames);
    // One row per record, the table's current record marked and in sight.
    void reload();

    void insertRow();
    void deleteRow();

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    CriterionRow* row(int index) const { return m_rows.at(static_cast<size_t>(index)); }
    // The row of the table's current record, or nullptr with no records.
    CriterionRow* currentRow() const;

private:
    void makeCurrent(int record);

    data::Query* m_criteria = nullptr;
    QStringList m_fieldNames;
    QVBoxLayout* m_layout;
    std::vector<CriterionRow*> m_rows;
};

} // namespace framework
