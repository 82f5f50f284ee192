#include "BenchServer.h"

#include <QFile>
#include <QProcess>

#include <libpq-fe.h>

#include <stdexcept>

namespace bench {

namespace {
// A conninfo value in single quotes, as libpq reads it.
QString quoted(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString withDatabase(const QString& conninfo, const QString& database) {
    // A later keyword wins over an earlier one.
    return database.isEmpty() ? conninfo : conninfo + QStringLiteral(" dbname=") + quoted(database);
}

QString databaseOf(const QString& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        const QString message = error ? QString::fromUtf8(error) : QStringLiteral("out of memory");
        PQfreemem(error);
        throw std::runtime_error(("bad conninfo: " + message).toStdString());
    }
    QString database;
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (qstrcmp(o->keyword, "dbname") == 0 && o->val)
            database = QString::fromUtf8(o->val);
    PQconninfoFree(options);
    return database.isEmpty() ? qEnvironmentVariable("PGDATABASE") : database;
}

void runScript(const QString& script, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("bash"), QStringList{script} + args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(("failed: bash " + script + " " + args.join(' ')).toStdString());
}
} // namespace

std::unique_ptr<BenchServer> BenchServer::startPrivate(const QString& sourceDir, const QString& dir) {
    runScript(sourceDir + QStringLiteral("/scripts/pg.sh"), {QStringLiteral("start"), dir});
    std::unique_ptr<BenchServer> s(new BenchServer);
    s->m_sourceDir = sourceDir;
    s->m_privateDir = dir;
    s->m_conninfo = QStringLiteral("host=%1 dbname=torel user=operador").arg(quoted(dir));
    s->m_adminConninfo = QStringLiteral("host=%1 dbname=torel user=postgres").arg(quoted(dir));
    s->m_database = QStringLiteral("torel");
    QFile password(dir + QStringLiteral("/role-password"));
    if (!password.open(QIODevice::ReadOnly))
        throw std::runtime_error("the cluster's role password cannot be read");
    s->m_rolePassword = QString::fromUtf8(password.readAll()).trimmed();
    return s;
}

std::unique_ptr<BenchServer> BenchServer::given(const QString& conninfo, const QString& adminConninfo,
                                                const QString& rolePassword) {
    std::unique_ptr<BenchServer> s(new BenchServer);
    s->m_conninfo = conninfo;
    s->m_adminConninfo = adminConninfo;
    s->m_rolePassword = rolePassword;
    s->m_database = databaseOf(conninfo);
    return s;
}

BenchServer::~BenchServer() {
    if (m_privateDir.isEmpty())
        return;
    try {
        runScript(m_sourceDir + QStringLiteral("/scripts/pg.sh"), {QStringLiteral("stop"), m_privateDir});
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

QString BenchServer::conninfo(const QString& database) const {
    return withDatabase(m_conninfo, database);
}

QString BenchServer::adminConninfo(const QString& database) const {
    return withDatabase(m_adminConninfo, database);
}

} // namespace bench
