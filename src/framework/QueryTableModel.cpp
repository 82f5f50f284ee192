#include "framework/QueryTableModel.h"

#include "data/Query.h"
#include "framework/DataSource.h"
#include "framework/EventHandler.h"
#include "framework/FieldText.h"

namespace framework {

namespace {

QVariant editValue(const data::Variant& v, data::FieldKind kind) {
    switch (kind) {
    case data::FieldKind::Integer:
        return v.isNull() ? QVariant(QMetaType::fromType<qlonglong>()) : QVariant(qlonglong(v.toInt64()));
    case data::FieldKind::Float:
        return v.isNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(v.toDouble());
    case data::FieldKind::DateTime:
        return v.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(v.toQDateTime());
    case data::FieldKind::Text:
    case data::FieldKind::Blob:
    case data::FieldKind::Other:
        break;
    }
    return v.toString();
}

data::Variant fieldValue(const QVariant& v, data::FieldKind kind) {
    if (!v.isValid() || v.isNull())
        return {};
    switch (kind) {
    case data::FieldKind::Integer:
        return data::Variant(int64_t(v.toLongLong()));
    case data::FieldKind::Float:
        return data::Variant(v.toDouble());
    case data::FieldKind::DateTime:
        return data::Variant::fromDateTime(v.toDateTime());
    case data::FieldKind::Text:
    case data::FieldKind::Blob:
    case data::FieldKind::Other:
        break;
    }
    return data::Variant(v.toString());
}

bool numeric(data::FieldKind kind) {
    return kind == data::FieldKind::Integer || kind == data::FieldKind::Float;
}

} // namespace

QueryTableModel::QueryTableModel(DataSource& source, QObject* parent)
    : QAbstractTableModel(parent), m_source(&source) {
    using E = DataSource::Event;
    connect(&source, &QObject::destroyed, this, [this] { sourceGone(); });
    for (E e : {E::Opened, E::Closed, E::Reordered})
        m_source->listen(e, this, [this] { reset(); });
    for (E e : {E::StateChanged, E::Posted, E::Deleted, E::NewRecord, E::ValuesChanged})
        m_source->listen(e, this, [this] { refresh(); });
    m_rows = rowCount();
}

void QueryTableModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    m_columns = columns;
    m_rows = rowCount();
    endResetModel();
}

int QueryTableModel::columnOfField(const QString& fieldName) const {
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void QueryTableModel::reset() {
    beginResetModel();
    m_rows = rowCount();
    endResetModel();
}

void QueryTableModel::sourceGone() {
    beginResetModel();
    m_source = nullptr;
    m_rows = 0;
    endResetModel();
}

void QueryTableModel::refresh() {
    // Rows come and go only with a record inserted or deleted; otherwise only
    // the current record (or the one being inserted) can have changed.
    const data::Query& q = m_source->query();
    if (rowCount() != m_rows) {
        reset();
        return;
    }
    const int row = q.insertRow() >= 0 ? q.insertRow() : modelRow(q.recNo());
    if (row >= 0 && row < m_rows && !m_columns.isEmpty())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int QueryTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_source || !m_source->query().isOpen())
        return 0;
    const data::Query& q = m_source->query();
    return q.recordCount() + (q.insertRow() >= 0 ? 1 : 0);
}

int QueryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

int QueryTableModel::storedRow(int modelRow) const {
    const int inserting = m_source ? m_source->query().insertRow() : -1;
    if (inserting < 0 || modelRow < inserting)
        return modelRow;
    return modelRow == inserting ? -1 : modelRow - 1;
}

int QueryTableModel::modelRow(int stored) const {
    const int inserting = m_source ? m_source->query().insertRow() : -1;
    return inserting >= 0 && stored >= inserting ? stored + 1 : stored;
}

int QueryTableModel::fieldIndex(int column) const {
    if (!m_source || column < 0 || column >= m_columns.size())
        return -1;
    return m_source->query().fieldIndex(m_columns[column].fieldName);
}

data::FieldKind QueryTableModel::fieldKind(int column) const {
    const int f = fieldIndex(column);
    return f < 0 ? m_columns.value(column).fieldKind : m_source->query().field(f).kind;
}

data::Variant QueryTableModel::value(int modelRow, int column) const {
    const int f = fieldIndex(column); // -1 once the source is gone
    if (f < 0 || modelRow < 0 || modelRow >= rowCount())
        return {};
    const data::Query& q = m_source->query();
    const int stored = storedRow(modelRow);
    return stored < 0 ? q.value(f) : q.valueAt(stored, f);
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const GridColumn& col = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        if (col.checkBox)
            return {};
        return fieldDisplayText(value(index.row(), index.column()), fieldKind(index.column()),
                                col.displayFormat);
    case Qt::EditRole:
        return editValue(value(index.row(), index.column()), fieldKind(index.column()));
    case Qt::CheckStateRole:
        if (!col.checkBox)
            return {};
        return value(index.row(), index.column()).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (numeric(fieldKind(index.column())))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return col.background.isValid() ? QVariant(col.background) : QVariant();
    default:
        return {};
    }
}

void QueryTableModel::write(int modelRow, int column, const data::Variant& v) {
    const int f = fieldIndex(column);
    if (f < 0)
        return;
    data::Query& q = m_source->query();
    const int stored = storedRow(modelRow);
    if (stored < 0) { // the record being inserted: the grid posts it when the operator leaves it
        q.setValue(f, v);
        m_source->notifyValuesChanged();
        return;
    }
    if (q.recNo() != stored || q.state() == data::Query::State::Insert)
        q.moveTo(stored);
    q.setValue(f, v);
    q.post();
}

bool QueryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const GridColumn& col = m_columns[index.column()];
    data::Variant v;
    if (role == Qt::CheckStateRole && col.checkBox)
        v = data::Variant(value.toInt() == Qt::Checked ? 1 : 0);
    else if (role == Qt::EditRole && !col.checkBox)
        v = fieldValue(value, fieldKind(index.column()));
    else
        return false;
    bool written = false;
    runHandler(this, [&] {
        write(index.row(), index.column(), v);
        written = true;
    });
    return written;
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn& col = m_columns[index.column()];
    if (col.editable)
        f |= col.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    const GridColumn& col = m_columns[section];
    if (role == Qt::DisplayRole)
        return col.caption;
    if (role == Qt::BackgroundRole && col.headerBackground.isValid())
        return col.headerBackground;
    if (role == Qt::TextAlignmentRole)
        return QVariant(col.headerAlignment | Qt::AlignVCenter);
    return {};
}

} // namespace framework
