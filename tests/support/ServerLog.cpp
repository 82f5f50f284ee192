#include "ServerLog.h"

#include "TestDatabase.h"
#include "data/Query.h"
#include "data/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace testsupport {

QString serverLogFile() {
    return qEnvironmentVariable("PGHOST") + QStringLiteral("/server.log");
}

qint64 serverLogSize() {
    return QFileInfo(serverLogFile()).size();
}

QByteArray serverLogSince(qint64 offset) {
    QFile f(serverLogFile());
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the server log is not readable");
    f.seek(offset);
    return f.readAll();
}

void allowStatementLogging() {
    auto su = openSuperuserDatabase(QStringLiteral("log_grant"));
    // Test programs run side by side: one grant at a time.
    data::Transaction t(*su);
    data::Query q(QStringLiteral("log_grant"));
    q.setSql(QStringLiteral("SELECT pg_advisory_xact_lock(7140001)"));
    q.open();
    q.close();
    q.setSql(QStringLiteral("GRANT SET ON PARAMETER log_statement TO operador"));
    q.execSql();
    t.commit();
}

ServerStatementLog::ServerStatementLog(const QString& databaseName) {
    data::Query q(databaseName);
    q.setSql(QStringLiteral("SELECT pg_backend_pid()"));
    q.open();
    m_pid = q.value(0).toInt();
    q.close();
    m_offset = serverLogSize();
    q.setSql(QStringLiteral("SET log_statement = 'all'"));
    q.execSql();
    take(); // the SET itself
}

QStringList ServerStatementLog::take() {
    QByteArray bytes = serverLogSince(m_offset);
    // Every record is written whole; keep a line still being written for
    // the next call all the same.
    const qsizetype end = bytes.lastIndexOf('\n') + 1;
    bytes.truncate(end);
    m_offset += end;

    // A record starts with the prefix '%m [%p] ' and its level; the server
    // puts a tab after every line break inside a message.
    static const QRegularExpression head(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d(?:\.\d+)? \S+ \[(\d+)\] (\w+):  (.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    struct Record {
        int pid = 0;
        QString level;
        QString message;
    };
    QList<Record> records;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(QLatin1Char('\t')) && !records.isEmpty()) {
            records.last().message += QLatin1Char('\n') + text.mid(1);
            continue;
        }
        const auto m = head.match(text);
        if (m.hasMatch())
            records.append({m.captured(1).toInt(), m.captured(2), m.captured(3)});
    }
    QStringList statements;
    for (const Record& r : records) {
        if (r.pid != m_pid || r.level != QLatin1String("LOG"))
            continue;
        if (r.message.startsWith(QLatin1String("statement: ")))
            statements << r.message.mid(11);
        else if (r.message.startsWith(QLatin1String("execute ")))
            statements << r.message.mid(r.message.indexOf(QLatin1String(": ")) + 2);
    }
    return statements;
}

} // namespace testsupport
