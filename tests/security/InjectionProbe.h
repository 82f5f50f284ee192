#pragma once

// Watches what a session sends while hostile text is typed into the module,
// from both ends: the statements the data layer hands to libpq and the
// statements the server logged for that session. Each must be the other,
// with a sound shape (no second statement, comment or open quote outside the
// literals), reading only the relations the caller intends; the condition
// the server received is run again, read-only, to see which rows it selects.

#include "ServerLog.h"
#include "data/PgHandles.h"
#include "data/StatementLog.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <vector>

struct pg_conn;

namespace injection {

// The table every statement of the suite reads: each text of the hostile
// corpus as a row of its own (id 1..n in corpus order), a few ordinary rows
// and a row without a name. The operator owns it, so a second statement
// that got through could drop it or delete from it.
QString targetTable();
void ensureTargetTable();

// What may not change whatever was typed: the target table's rows and the
// relations of the ERP's schemas and of the target's.
QString databaseFingerprint();

struct Statement {
    QString logged;           // as the server logged it
    data::SentStatement sent; // as the data layer handed it to libpq
};

using Ids = QSet<long long>;
// A value bound for an expected-rows query; none is NULL.
using Value = std::optional<QString>;

class InjectionProbe {
public:
    explicit InjectionProbe(const QString& databaseName);
    ~InjectionProbe();
    InjectionProbe(const InjectionProbe&) = delete;
    InjectionProbe& operator=(const InjectionProbe&) = delete;

    // The statements sent and logged since the previous call. Records a
    // failure (labelled `what`) unless both ends agree one for one, each has
    // a sound shape and, when `relations` is not empty, reads no relation
    // outside it ("schema.name").
    std::vector<Statement> take(const QString& what, const QStringList& relations = {});

    // The first column of the rows `s` selects, as the server received it,
    // run again inside a read-only transaction.
    Ids rerun(const Statement& s);
    // The first column of the rows of an expected-rows query with $n values.
    Ids ids(const QString& sql, const std::vector<Value>& values);

    // Hostile inputs tried so far (the caller counts them).
    int tried = 0;

private:
    QStringList relationsOf(const Statement& s);
    struct Result;
    Result run(const QByteArray& sql, const data::SentStatement& params, bool readOnly);

    testsupport::ServerStatementLog m_log;
    data::ConnectionHandle m_checker;
    std::mutex m_mutex;
    std::vector<data::SentStatement> m_sent;
};

// One test's watch: the probe on a session while the test types, and
// afterwards the database as it was before, whatever was typed. finish()
// prints the hostile inputs tried and records them as the test's property
// "hostile_inputs".
class WatchedSession {
public:
    explicit WatchedSession(const QString& databaseName);
    InjectionProbe& probe() { return *m_probe; }
    void finish();

private:
    QString m_before;
    std::optional<InjectionProbe> m_probe;
};

// The hostile text as a column value can hold it (no NUL) and as the
// module's code trims it.
QString withoutNul(const QString& text);

} // namespace injection
