// The session connection when the server ends its backend: the statement that
// finds it gone fails as a lost connection, and the next one runs on a new
// session that has what the module's login gives it.
#include "FaultSupport.h"
#include "TestDatabase.h"

#include "data/DbError.h"
#include "data/PgHandles.h"
#include "data/Query.h"
#include "data/Transaction.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

using namespace faulttest;

namespace {

data::Variant valor(const QString& database, const QString& sql) {
    data::Query q(database);
    q.setSql(sql);
    q.open();
    return q.value(0);
}

void executa(const QString& database, const QString& sql) {
    data::Query q(database);
    q.setSql(sql);
    q.execSql();
}

void esperaPerdida(const QString& database) {
    try {
        valor(database, QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "the statement ran on an ended session";
    } catch (const data::DbError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.text().toStdString();
    }
}

} // namespace

TEST(SessionFault, TheHostsConnectionIsOpenedAgainOnItsOwnHandleWithTheModulesSession) {
    const data::ConnectionHandle hostHandle = data::ownedConnection(PQconnectdb(""));
    PGconn* host = hostHandle.get();
    ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
    const auto su = testsupport::openSuperuserDatabase(QStringLiteral("rel_su"));
    std::atomic<int> restored{0};
    {
        data::Database db(QStringLiteral("rel_host"));
        restoresAsTheModule(db, &restored);
        db.setParams(QStringList{QStringLiteral("DEFAULT COMPANY=1")});
        db.adopt(host);
        // The host's own login: the role enabled, no handler of the module.
        valor(QStringLiteral("rel_host"), QStringLiteral("SELECT torel.habilitar_papel('TOREL_USER', '%1')")
                                              .arg(testsupport::rolePassword()));
        const int before = backendPid(QStringLiteral("rel_host"));

        endBackend(QStringLiteral("rel_su"), before);
        esperaPerdida(QStringLiteral("rel_host"));
        EXPECT_EQ(restored, 0) << "the failed statement is not run again";

        EXPECT_NE(backendPid(QStringLiteral("rel_host")), before);
        EXPECT_EQ(restored, 1);
        EXPECT_EQ(valor(QStringLiteral("rel_host"), QStringLiteral("SELECT pkg_torel.get_empresa()")).toInt(),
                  1);
        EXPECT_GT(
            valor(QStringLiteral("rel_host"), QStringLiteral("SELECT count(*) FROM torel_pcp.linha_producao"))
                .toInt(),
            0)
            << "the role is enabled again";
        EXPECT_EQ(db.release(), host) << "the handle stays the host's";
    }
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
}

TEST(SessionFault, ASessionLostInsideATransactionIsOpenedAgainOnlyAfterIt) {
    const auto db = testsupport::openOperatorDatabase(QStringLiteral("rel_tx"));
    restoresAsTheModule(*db);
    const auto su = testsupport::openSuperuserDatabase(QStringLiteral("rel_su"));
    const int before = backendPid(QStringLiteral("rel_tx"));
    {
        data::Transaction t(*db);
        valor(QStringLiteral("rel_tx"), QStringLiteral("SELECT 1"));
        endBackend(QStringLiteral("rel_su"), before);
        esperaPerdida(QStringLiteral("rel_tx"));
        // What the transaction ran before went with the old session: the
        // rest of it must not run on a new one.
        esperaPerdida(QStringLiteral("rel_tx"));
    }
    EXPECT_NE(backendPid(QStringLiteral("rel_tx")), before);
}

TEST(SessionFault, AServerThatCannotBeReachedSaysSoAndTheSessionIsTriedAgainLater) {
    const auto su = testsupport::openSuperuserDatabase(QStringLiteral("rel_su"));
    // A login of the test's own, refused for a while as by a server that is
    // not back yet; the other tests' logins go on.
    executa(QStringLiteral("rel_su"), QStringLiteral("DROP ROLE IF EXISTS rel_caido"));
    executa(QStringLiteral("rel_su"), QStringLiteral("CREATE ROLE rel_caido LOGIN"));
    struct Remove {
        ~Remove() { executa(QStringLiteral("rel_su"), QStringLiteral("DROP ROLE IF EXISTS rel_caido")); }
    } remove;
    {
        data::Database db(QStringLiteral("rel_down"));
        db.setParams(QStringList{QStringLiteral("user=rel_caido")});
        db.open();
        const int before = backendPid(QStringLiteral("rel_down"));
        executa(QStringLiteral("rel_su"), QStringLiteral("ALTER ROLE rel_caido NOLOGIN"));
        endBackend(QStringLiteral("rel_su"), before);
        esperaPerdida(QStringLiteral("rel_down"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                valor(QStringLiteral("rel_down"), QStringLiteral("SELECT 1"));
                ADD_FAILURE() << "no error";
            } catch (const data::DbError& e) {
                EXPECT_TRUE(e.isConnectionLost());
                EXPECT_TRUE(e.text().startsWith(QStringLiteral(
                    "SQLSTATE 08006: The connection to the server was lost and could not be opened again: ")))
                    << e.text().toStdString();
            }
        }
        executa(QStringLiteral("rel_su"), QStringLiteral("ALTER ROLE rel_caido LOGIN"));
        EXPECT_NE(backendPid(QStringLiteral("rel_down")), before) << "back once the server takes the login";
    }
}
