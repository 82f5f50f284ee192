// The application role's password, from each place it can come from, must
// show up nowhere: not in the module's log output, an error text, a message
// box or the error window, the session parameter rows, the host program's
// output, nor the server's log with every statement logged.
#include "../framework/FormsTestSupport.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "ServerLog.h"
#include "TestDatabase.h"
#include "data/DbError.h"
#include "data/PgHandles.h"
#include "data/Query.h"
#include "messages/Dialogs.h"
#include "messages/TF_Erro.h"
#include "session/TDataModule_Library.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

// Environment variables changed for the test and put back afterwards.
class Env {
public:
    ~Env() {
        for (const auto& [name, old] : m_old)
            old ? qputenv(name.constData(), *old) : qunsetenv(name.constData());
    }
    void set(const char* name, const QByteArray& value) {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }

private:
    void remember(const char* name) {
        for (const auto& e : m_old)
            if (e.first == name)
                return;
        m_old.emplace_back(name,
                           qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_old;
};

// Every text the module logs through Qt.
QStringList g_logged;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_logged << text;
}

// The error window, showing nothing: what it would show is kept.
class InspectedErro : public messages::TF_Erro {
public:
    QStringList shown;

protected:
    void ShowErrorWindow() override { shown << Memo1->toPlainText() << technicalInformation(); }
};

QString randomSecret() {
    QString s = QStringLiteral("SEGREDO");
    for (int i = 0; i < 22; ++i)
        s += QChar('A' + QRandomGenerator::global()->bounded(26));
    return s;
}

void writeSecretFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    f.write(content);
}

struct HostRun {
    int exitCode = -1;
    QString output;
};

HostRun runHost(const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(ERP_HOST_FILE, {"--module", PRELABEL_MODULE_FILE, "--auto-close", "0"});
    EXPECT_TRUE(p.waitForFinished(60000)) << "erp-host did not end";
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError())};
}

} // namespace

TEST(Secrets, TheRolePasswordAppearsInNoLogMessageTableOrOutput) {
    testsupport::allowStatementLogging();
    const qint64 logStart = testsupport::serverLogSize();
    const QString real = testsupport::rolePassword();
    const QString realFile = qEnvironmentVariable("TOREL_ROLE_PASSWORD_FILE");
    const QString wrong = randomSecret();
    QTemporaryDir dir;
    Env env;
    // Every session of the module and of the host logs every statement.
    env.set("PGOPTIONS", "-c log_statement=all");

    struct Place {
        QString name;
        QString text;
    };
    QList<Place> places;
    formstest::RecordingDialogs dialogs;
    QtMessageHandler previous = qInstallMessageHandler(recordMessage);

    // A start-up that fails after the password was read, with the password
    // from each place the module reads it from.
    writeSecretFile(dir.filePath("senha"), wrong.toUtf8());
    writeSecretFile(dir.filePath("prelabel.ini"),
                    "[database]\nrolePasswordFile=" + dir.filePath("senha").toUtf8() + "\n");
    const std::function<void()> sources[] = {
        [&] { env.set("TOREL_ROLE_PASSWORD", wrong.toUtf8()); },
        [&] {
            env.unset("TOREL_ROLE_PASSWORD");
            env.set("TOREL_ROLE_PASSWORD_FILE", dir.filePath("senha").toUtf8());
        },
        [&] {
            env.unset("TOREL_ROLE_PASSWORD");
            env.unset("TOREL_ROLE_PASSWORD_FILE");
            env.set("PRELABEL_SETTINGS", dir.filePath("prelabel.ini").toUtf8());
        },
    };
    QStringList errorTexts;
    {
        session::TDataModule_Library dm(nullptr, QString(),
                                        [&](const QString& text) { dialogs.texts << text; });
        for (const auto& source : sources) {
            source();
            try {
                dm.Database1.open();
                ADD_FAILURE() << "the role was enabled with a wrong password";
            } catch (const data::DbError& e) {
                EXPECT_EQ(e.sqlState(), "28P01");
                errorTexts << e.text() << QString::fromUtf8(e.what());
            }
        }
        places.append({"error texts of the failed role enabling", errorTexts.join('\n')});

        // The error window shows that failure once the module runs.
        env.unset("PRELABEL_SETTINGS");
        env.set("TOREL_ROLE_PASSWORD", real.toUtf8());
        dm.Database1.open();
        InspectedErro erro;
        erro.Translate(nullptr, errorTexts.first());
        places.append({"error window", erro.shown.join('\n')});
        EXPECT_FALSE(erro.shown.isEmpty());
    }
    qInstallMessageHandler(previous);
    places.append({"module log output (qDebug/qWarning)", g_logged.join('\n')});
    places.append({"message boxes", dialogs.texts.join('\n')});

    // The host program: refused with a wrong password, then a whole run.
    QProcessEnvironment hostEnv = QProcessEnvironment::systemEnvironment();
    hostEnv.insert("TOREL_ROLE_PASSWORD", wrong);
    const HostRun refused = runHost(hostEnv);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.output.contains("TOREL_USER")) << refused.output.toStdString();
    places.append({"erp-host output, wrong password", refused.output});
    hostEnv.remove("TOREL_ROLE_PASSWORD");
    hostEnv.insert("TOREL_ROLE_PASSWORD_FILE", realFile);
    const HostRun ran = runHost(hostEnv);
    EXPECT_EQ(ran.exitCode, 0) << ran.output.toStdString();
    places.append({"erp-host output", ran.output});

    // The session parameter rows, as the host writes them for the module.
    {
        host::HostSession session("");
        session.enableRole(real);
        session.writeSessionRows(session.sessionParameters(host::HostOptions{}));
        const data::ResultHandle rows(PQexec(
            session.connection(), "SELECT count(*), string_agg(name || '=' || coalesce(c_value, ''), E'\\n')"
                                  "  FROM torel.torel_session"));
        const PGresult* r = rows.get();
        EXPECT_GT(QByteArray(PQgetvalue(r, 0, 0)).toInt(), 0) << "the host wrote its session rows";
        places.append({"torel.torel_session", QString::fromUtf8(PQgetvalue(r, 0, 1))});
    }

    auto su = testsupport::openSuperuserDatabase("segredo_su");
    data::Query rows("segredo_su");
    // The server logs bind values where that is allowed: a superuser's
    // session shows a value of its own...
    const QString canary = randomSecret();
    rows.setSql("SET log_statement = 'all'");
    rows.execSql();
    rows.setSql("SET log_parameter_max_length = -1");
    rows.execSql();
    rows.setSql("SELECT length(:valor)");
    rows.setParam("valor", canary);
    rows.open();
    const QString serverLog = QString::fromUtf8(testsupport::serverLogSince(logStart));
    EXPECT_TRUE(serverLog.contains(canary))
        << "the server logs no bind values: the check below proves nothing";
    // ... and logged every statement of the sessions above.
    EXPECT_GE(serverLog.count("habilitar_papel"), 5) << "statements of the sessions above are not in the log";
    places.append({"server log", serverLog});

    for (const Place& p : places) {
        EXPECT_FALSE(p.text.contains(wrong)) << "the wrong password shows in: " << p.name.toStdString();
        EXPECT_FALSE(p.text.contains(real)) << "the role password shows in: " << p.name.toStdString();
    }
}
