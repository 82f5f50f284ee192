#pragma once

#include "data/PgHandles.h"
#include "data/Types.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace data {

class Query;

// A named connection. Every statement of the module names its connection, and
// a process-wide registry finds it by name without regard to letter case.
// A Database either adopts a connection opened by someone else (and never
// closes it) or logs in by itself from its parameter list.
//
// One recursive mutex serialises statements: two threads never run statements
// on one connection at once. A Transaction holds it from BEGIN to the end.
//
// A connection the server has ended (its backend terminated, the server
// restarted) fails the statement that finds it so, as a lost connection. The
// next statement outside a transaction opens the session again with the same
// parameters (PQreset, also on an adopted connection, whose handle stays the
// host's) and runs the after-connect handler first, since the new session has
// neither the role nor the company of the old one. A statement inside a
// transaction never does: the statements before it went with the old session.
class Database {
public:
    explicit Database(const QString& name);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static Database* find(const QString& name);
    // Like find, but a missing name is a DbError.
    static Database& get(const QString& name);

    const QString& name() const { return m_name; }

    // Parameter list: "name=value" lines.
    QStringList params() const;
    void setParams(const QString& text);
    void setParams(const QStringList& lines);
    QString param(const QString& name) const;

    // Runs after each login of the Database's own (never after adopt).
    void setAfterConnect(std::function<void(Database&)> handler) { m_afterConnect = std::move(handler); }

    // Adopting switches the session's client encoding to UTF-8 when it is
    // another; releasing gives the host back its own.
    void adopt(pg_conn* conn);
    pg_conn* release();
    // Logs in with the libpq keywords of the parameter list (plus the
    // environment), then runs the after-connect handler; a failure of either
    // leaves the Database closed and is raised.
    void open();
    void close();
    bool isConnected() const;
    // The server has ended the session (a statement found it gone).
    bool sessionLost() const;
    bool ownsConnection() const { return m_conn && m_conn.get_deleter().owned; }

    // Closes every query of this Database that the calling thread opened (used
    // when the connection is swapped). Queries of other threads are left open:
    // they belong to label jobs that may be reading them at this moment, and
    // their rows are already fetched.
    void closeDatasets();

    ResultTable execute(const QString& text, const std::vector<Param>& params);
    // The same with the text already in UTF-8 (a parsed statement keeps it so).
    ResultTable execute(const QByteArray& utf8, const std::vector<Param>& params);
    // The same, waiting at most lockTimeoutMs for rows other sessions hold
    // (0: as long as the session's own setting says); the wait's end is the
    // server's lock timeout error (SQLSTATE 55P03). The limit is the
    // transaction's: inside a Transaction it holds until that ends; outside
    // one the statement runs in a short transaction of its own, which commits
    // it as auto-commit would, so the session's setting never changes.
    ResultTable execute(const QByteArray& utf8, const std::vector<Param>& params, int lockTimeoutMs);
    // Runs a statement without parameters (BEGIN, COMMIT...).
    void executeCommand(const QString& text);

    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(m_mutex); }

private:
    friend class Query;
    friend class Transaction;
    void registerDataset(Query* q);
    void unregisterDataset(Query* q);
    FieldKind kindOf(unsigned oid);
    std::vector<FieldInfo> resultFields(const pg_result* result, const QByteArray& sql);
    [[noreturn]] void raiseFromConnection(const QString& fallback, const QByteArray& sql);
    [[noreturn]] void raiseFromResult(const pg_result* result, const QByteArray& sql);
    void raiseIfFailed(const pg_result* result, const QByteArray& sql);
    struct Bound;
    ResultHandle send(const QByteArray& sql, const Bound& bound);
    ResultHandle sendWithLockTimeout(const QByteArray& sql, const Bound& bound, int lockTimeoutMs);
    ResultTable toTable(const pg_result* result, const QByteArray& sql);
    void restoreLostSession();

    QString m_name;
    QStringList m_params;
    std::function<void(Database&)> m_afterConnect;
    ConnectionHandle m_conn;
    bool m_inTransaction = false;
    bool m_sessionPending = false; // opened anew, its after-connect handler not yet run
    bool m_restoring = false;
    QByteArray m_hostEncoding; // the adopted session's own client encoding, when changed
    mutable std::recursive_mutex m_mutex;
    std::mutex m_datasetMutex;
    void closeDatasetsOf(const std::thread::id* thread);
    std::map<Query*, std::thread::id> m_datasets; // open query -> the thread that opened it
    QHash<unsigned, FieldKind> m_kindCache;
    // The fields last reported for each statement text, with the server's
    // column names they were made from.
    struct KnownFields {
        std::vector<QByteArray> serverNames;
        std::vector<FieldInfo> fields;
    };
    QHash<QByteArray, KnownFields> m_knownFields;
};

} // namespace data
