#include "data/Database.h"
#include "TestDatabase.h"
#include "data/DbError.h"
#include "data/Query.h"
#include "data/Transaction.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QTimeZone>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

using namespace data;

TEST(Database, RegistryFindsNamesWithoutRegardToCase) {
    Database db("Data_Base");
    EXPECT_EQ(Database::find("data_base"), &db);
    EXPECT_EQ(Database::find(" DATA_BASE "), &db);
    EXPECT_EQ(Database::find("other"), nullptr);
    EXPECT_THROW(Database::get("other"), DbError);
    Query q("other");
    q.setSql("SELECT 1");
    EXPECT_THROW(q.open(), DbError);
}

TEST(DbError, KindIsReadFromTheSqlState) {
    using K = DbError::Kind;
    const struct {
        const char* state;
        const char* message;
        K kind;
    } cases[] = {
        {"08006", "server closed the connection unexpectedly", K::ConnectionLost},
        {"08001", "could not connect", K::ConnectionLost},
        {"08P01", "protocol violation", K::ConnectionLost},
        {"57P01", "terminating connection due to administrator command", K::ConnectionLost},
        {"57P02", "terminating connection due to crash of another server process", K::ConnectionLost},
        {"57P03", "the database system is starting up", K::ConnectionLost},
        {"57P04", "database dropped", K::Other},
        {"", "server closed the connection unexpectedly", K::ConnectionLost},
        {"", "no connection to the server", K::ConnectionLost},
        {"55P03", "canceling statement due to lock timeout", K::LockTimeout},
        {"55000", "object not in prerequisite state", K::Other},
        {"23505", "duplicate key value violates unique constraint", K::UniqueViolation},
        {"23503", "violates foreign key constraint", K::Other},
        {"40001", "could not serialize access", K::Serialization},
        {"40P01", "deadlock detected", K::Serialization},
        {"22012", "division by zero", K::Other},
        {"", "Database 'x' not found", K::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.message);
        const DbError e(c.state, c.message);
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_EQ(e.isConnectionLost(), c.kind == K::ConnectionLost);
        EXPECT_EQ(DbError::tellsConnectionLost(e.text()), c.kind == K::ConnectionLost);
    }
    // A session the client found ended is lost whatever the server named.
    EXPECT_EQ(
        DbError("25P03", "terminating connection due to idle-in-transaction timeout", {}, {}, true).kind(),
        K::ConnectionLost);
}

TEST(Database, ParameterListIsNameValueLines) {
    Database db("params");
    db.setParams(QStringLiteral("LANGUAGE=3\r\nDEFAULT COMPANY=12\r\n"));
    EXPECT_EQ(db.params(), QStringList({"LANGUAGE=3", "DEFAULT COMPANY=12"}));
    EXPECT_EQ(db.param("default company"), "12");
    EXPECT_EQ(db.param("missing"), "");
}

TEST(Database, AdoptsAndReleasesAForeignConnectionWithoutClosingIt) {
    const ConnectionHandle host = ownedConnection(PQconnectdb(""));
    PGconn* conn = host.get();
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK);
    {
        Database db("data_base");
        bool afterConnectRan = false;
        db.setAfterConnect([&](Database&) { afterConnectRan = true; });
        db.adopt(conn);
        Query q;
        q.setSql("SELECT 41 + 1 AS v");
        q.open();
        EXPECT_EQ(q.value("V").toInt(), 42);
        EXPECT_FALSE(afterConnectRan); // adopting is no login of its own
        EXPECT_EQ(db.release(), conn);
        EXPECT_FALSE(db.isConnected());
        db.adopt(conn);
        // destroyed while adopted: the connection is not ours to close
    }
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
    EXPECT_EQ(PQresultStatus(ResultHandle(PQexec(conn, "SELECT 1")).get()), PGRES_TUPLES_OK);
}

// The error names the statement as sent, its values bound apart, so that it
// can be logged without them.
TEST(Database, AnErrorCarriesTheStatementWithoutItsValues) {
    auto db = testsupport::openPlainDatabase("data_base");
    Query q;
    q.setSql("SELECT 1 / 0, :senha::text AS s");
    q.setParam("senha", "s3nh4-Secreta!");
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState(), "22012");
        EXPECT_EQ(e.statement(), "SELECT 1 / 0, $1::text AS s");
        EXPECT_FALSE(e.text().contains("s3nh4")) << e.text().toStdString();
    }
}

