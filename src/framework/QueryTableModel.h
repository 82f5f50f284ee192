#pragma once

#include "data/Variant.h"
#include "framework/DataSource.h"
#include "framework/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

namespace framework {

// A table model over a query: one row per record (and, while a record is
// being inserted, one for it where it will stand), one column per grid
// column. Values are shown through the column's picture; an editable cell
// writes into the query's cached rows and posts the record at once, except a
// record being inserted, which the grid posts when the operator leaves it.
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryTableModel(DataSource& source, QObject* parent = nullptr);

    DataSource& source() const { return *m_source; }
    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return m_columns; }
    int columnOfField(const QString& fieldName) const; // -1 when absent

    // The query row behind a model row; -1 for the record being inserted.
    int storedRow(int modelRow) const;
    // The model row of a query row.
    int modelRow(int storedRow) const;
    data::Variant value(int modelRow, int column) const;
    data::FieldKind fieldKind(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void reset();
    void refresh();
    int fieldIndex(int column) const;
    void write(int modelRow, int column, const data::Variant& value);

    void sourceGone();

    // Null once the source is destroyed; a window destroys its data source
    // before the grid widget that shows this model.
    QPointer<DataSource> m_source;
    QList<GridColumn> m_columns;
    int m_rows = 0;
};

} // namespace framework
