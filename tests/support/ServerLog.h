#pragma once

// The test cluster's own log (the server's standard error, in the cluster's
// folder) read back: what statements a session really sent, and whether a
// text ever reached the log.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The server's log file of the test cluster.
QString serverLogFile();

// Lets the operator turn statement logging on for its own sessions
// (log_statement is a superuser's setting otherwise).
void allowStatementLogging();

// Turns log_statement = 'all' on for the session of a Database and reads the
// statements that session sends from then on, as the server logged them.
class ServerStatementLog {
public:
    explicit ServerStatementLog(const QString& databaseName);

    int backendPid() const { return m_pid; }

    // The statements the session has sent since the previous call (or since
    // the log was turned on), in order: the text of each simple query or
    // executed prepared statement, parameters as $n.
    QStringList take();

private:
    int m_pid = 0;
    qint64 m_offset = 0;
};

// Everything the server logged from `offset` on (all sessions).
QByteArray serverLogSince(qint64 offset);
// The log's current size: the offset of whatever is logged next.
qint64 serverLogSize();

} // namespace testsupport
