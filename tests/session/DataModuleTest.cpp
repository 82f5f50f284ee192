/*
 * Logs in through the module's Database1 and then asks the server what the session looks like:
 * which company is selected, which date style is set and whether the role opens the tables. The
 * queries find the connection by the name data_base, so one must be open or adopted before the
 * helpers run. A login of the module's own sets all this up, while a connection adopted from a
 * host is used as it comes. The failed logins must leave Database1 disconnected.
 */
#include "session/TDataModule_Library.h"

#include "TestDatabase.h"
#include "data/DbError.h"
#include "data/PgHandles.h"
#include "data/Query.h"
#include "session/ModuleError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace session;

namespace {
// Puts an environment variable back when the test ends, also after a failed ASSERT. A variable
// that was unset is unset again, not left behind as an empty one. Only the pointer to the name is
// kept, so pass a literal.
class EnvGuard {
public:
    explicit EnvGuard(const char* name)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {}
    ~EnvGuard() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Gives -1 when the session has no company, a value that none of the expected companies has.
double currentCompany() {
    data::Query q("data_base");
    q.setSql("SELECT pkg_torel.get_empresa() e");
    q.open();
    return q.value(0).isNull() ? -1 : q.value(0).toDouble();
}

QString dateStyle() {
    data::Query q("data_base");
    q.setSql("SELECT current_setting('DateStyle')");
    q.open();
    return q.value(0).toString();
}
} // namespace

class DataModuleTest : public ::testing::Test {
protected:
    QTemporaryDir dir; // no localiser file in it
    // Must stay below dir, because its initialiser takes the path from dir and members are built
    // in order of declaration.
    TDataModule_Library dm{nullptr, dir.filePath("traducaodevexpress.ini")};
};

TEST_F(DataModuleTest, OwnLoginEnablesTheRoleAndSelectsTheDefaultCompany) {
    struct Case {
        QString params;
        double company;
    };
    // The number is read with blanks around it ignored, so "= 2 " gives 2. A missing, empty or
    // non-numeric value falls back to company 1.
    const Case cases[] = {
        {"DEFAULT COMPANY=12", 12},  {"DEFAULT COMPANY= 2 ", 2}, {"LANGUAGE=3", 1},
        {"DEFAULT COMPANY=doze", 1}, {"DEFAULT COMPANY=", 1},
    };
    // The same Database1 is opened and closed for each case, so the parameters have to take effect
    // at every login.
    for (const Case& c : cases) {
        dm.Database1.setParams(c.params);
        dm.Database1.open();
        EXPECT_TRUE(dm.Database1.ownsConnection());
        EXPECT_EQ(currentCompany(), c.company) << c.params.toStdString();
        EXPECT_EQ(dateStyle(), "ISO, DMY") << "national settings made";
        data::Query rows("data_base");
        rows.setSql("SELECT count(*) FROM torel_fis.empresa");
        rows.open();
        EXPECT_GT(rows.value(0).toInt(), 0) << "the role opens the tables";
        dm.Database1.close();
    }
}

TEST_F(DataModuleTest, AWrongRolePasswordFailsTheLoginWithoutShowingThePassword) {
    EnvGuard guard("TOREL_ROLE_PASSWORD");
    const QByteArray wrong = "WRXHS5ZBTTGEAH3MXE2UQN7OTNDB9";
    qputenv("TOREL_ROLE_PASSWORD", wrong);
    try {
        dm.Database1.open();
        FAIL() << "logged in with a wrong password";
    } catch (const data::DbError& e) {
        // 28P01 is PostgreSQL's code for an invalid password. The text must name the role but not
        // repeat the password tried.
        EXPECT_EQ(e.sqlState(), "28P01");
        EXPECT_TRUE(e.text().contains(QString::fromUtf8("Senha inválida para o papel TOREL_USER")));
        EXPECT_FALSE(e.text().contains(QString::fromLatin1(wrong)));
    }
    EXPECT_FALSE(dm.Database1.isConnected());
}

TEST_F(DataModuleTest, NoConfiguredRolePasswordIsAClearError) {
    EnvGuard a("TOREL_ROLE_PASSWORD"), b("TOREL_ROLE_PASSWORD_FILE"), c("PRELABEL_SETTINGS");
    qunsetenv("TOREL_ROLE_PASSWORD");
    qunsetenv("TOREL_ROLE_PASSWORD_FILE");
    // With both variables unset, the settings file could still supply a password, so the setting
    // points to a file that does not exist.
    qputenv("PRELABEL_SETTINGS", dir.filePath("none.ini").toUtf8());
    try {
        dm.Database1.open();
        FAIL() << "logged in without a password";
    } catch (const ModuleError& e) {
        EXPECT_TRUE(e.text().contains("TOREL_USER"));
    }
    EXPECT_FALSE(dm.Database1.isConnected());
}

TEST_F(DataModuleTest, AdoptingTheHostsConnectionNeitherEnablesTheRoleNorSelectsACompany) {
    // The empty connection string makes libpq use its PG* variables and defaults. The handle is
    // declared here so that it still owns the connection after release() hands the pointer back
    // below.
    const data::ConnectionHandle hostHandle = data::ownedConnection(PQconnectdb(""));
    PGconn* host = hostHandle.get();
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    dm.Database1.setParams(QStringLiteral("DEFAULT COMPANY=12"));
    dm.Database1.adopt(host);
    EXPECT_EQ(currentCompany(), -1);
    data::Query rows("data_base");
    rows.setSql("SELECT count(*) FROM torel_fis.empresa");
    rows.open();
    // The count itself succeeds without the role but sees no rows, unlike the first test, where
    // the same query finds some.
    EXPECT_EQ(rows.value(0).toInt(), 0) << "the host's session has no role enabled";
    rows.close();
    EXPECT_EQ(dm.Database1.release(), host);
}
