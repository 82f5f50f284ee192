/*
 * Runs a statement through Database and keeps the whole result in memory, where rows are browsed,
 * edited and later written back. open fills m_rows; edit, append and insert work on m_buffer,
 * which post stores into m_rows, while removed rows wait in m_deleted. applyUpdates sends the
 * changes in one transaction but keeps the change log, so commitUpdates has to follow once they
 * are saved, or the next applyUpdates sends them again.
 */
#include "data/Query.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/Transaction.h"

#include <algorithm>

namespace data {

namespace {
ParamType paramTypeOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer:
        return ParamType::Integer;
    case FieldKind::Float:
        return ParamType::Float;
    case FieldKind::DateTime:
        return ParamType::DateTime;
    case FieldKind::Text:
        return ParamType::String;
    case FieldKind::Blob:
        return ParamType::Blob;
    case FieldKind::Other:
        break;
    }
    return ParamType::Unknown;
}
} // namespace

// m_parsed is set from an empty text at once, because run reads it without a null check even when
// setSql was not called.
Query::Query(const QString& databaseName) : m_databaseName(databaseName), m_parsed(parsedSql(QString())) {}

Query::~Query() {
    close();
}

void Query::setSql(const QStringList& lines) {
    m_sql = lines;
    reparse();
}

void Query::reparse() {
    m_parsed = parsedSql(sqlText());
    // Values bound to names that survive the change are kept.
    std::vector<Param> params;
    params.reserve(m_parsed->names.size());
    for (const QString& name : m_parsed->names) {
        // The new spelling and position win, while the type and value carry over: 5 bound to id is
        // still there when the new text says :ID.
        Param p{name, ParamType::Unknown, Variant()};
        for (const Param& old : m_params)
            if (old.name.compare(name, Qt::CaseInsensitive) == 0) {
                p.type = old.type;
                p.value = old.value;
            }
        params.push_back(p);
    }
    m_params = std::move(params);
}

QStringList Query::paramNames() const {
    QStringList names;
    for (const Param& p : m_params)
        names << p.name;
    return names;
}

