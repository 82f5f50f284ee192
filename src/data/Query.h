#pragma once

#include "data/Listeners.h"
#include "data/SqlParams.h"
#include "data/Types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace data {

class Database;

// A statement object on a named connection: SQL as a list of lines, named
// parameters, the rows of the result held in memory with a current row, and
// cached updates (rows edited, inserted and deleted in memory, then applied
// through configured insert, update and delete statements).
class Query {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class UpdateKind { Modify, Insert, Delete };

    explicit Query(const QString& databaseName = QStringLiteral("data_base"));
    virtual ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const QString& databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }

    // --- SQL text (one entry may hold line breaks)
    const QStringList& sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(QStringList{text}); }
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    // --- parameters, in order of first appearance
    int paramCount() const { return static_cast<int>(m_params.size()); }
    QStringList paramNames() const;
    // Unknown names and positions raise DbError: nothing is half-bound.
    void setParam(const QString& name, const Variant& value, ParamType type = ParamType::Unknown);
    void setParam(int index, const Variant& value, ParamType type = ParamType::Unknown);
    const Param& param(const QString& name) const;
    const Param& param(int index) const;
    const std::vector<Param>& params() const { return m_params; }

    // --- running
    // How long the statement may wait for rows other sessions hold (0, the
    // default: as long as the session's setting says); see Database::execute.
    void setLockTimeoutMs(int ms) { m_lockTimeoutMs = ms; }
    int lockTimeoutMs() const { return m_lockTimeoutMs; }
    void open();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    // Runs a statement that returns no rows; gives the number of rows affected.
    long long execSql();

    // --- fields of the current row
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const std::vector<FieldInfo>& fields() const { return m_fields; }
    const FieldInfo& field(int index) const;
    int fieldIndex(const QString& name) const; // -1 when absent
    const FieldInfo& field(const QString& name) const;
    Variant value(int index) const;
    Variant value(const QString& name) const;
    QString text(const QString& name) const { return value(name).toString(); }
    // Any stored row's value without moving to it (a grid paints rows that are
    // not current); the row being edited shows its pending values.
    Variant valueAt(int row, int index) const;

    // --- navigation
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int recNo() const { return m_current; } // 0-based, -1 with no row
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void moveTo(int row);
    bool locate(const QString& fieldName, const Variant& value);
    // Reorders the rows held in memory by one field (nulls first, numbers and
    // dates by value, texts as text), keeping equal rows in their order and
    // the current row current; no statement is sent.
    void sortRows(int fieldIndex, bool descending);

    // --- editing, in memory (cached updates)
    State state() const { return m_state; }
    // Where the row being inserted will stand once posted; -1 when none is.
    int insertRow() const { return m_state == State::Insert ? m_insertAt : -1; }
    void edit();
    void append();
    void insert();
    void setValue(int index, const Variant& value);
    void setValue(const QString& name, const Variant& value);
    void post();
    void cancel();
    void deleteRecord();

    void setUpdateSql(UpdateKind kind, const QStringList& lines);
    bool updatesPending() const;
    // Sends the cached changes through the update statements, in one
    // transaction. An update or delete that does not affect exactly one row
    // (another session changed or removed it since it was read) undoes them
    // all, reopens the query with the rows the server now holds and raises
    // DbError::rowChanged: the change is not saved.
    void applyUpdates();
    // Forgets the change log: the rows as they are become the unmodified rows.
    void commitUpdates();

    // --- events, each followed by whoever adds a handler
    using Event = Listeners<Query&>;
    Event afterOpen, afterClose, afterScroll, beforePost, afterPost, afterDelete, onNewRecord, onStateChange;

private:
    struct Record {
        Row values;
        Row original;
        enum class Status { Unmodified, Modified, Inserted } status = Status::Unmodified;
    };

    void reparse();
    ResultTable run();
    void setState(State s);
    void requireOpen() const;
    void postIfEditing();
    void scrolled();
    // The rows the statement affected; -1 for a placeholder that is not sent.
    long long runUpdate(Database& db, const QStringList& sql, const Row& values, const Row* original);
    void sendUpdates();
    Param& paramRef(const QString& name);

    QString m_databaseName;
    QStringList m_sql;
    std::shared_ptr<const ParsedSql> m_parsed;
    std::vector<Param> m_params;
    std::vector<FieldInfo> m_fields;
    std::vector<Record> m_rows;
    std::vector<Record> m_deleted;
    Row m_buffer;
    int m_current = -1;
    int m_insertAt = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    QStringList m_updateSql[3];
    Database* m_registeredWith = nullptr;
    int m_lockTimeoutMs = 0;
};

} // namespace data