TEST(Database, OwnLoginRunsTheAfterConnectHandlerAndFailsCleanly) {
    Database db("data_base");
    int runs = 0;
    db.setAfterConnect([&](Database& d) {
        ++runs;
        Query q(d.name());
        q.setSql("SELECT current_user AS u");
        q.open();
        EXPECT_EQ(q.text("U"), "operador");
    });
    db.open();
    EXPECT_EQ(runs, 1);
    db.close();

    db.setAfterConnect([](Database& d) {
        Query q(d.name());
        q.setSql("SELECT 1/0");
        q.open();
    });
    try {
        db.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState(), "22012");
    }
    EXPECT_FALSE(db.isConnected());

    Database bad("bad");
    bad.setParams(QStringList{"dbname=no_such_database"});
    try {
        bad.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isConnectionLost());
        EXPECT_TRUE(e.text().contains("no_such_database")) << e.text().toStdString();
    }
}

TEST(Database, ClosingDatasetsClosesEveryOpenQuery) {
    auto db = testsupport::openPlainDatabase("data_base");
    Query a, b;
    a.setSql("SELECT 1");
    b.setSql("SELECT 2");
    a.open();
    b.open();
    db->closeDatasets();
    EXPECT_FALSE(a.isOpen());
    EXPECT_FALSE(b.isOpen());
    b.open(); // and they can be reopened
    EXPECT_TRUE(b.isOpen());
}

TEST(Database, ClosingDatasetsLeavesThoseOfOtherThreadsAlone) {
    // A label job's statement objects belong to its worker thread, which may
    // be reading them while the GUI thread swaps the connection.
    auto db = testsupport::openPlainDatabase("data_base");
    Query mine;
    mine.setSql("SELECT 1");
    mine.open();
    std::promise<void> opened, closedHere;
    std::future<void> closedHereDone = closedHere.get_future();
    bool stillOpen = false;
    int value = 0;
    std::thread worker([&] {
        Query theirs;
        theirs.setSql("SELECT 7 AS v");
        theirs.open();
        opened.set_value();
        closedHereDone.wait();
        stillOpen = theirs.isOpen();
        value = stillOpen ? theirs.value("V").toInt() : 0;
    });
    opened.get_future().wait();
    db->closeDatasets();
    closedHere.set_value();
    worker.join();
    EXPECT_FALSE(mine.isOpen());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(value, 7);
}

namespace {
QByteArray hostSetting(PGconn* conn, const char* sql) {
    const ResultHandle r(PQexec(conn, sql));
    return PQresultStatus(r.get()) == PGRES_TUPLES_OK ? QByteArray(PQgetvalue(r.get(), 0, 0)) : "?";
}
} // namespace

// An adopted connection is the host's: its DateStyle stays whatever the host
// chose, and every date-time is read right in each of the server's forms.
TEST(Database, AnAdoptedConnectionReadsDateTimesInTheHostsDateStyleAndGivesItsSessionBack) {
    const ConnectionHandle host = ownedConnection(PQconnectdb(""));
    PGconn* conn = host.get();
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK);
    ASSERT_EQ(PQsetClientEncoding(conn, "LATIN1"), 0);
    const QDateTime instant(QDate(2024, 3, 5), QTime(7, 8, 9), QTimeZone::utc());
    const char* styles[] = {"ISO, MDY",      "SQL, DMY",      "SQL, MDY",
                            "Postgres, DMY", "Postgres, MDY", "German, DMY"};
    const char* zones[] = {"America/Sao_Paulo", "Asia/Kolkata"}; // shown as -03, and as IST
    {
        Database db("data_base");
        db.adopt(conn);
        for (const char* style : styles) {
            for (const char* zone : zones) {
                SCOPED_TRACE(std::string(style) + " " + zone);
                Query set;
                set.setSql(
                    "SELECT set_config('DateStyle', :style, false), set_config('TimeZone', :zone, false)");
                set.setParam("style", style);
                set.setParam("zone", zone);
                set.open();
                Query q;
                q.setSql(
                    "SELECT timestamp '2024-03-05 07:08:09.25' AS ts, pg_catalog.date '2024-03-15' AS d, "
                    "timestamptz '2024-03-05 07:08:09+00' AS tz, pg_catalog.date '0044-03-15 BC' AS bc");
                q.open();
                EXPECT_EQ(q.value("TS").toQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 250)));
                EXPECT_EQ(q.value("D").toQDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
                EXPECT_EQ(q.value("TZ").toQDateTime(), instant.toLocalTime());
                EXPECT_EQ(q.value("BC").toQDateTime().date(), QDate(-44, 3, 15));
            }
        }
        EXPECT_EQ(db.release(), conn);
    }
    EXPECT_EQ(hostSetting(conn, "SHOW DateStyle"), "German, DMY");
    EXPECT_EQ(hostSetting(conn, "SHOW client_encoding"), "LATIN1");
}