Param& Query::paramRef(const QString& name) {
    // Names are unique in any letter case, and callers mostly write them as
    // the statement does: the exact comparison is far cheaper.
    for (Param& p : m_params)
        if (p.name == name)
            return p;
    for (Param& p : m_params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    throw DbError::local(QStringLiteral("Parameter '%1' not found").arg(name));
}

void Query::setParam(const QString& name, const Variant& value, ParamType type) {
    Param& p = paramRef(name);
    p.value = value;
    if (type != ParamType::Unknown)
        p.type = type;
}

void Query::setParam(int index, const Variant& value, ParamType type) {
    if (index < 0 || index >= paramCount())
        throw DbError::local(QStringLiteral("Parameter index %1 out of range").arg(index));
    m_params[index].value = value;
    if (type != ParamType::Unknown)
        m_params[index].type = type;
}

const Param& Query::param(const QString& name) const {
    return const_cast<Query*>(this)->paramRef(name);
}

const Param& Query::param(int index) const {
    if (index < 0 || index >= paramCount())
        throw DbError::local(QStringLiteral("Parameter index %1 out of range").arg(index));
    return m_params[index];
}

ResultTable Query::run() {
    Database& db = Database::get(m_databaseName);
    if (m_parsed->onlyComments)
        return {};
    return db.execute(m_parsed->utf8, m_params, m_lockTimeoutMs);
}

void Query::open() {
    if (isOpen())
        return;
    ResultTable result = run();
    if (!result.hasRows)
        throw DbError::local(QStringLiteral("The statement returned no result set"));
    m_fields = std::move(result.fields);
    m_rows.clear();
    m_deleted.clear();
    m_rows.reserve(result.rows.size());
    // Each row starts as two equal copies; edits change only values, and original keeps what was
    // read for the OLD_ parameters.
    for (Row& r : result.rows)
        m_rows.push_back(Record{r, r, Record::Status::Unmodified});
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    Database& db = Database::get(m_databaseName);
    db.registerDataset(this);
    // Kept because setDatabaseName may change the name while the dataset is open, and close must
    // unregister from the same Database.
    m_registeredWith = &db;
    setState(State::Browse);
    if (afterOpen)
        afterOpen(*this);
    if (!m_rows.empty() && afterScroll)
        afterScroll(*this);
}

// A pending edit and all cached changes are dropped without being posted or sent. m_fields stays,
// so fieldIndex still answers for the last result until open replaces it.
void Query::close() {
    if (m_registeredWith) {
        m_registeredWith->unregisterDataset(this);
        m_registeredWith = nullptr;
    }
    if (!isOpen())
        return;
    m_rows.clear();
    m_deleted.clear();
    m_buffer.clear();
    m_current = -1;
    m_bof = m_eof = true;
    setState(State::Inactive);
    if (afterClose)
        afterClose(*this);
}

long long Query::execSql() {
    return run().rowsAffected;
}

const FieldInfo& Query::field(int index) const {
    if (index < 0 || index >= fieldCount())
        throw DbError::local(QStringLiteral("Field index %1 out of range").arg(index));
    return m_fields[index];
}

// Reported names come before server names. Two server columns id are reported as ID and ID_1, so
// "id" gives 0 and "id_1" gives 1.
int Query::fieldIndex(const QString& name) const {
    // Reported names are unique in any letter case (see nameFields): an exact
    // match is the one the comparison without case would find.
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[i].name == name)
            return i;
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[i].serverName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const FieldInfo& Query::field(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError::local(QStringLiteral("Field '%1' not found").arg(name));
    return m_fields[i];
}

Variant Query::value(int index) const {
    requireOpen();
    field(index);
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer[index];
    if (m_current < 0)
        return {};
    return m_rows[m_current].values[index];
}

Variant Query::valueAt(int row, int index) const {
    requireOpen();
    field(index);
    if (row < 0 || row >= recordCount())
        throw DbError::local(QStringLiteral("Row %1 out of range").arg(row));
    if (m_state == State::Edit && row == m_current)
        return m_buffer[index];
    return m_rows[row].values[index];
}

Variant Query::value(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError::local(QStringLiteral("Field '%1' not found").arg(name));
    return value(i);
}

void Query::requireOpen() const {
    if (!isOpen())
        throw DbError::local(QStringLiteral("Dataset is closed"));
}

void Query::setState(State s) {
    if (m_state == s)
        return;
    m_state = s;
    if (onStateChange)
        onStateChange(*this);
}

// Callers run this before they work out a row index, since post may add a row and move m_current.
// If beforePost throws, the move is abandoned and the edit stays pending.
void Query::postIfEditing() {
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void Query::scrolled() {
    if (afterScroll)
        afterScroll(*this);
}

void Query::first() {
    requireOpen();
    postIfEditing();
    m_current = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    scrolled();
}

void Query::last() {
    requireOpen();
    postIfEditing();
    m_current = static_cast<int>(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.empty();
    scrolled();
}

void Query::next() {
    requireOpen();
    postIfEditing();
    if (m_current + 1 < recordCount()) {
        ++m_current;
        m_bof = false;
        scrolled();
    } else {
        // Stepping past the end keeps the last row current and only raises m_eof, with no scroll
        // event. With 3 rows, next goes from 0 to 1 to 2 and the third call sets m_eof, so a loop
        // until eof sees each row once.
        m_eof = true;
    }
}

void Query::moveTo(int row) {
    requireOpen();
    postIfEditing();
    if (row < 0 || row >= recordCount())
        throw DbError::local(QStringLiteral("Row %1 out of range").arg(row));
    m_current = row;
    m_bof = m_eof = false;
    scrolled();
}

bool Query::locate(const QString& fieldName, const Variant& wanted) {
    const int index = fieldIndex(fieldName);
    if (index < 0)
        throw DbError::local(QStringLiteral("Field '%1' not found").arg(fieldName));
    for (int r = 0; r < recordCount(); ++r) {
        const Variant& v = m_rows[r].values[index];
        // Two numeric values match by value, so an integer 5 finds a float 5.0; other pairs must
        // have equal text.
        const bool same = v.isNumeric() && wanted.isNumeric() ? v.toDouble() == wanted.toDouble()
                                                              : v.toString() == wanted.toString();
        if (same && v.isNull() == wanted.isNull()) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

void Query::sortRows(int fieldIndex, bool descending) {
    requireOpen();
    postIfEditing();
    field(fieldIndex);
    auto less = [fieldIndex](const Record& a, const Record& b) {
        const Variant& x = a.values[fieldIndex];
        const Variant& y = b.values[fieldIndex];
        // Null sorts before any value and two nulls are equal, as stable_sort needs a strict
        // order.
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        auto ordinal = [](const Variant& v) { return v.isNumeric() || v.type() == Variant::Type::DateTime; };
        const bool byValue = ordinal(x) && ordinal(y);
        return byValue ? x.toDouble() < y.toDouble() : x.toString() < y.toString();
    };
    // Moving a Record out leaves the element at its address, so this pointer still identifies the
    // row while m_rows is being emptied.
    const Record* current = m_current >= 0 ? &m_rows[m_current] : nullptr;
    std::vector<int> order(m_rows.size());
    for (int i = 0; i < recordCount(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Swapping the arguments, rather than negating less, keeps equal rows in their order when
        // descending. It also puts nulls last there.
        return descending ? less(m_rows[b], m_rows[a]) : less(m_rows[a], m_rows[b]);
    });
    std::vector<Record> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order) {
        // With rows C, A, B and C current, order is 1, 2, 0; C is met when sorted holds 2 rows, so
        // m_current becomes 2.
        if (&m_rows[i] == current)
            m_current = static_cast<int>(sorted.size());
        sorted.push_back(std::move(m_rows[i]));
    }
    m_rows = std::move(sorted);
}

void Query::edit() {
    requireOpen();
    if (m_state != State::Browse)
        return;
    if (m_current < 0)
        throw DbError::local(QStringLiteral("No row to edit"));
    m_buffer = m_rows[m_current].values;
    setState(State::Edit);
}

void Query::append() {
    requireOpen();
    postIfEditing();
    m_buffer.assign(m_fields.size(), Variant());
    // Taken after the post above, which may have added a row. m_current does not move until post,
    // so cancel falls back to the row that was current before.
    m_insertAt = recordCount();
    setState(State::Insert);
    if (onNewRecord)
        onNewRecord(*this);
}

void Query::insert() {
    requireOpen();
    postIfEditing();
    m_buffer.assign(m_fields.size(), Variant());
    // With row 2 current the new row will take index 2 and push the old one to 3; an empty set
    // takes 0.
    m_insertAt = m_current < 0 ? 0 : m_current;
    setState(State::Insert);
    if (onNewRecord)
        onNewRecord(*this);
}

void Query::setValue(int index, const Variant& v) {
    field(index);
    if (m_state == State::Browse)
        edit();
    if (m_state != State::Edit && m_state != State::Insert)
        throw DbError::local(QStringLiteral("Dataset not in edit or insert mode"));
    m_buffer[index] = v;
}

void Query::setValue(const QString& name, const Variant& v) {
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError::local(QStringLiteral("Field '%1' not found").arg(name));
    setValue(i, v);
}

void Query::post() {
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    if (beforePost)
        beforePost(*this); // may throw to refuse the row; it then stays in editing
    if (m_state == State::Insert) {
        // original is only a row of default values here: an inserted row goes to runUpdate without
        // an original.
        Record rec{m_buffer, Row(m_buffer.size()), Record::Status::Inserted};
        m_rows.insert(m_rows.begin() + m_insertAt, std::move(rec));
        m_current = m_insertAt;
    } else {
        Record& rec = m_rows[m_current];
        rec.values = m_buffer;
        // A row still marked Inserted keeps that status, since the server has no such row to
        // modify and the insert carries the latest values.
        if (rec.status == Record::Status::Unmodified)
            rec.status = Record::Status::Modified;
    }
    m_buffer.clear();
    m_bof = m_eof = false;
    setState(State::Browse);
    if (afterPost)
        afterPost(*this);
}

void Query::cancel() {
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    m_buffer.clear();
    setState(State::Browse);
}

void Query::deleteRecord() {
    requireOpen();
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (m_current < 0)
        throw DbError::local(QStringLiteral("No row to delete"));
    Record rec = std::move(m_rows[m_current]);
    m_rows.erase(m_rows.begin() + m_current);
    // A row still marked Inserted has nothing to delete on the server and simply vanishes; the
    // others wait for applyUpdates.
    if (rec.status != Record::Status::Inserted)
        m_deleted.push_back(std::move(rec));
    // The row that followed becomes current. Deleting the last of three rows leaves two, so
    // m_current falls from 2 to 1; deleting the only row gives -1.
    if (m_current >= recordCount())
        m_current = recordCount() - 1;
    m_eof = m_rows.empty();
    if (afterDelete)
        afterDelete(*this);
    scrolled();
}

void Query::setUpdateSql(UpdateKind kind, const QStringList& lines) {
    m_updateSql[static_cast<int>(kind)] = lines;
}

bool Query::updatesPending() const {
    if (!m_deleted.empty())
        return true;
    for (const Record& r : m_rows)
        if (r.status != Record::Status::Unmodified)
            return true;
    return false;
}

long long Query::runUpdate(Database& db, const QStringList& sql, const Row& values, const Row* original) {
    const auto parsed = parsedSql(sql.join(QLatin1Char('\n')));
    if (parsed->onlyComments)
        return -1; // placeholders that only let the cache be edited
    std::vector<Param> params;
    for (const QString& name : parsed->names) {
        // OLD_ID drops its first 4 characters to name field ID and reads the row as it was
        // fetched, while ID alone reads the edited row. This lets a where clause find a row whose
        // key was edited.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        const int i = fieldIndex(fieldName);
        if (i < 0)
            throw DbError::local(QStringLiteral("Field '%1' not found").arg(fieldName));
        const Row& source = old && original ? *original : values;
        params.push_back(Param{name, paramTypeOf(m_fields[i].kind), source[i]});
    }
    return db.execute(parsed->utf8, params).rowsAffected;
}

void Query::sendUpdates() {
    Database& db = Database::get(m_databaseName);
    Transaction tx(db);
    // A row read once is changed or removed once; any other count means the
    // server's row is no longer the one the cache holds.
    auto once = [](long long affected) {
        // 1 passes, 0 and 2 throw, and the -1 of a statement that was not sent passes.
        if (affected >= 0 && affected != 1)
            throw DbError::rowChanged(affected);
    };
    // Deletes go first so that an inserted or modified row can take over a unique key that a
    // deleted row held.
    for (const Record& r : m_deleted)
        once(runUpdate(db, m_updateSql[static_cast<int>(UpdateKind::Delete)], r.original, &r.original));
    for (const Record& r : m_rows) {
        if (r.status == Record::Status::Modified)
            once(runUpdate(db, m_updateSql[static_cast<int>(UpdateKind::Modify)], r.values, &r.original));
        else if (r.status == Record::Status::Inserted)
            runUpdate(db, m_updateSql[static_cast<int>(UpdateKind::Insert)], r.values, nullptr);
    }
    tx.commit();
}

void Query::applyUpdates() {
    requireOpen();
    postIfEditing();
    if (!updatesPending())
        return;
    try {
        sendUpdates();
    } catch (const DbError& e) {
        // Other errors leave the cached changes and the rows in place, so they can be corrected
        // and applied again.
        if (!e.isRowChanged())
            throw;
        // The cache would apply the same stale change again: it shows what
        // the server holds instead.
        close();
        // tx was destroyed on leaving sendUpdates, so this reads outside it. The cached edits are
        // gone and the first row is current; if open itself fails, its error replaces the one
        // rethrown below.
        open();
        throw;
    }
}

void Query::commitUpdates() {
    m_deleted.clear();
    for (Record& r : m_rows) {
        // Without this the next OLD_ parameters would carry values from before the last update and
        // miss the server's row.
        r.original = r.values;
        r.status = Record::Status::Unmodified;
    }
}

} // namespace data