// A thread holding the statement lock (inside a Transaction, for one) may be
// swapping the connection: the answer waits for it.
TEST(Database, IsConnectedWaitsForTheThreadThatHoldsTheConnection) {
    const ConnectionHandle host = ownedConnection(PQconnectdb(""));
    PGconn* conn = host.get();
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK);
    Database db("data_base");
    db.adopt(conn);
    std::promise<void> held, asked;
    std::thread holder([&] {
        auto lock = db.lock();
        held.set_value();
        asked.get_future().wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // time enough to read it unlocked
        db.release();
    });
    held.get_future().wait();
    auto connected = std::async(std::launch::async, [&] { return db.isConnected(); });
    asked.set_value();
    holder.join();
    EXPECT_FALSE(connected.get());
}

// A statement given a lock limit gives up on a row another session holds
// with the server's lock timeout error. The limit is that statement's alone
// (or its transaction's), never the session's, and outside a transaction the
// statement still commits by itself, as any other does.
TEST(Database, ALockLimitEndsTheWaitForAHeldRowAndLeavesTheSessionAsItWas) {
    auto db = testsupport::openSuperuserDatabase(QStringLiteral("limite"));
    auto other = testsupport::openSuperuserDatabase(QStringLiteral("segura"));
    const QString table = QStringLiteral("public.limite_espera_%1").arg(::getpid());
    const auto run = [](const QString& name, const QString& sql, int lockTimeoutMs = 0) {
        Query q(name);
        q.setSql(sql);
        q.setLockTimeoutMs(lockTimeoutMs);
        return q.execSql();
    };
    const auto show = [](const QString& name, const QString& sql) {
        Query q(name);
        q.setSql(sql);
        q.open();
        return q.value(0).toString();
    };
    run(QStringLiteral("limite"), QStringLiteral("CREATE TABLE %1 (id int PRIMARY KEY, v int)").arg(table));
    run(QStringLiteral("limite"), QStringLiteral("INSERT INTO %1 VALUES (1, 0), (2, 0)").arg(table));
    const QString update = QStringLiteral("UPDATE %1 SET v = v + 1 WHERE id = ").arg(table);
    const auto failsWithLockTimeout = [&](const std::function<void()>& statement) {
        try {
            statement();
        } catch (const DbError& e) {
            return e.kind() == DbError::Kind::LockTimeout;
        }
        return false;
    };
    {
        Transaction held(*other);
        run(QStringLiteral("segura"), QStringLiteral("SELECT v FROM %1 WHERE id = 1 FOR UPDATE").arg(table));

        EXPECT_TRUE(failsWithLockTimeout([&] { run(QStringLiteral("limite"), update + "1", 100); }));
        EXPECT_EQ(run(QStringLiteral("limite"), update + "2", 100), 1);
        EXPECT_EQ(show(QStringLiteral("segura"), QStringLiteral("SELECT v FROM %1 WHERE id = 2").arg(table)),
                  "1")
            << "committed by itself";
        EXPECT_EQ(show(QStringLiteral("limite"), QStringLiteral("SHOW lock_timeout")), "0");

        {
            Transaction block(*db);
            run(QStringLiteral("limite"), update + "2", 100);
            EXPECT_TRUE(failsWithLockTimeout([&] { run(QStringLiteral("limite"), update + "1"); }))
                << "the limit holds for the rest of the transaction";
        }
        EXPECT_EQ(show(QStringLiteral("limite"), QStringLiteral("SHOW lock_timeout")), "0");
        EXPECT_EQ(show(QStringLiteral("segura"), QStringLiteral("SELECT v FROM %1 WHERE id = 2").arg(table)),
                  "1")
            << "rolled back with its transaction";
    }
    EXPECT_EQ(run(QStringLiteral("limite"), update + "1", 100), 1) << "the row once let go";

    // A session the server ended under a limited statement is a lost
    // connection, and the next statement opens it again.
    const QString pid = show(QStringLiteral("limite"), QStringLiteral("SELECT pg_backend_pid()"));
    run(QStringLiteral("segura"), QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
    bool lost = false;
    for (int i = 0; i < 50 && !lost; ++i) {
        try {
            run(QStringLiteral("limite"), update + "2", 100);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } catch (const DbError& e) {
            lost = e.isConnectionLost();
        }
    }
    EXPECT_TRUE(lost);
    EXPECT_EQ(run(QStringLiteral("limite"), update + "2", 100), 1);
    run(QStringLiteral("limite"), QStringLiteral("DROP TABLE %1").arg(table));
}
