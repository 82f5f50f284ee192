#include "data/Query.h"
#include "TestDatabase.h"
#include "data/DateTime.h"
#include "data/DbError.h"
#include "data/SqlParams.h"
#include "data/StatementLog.h"
#include "data/Transaction.h"

#include <gtest/gtest.h>

#include <thread>

using namespace data;

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override { db = testsupport::openPlainDatabase("data_base"); }
    void exec(const QString& sql) {
        Query q;
        q.setSql(sql);
        q.execSql();
    }
    std::unique_ptr<Database> db;
};

TEST_F(QueryTest, RoundTripsEveryKindOfValue) {
    exec("CREATE TEMP TABLE t (n numeric, i bigint, f double precision, s varchar(40), d timestamp(0), "
         "ms timestamp(3), b bytea, flag boolean)");
    const QDateTime beforeMidnight(QDate(2026, 12, 14), QTime(23, 59, 59));
    const QDateTime midnight(QDate(2026, 12, 15), QTime(0, 0));
    const QByteArray bytes("\x00\x01\xff\x7f", 4);
    Query ins;
    ins.setSql("INSERT INTO t VALUES (:n, :i, :f, :s, :d, :ms, :b, :flag)");
    ins.setParam("n", 1234.5);
    ins.setParam("i", int64_t{9007199254740993});
    ins.setParam("f", 0.1);
    ins.setParam("s", QString::fromUtf8("Ação — ç"));
    ins.setParam("d", Variant::fromDateTime(beforeMidnight));
    ins.setParam("ms", Variant::fromDateTime(midnight));
    ins.setParam("b", bytes);
    ins.setParam("flag", "true");
    EXPECT_EQ(ins.execSql(), 1);
    for (int i = 0; i < ins.paramCount(); ++i)
        ins.setParam(i, Variant());
    EXPECT_EQ(ins.execSql(), 1);

    Query q;
    q.setSql("SELECT * FROM t ORDER BY n NULLS LAST");
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field("N").kind, FieldKind::Float);
    EXPECT_EQ(q.field("I").kind, FieldKind::Integer);
    EXPECT_EQ(q.field("D").kind, FieldKind::DateTime);
    EXPECT_EQ(q.field("S").kind, FieldKind::Text);
    EXPECT_EQ(q.field("B").kind, FieldKind::Blob);
    EXPECT_EQ(q.value("n").toDouble(), 1234.5);
    EXPECT_EQ(q.value("i").toInt64(), 9007199254740993);
    EXPECT_EQ(q.value("f").toDouble(), 0.1);
    EXPECT_EQ(q.value("s").toString(), QString::fromUtf8("Ação — ç"));
    EXPECT_EQ(q.value("d").toQDateTime(), beforeMidnight);
    EXPECT_EQ(q.value("ms").toQDateTime(), midnight);
    EXPECT_EQ(q.value("b").toBytes(), bytes);
    EXPECT_EQ(q.value("flag").toInt(), 1);
    q.next();
    for (int c = 0; c < q.fieldCount(); ++c)
        EXPECT_TRUE(q.value(c).isNull()) << q.field(c).name.toStdString();
}

// On the ERP's server an empty text is NULL, and its statements rely on it.
TEST_F(QueryTest, AnEmptyTextIsBoundAsNullWhateverItsType) {
    exec("CREATE TEMP TABLE caixa (numero varchar(20), peso numeric)");
    exec("INSERT INTO caixa VALUES ('', 1), ('7', 2), (' ', 3)");
    struct Case {
        const char* name;
        Variant value;
        ParamType type;
        bool isNull;
    };
    const Case cases[] = {
        {"empty text", Variant(QStringLiteral("")), ParamType::String, true},
        {"null text", Variant(QString()), ParamType::String, true},
        {"empty text, untyped", Variant(QStringLiteral("")), ParamType::Unknown, true},
        {"empty text as a number", Variant(QStringLiteral("")), ParamType::Float, true},
        {"empty text as a date", Variant(QStringLiteral("")), ParamType::DateTime, true},
        {"a blank is a text", Variant(QStringLiteral(" ")), ParamType::String, false},
        {"a zero is a number", Variant(0.0), ParamType::Float, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Query q;
        q.setSql("SELECT cast(:v AS text) IS NULL AS nulo");
        q.setParam("v", c.value, c.type);
        q.open();
        EXPECT_EQ(q.value("NULO").toBool(), c.isNull);
    }
    Query boxes;
    boxes.setSql("SELECT count(*) FROM caixa WHERE numero = :numero_caixa");
    boxes.setParam("numero_caixa", QStringLiteral(""), ParamType::String);
    boxes.open();
    EXPECT_EQ(boxes.value(0).toInt(), 0) << "the box numbered '' is not found";
    Query ins;
    ins.setSql("INSERT INTO caixa VALUES (:numero, :peso)");
    ins.setParam("numero", QStringLiteral(""));
    ins.setParam("peso", 9.0);
    ins.execSql();
    Query q;
    q.setSql("SELECT numero FROM caixa WHERE peso = 9");
    q.open();
    EXPECT_TRUE(q.value(0).isNull()) << "an optional column stores NULL";
}

TEST_F(QueryTest, AFractionRoundingUpToMidnightGivesTheNextDay) {
    Query q;
    q.setSql("SELECT timestamp '2026-12-14 23:59:59.9996' AS t");
    q.open();
    EXPECT_EQ(q.value("T").toQDateTime(), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
}

TEST_F(QueryTest, NumbersCompareWithNumericColumnsExactly) {
    // A double bound to a numeric column must not pick up binary noise.
    exec("CREATE TEMP TABLE money (v numeric(12,2))");
    Query ins;
    ins.setSql("INSERT INTO money VALUES (:v)");
    ins.setParam("v", 0.1 + 0.2);
    ins.execSql();
    Query q;
    q.setSql("SELECT count(*) c FROM money WHERE v = :v");
    q.setParam("v", 0.3);
    q.open();
    EXPECT_EQ(q.value("C").toInt(), 1);
    // and a number parameter divides like a number, not an integer
    Query div;
    div.setSql("SELECT :margem / 100 AS r FROM dual");
    div.setParam("margem", 10.0);
    div.open();
    EXPECT_DOUBLE_EQ(div.value("R").toDouble(), 0.1);
}

TEST_F(QueryTest, ReportsFieldNamesTheErpWay) {
    Query q;
    q.setSql("SELECT 1 AS abc, 2 AS \"MixedCase\", 3 AS abc, 4 AS abc, 5 AS \"ABC_1x\"");
    q.open();
    ASSERT_EQ(q.fieldCount(), 5);
    const QStringList expected{"ABC", "MixedCase", "ABC_1", "ABC_2", "ABC_1x"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(q.field(i).name, expected[i]);
    EXPECT_EQ(q.field(0).serverName, "abc");
    EXPECT_EQ(q.field(2).serverName, "abc");
    EXPECT_EQ(q.value("mixedcase").toInt(), 2);
    EXPECT_EQ(q.value("abc_2").toInt(), 4);
    EXPECT_THROW(q.value("nope"), DbError);
}

// The connection keeps the fields it named for a statement text; a table
// changed under the same text must still give the server's columns of now.
TEST_F(QueryTest, TheSameTextReportsTheColumnsOfTheTableAsItIsNow) {
    exec("CREATE TEMP TABLE mudavel (a numeric, b text)");
    exec("INSERT INTO mudavel VALUES (1, 'x')");
    const auto columns = [] {
        Query q;
        q.setSql("SELECT * FROM mudavel");
        q.open();
        std::vector<std::pair<QString, FieldKind>> out;
        for (int i = 0; i < q.fieldCount(); ++i)
            out.emplace_back(q.field(i).name, q.field(i).kind);
        return out;
    };
    using C = std::vector<std::pair<QString, FieldKind>>;
    EXPECT_EQ(columns(), (C{{"A", FieldKind::Float}, {"B", FieldKind::Text}}));
    EXPECT_EQ(columns(), (C{{"A", FieldKind::Float}, {"B", FieldKind::Text}}));
    exec("ALTER TABLE mudavel RENAME COLUMN a TO \"Novo\"");
    EXPECT_EQ(columns(), (C{{"Novo", FieldKind::Float}, {"B", FieldKind::Text}}));
    exec("ALTER TABLE mudavel ALTER COLUMN b TYPE timestamp USING now()");
    EXPECT_EQ(columns(), (C{{"Novo", FieldKind::Float}, {"B", FieldKind::DateTime}}));
    exec("ALTER TABLE mudavel ADD COLUMN b2 bigint");
    EXPECT_EQ(columns(),
              (C{{"Novo", FieldKind::Float}, {"B", FieldKind::DateTime}, {"B2", FieldKind::Integer}}));
}

TEST_F(QueryTest, BindsByNameAndPositionAndRefusesUnknownNames) {
    Query q;
    q.setSql({"SELECT :b::int + :a::int AS s,", "       :B::int AS again"});
    ASSERT_EQ(q.paramNames(), QStringList({"b", "a"}));
    q.setParam(0, 10);
    q.setParam("A", 5);
    q.open();
    EXPECT_EQ(q.value("S").toInt(), 15);
    EXPECT_EQ(q.value("AGAIN").toInt(), 10);
    EXPECT_THROW(q.setParam("c", 1), DbError);
    EXPECT_THROW(q.setParam(2, 1), DbError);
    Query bad;
    bad.setSql("SELECT :n::numeric");
    bad.setParam("n", "12x", ParamType::Float);
    EXPECT_THROW(bad.open(), DbError);
}

TEST_F(QueryTest, ServerRefusalCarriesSqlStateAndMessage) {
    Query q;
    q.setSql("SELECT * FROM no_such_table");
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState(), "42P01");
        EXPECT_TRUE(e.text().startsWith("SQLSTATE 42P01: relation \"no_such_table\" does not exist"))
            << e.text().toStdString();
        EXPECT_FALSE(e.isConnectionLost());
    }
    EXPECT_FALSE(q.isOpen());
}

TEST_F(QueryTest, NavigatesAndLocates) {
    Query q;
    q.setSql("SELECT g AS n FROM generate_series(1, 3) g");
    int scrolls = 0;
    q.afterScroll.add([&](Query&) { ++scrolls; });
    q.open();
    EXPECT_EQ(scrolls, 1);
    EXPECT_TRUE(q.bof());
    q.next();
    q.next();
    EXPECT_EQ(q.value("N").toInt(), 3);
    EXPECT_FALSE(q.eof());
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.locate("n", 2));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.locate("n", 9));
}

// Two parties follow one event: the later one does not displace the earlier,
// and each can leave without taking the other along.
TEST_F(QueryTest, EventHandlersAreAddedInOrderAndRemovedOneByOne) {
    Query q;
    q.setSql("SELECT g AS n FROM generate_series(1, 3) g");
    QStringList calls;
    const auto first = q.afterScroll.add([&](Query& r) { calls << "first " + r.value("N").toString(); });
    q.afterScroll.add([&](Query& r) { calls << "second " + r.value("N").toString(); });
    q.open();
    q.afterScroll.remove(first);
    q.next();
    EXPECT_EQ(calls, (QStringList{"first 1", "second 1", "second 2"}));
}

TEST_F(QueryTest, AppliesCachedUpdatesThroughItsStatements) {
    exec("CREATE TEMP TABLE pecas (id numeric PRIMARY KEY, qtd numeric)");
    exec("INSERT INTO pecas VALUES (1, 10), (2, 20), (3, 30)");
    Query q;
    q.setSql("SELECT id, qtd FROM pecas ORDER BY id");
    q.setUpdateSql(Query::UpdateKind::Insert, {"INSERT INTO pecas (id, qtd) VALUES (:id, :qtd)"});
    q.setUpdateSql(Query::UpdateKind::Modify, {"UPDATE pecas SET id = :id, qtd = :qtd WHERE id = :OLD_id"});
    q.setUpdateSql(Query::UpdateKind::Delete, {"DELETE FROM pecas WHERE id = :OLD_id"});
    q.open();
    q.edit();
    q.setValue("ID", 11); // the key itself changes: the old one finds the row
    q.setValue("QTD", 15);
    q.post();
    q.next();
    q.deleteRecord();
    q.append();
    q.setValue("id", 4);
    q.setValue("qtd", 40);
    q.post();
    EXPECT_TRUE(q.updatesPending());
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());

    Query check;
    check.setSql("SELECT string_agg(id || ':' || qtd, ',' ORDER BY id) AS r FROM pecas");
    check.open();
    EXPECT_EQ(check.value("R").toString(), "3:30,4:40,11:15");
}

TEST_F(QueryTest, CommentOnlyUpdateStatementsKeepChangesInMemory) {
    Query q;
    q.setSql(
        {"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo", "    from dual", "where 1 = 0"});
    q.setUpdateSql(Query::UpdateKind::Insert, {"/* inserido para permitir inserir */"});
    q.open();
    EXPECT_TRUE(q.isEmpty());
    q.append();
    q.setValue("CONECTOR", "E");
    q.post();
    q.applyUpdates(); // nothing reaches the server
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.value("conector").toString(), "E");
}

TEST_F(QueryTest, FailedApplyLeavesTheServerAndTheCacheAsTheyWere) {
    exec("CREATE TEMP TABLE u (id numeric PRIMARY KEY)");
    exec("INSERT INTO u VALUES (1)");
    Query q;
    q.setSql("SELECT id FROM u");
    q.setUpdateSql(Query::UpdateKind::Insert, {"INSERT INTO u VALUES (:id)"});
    q.open();
    q.append();
    q.setValue("ID", 2);
    q.post();
    q.append();
    q.setValue("ID", 1); // duplicate key: the whole apply fails
    q.post();
    EXPECT_THROW(q.applyUpdates(), DbError);
    EXPECT_TRUE(q.updatesPending());
    Query check;
    check.setSql("SELECT count(*) c FROM u");
    check.open();
    EXPECT_EQ(check.value("C").toInt(), 1);
}

// A cached change must find the very row it was read from: none (another
// session removed or replaced it) or several is refused, nothing of the apply
// stays, and the query shows the server's rows instead of the stale change.
TEST_F(QueryTest, AChangeThatDoesNotFindExactlyItsRowIsRefusedAndTheRowsReloaded) {
    exec("CREATE TEMP TABLE caixas (id numeric, qtd numeric)");
    struct Case {
        const char* name;
        const char* meanwhile; // what another session did after the read
        bool remove;           // delete the row rather than change it
    } const cases[] = {
        {"updated row replaced", "UPDATE caixas SET id = 9, qtd = 99 WHERE id = 1", false},
        {"deleted row removed", "DELETE FROM caixas WHERE id = 1", true},
        {"update matching two rows", "INSERT INTO caixas VALUES (1, 11)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM caixas");
        exec("INSERT INTO caixas VALUES (1, 10), (2, 20)");
        Query q;
        q.setSql("SELECT id, qtd FROM caixas ORDER BY id, qtd");
        q.setUpdateSql(Query::UpdateKind::Insert, {"INSERT INTO caixas VALUES (:id, :qtd)"});
        q.setUpdateSql(Query::UpdateKind::Modify, {"UPDATE caixas SET qtd = :qtd WHERE id = :OLD_id"});
        q.setUpdateSql(Query::UpdateKind::Delete, {"DELETE FROM caixas WHERE id = :OLD_id"});
        q.open();
        exec(c.meanwhile);
        q.append(); // sent before the failing change, undone with it
        q.setValue("ID", 3);
        q.setValue("QTD", 30);
        q.post();
        q.first();
        if (c.remove) {
            q.deleteRecord();
        } else {
            q.setValue("QTD", 15);
            q.post();
        }
        try {
            q.applyUpdates();
            FAIL() << "applied";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isRowChanged()) << e.text().toStdString();
        }
        Query server;
        server.setSql("SELECT string_agg(id || ':' || qtd, ',' ORDER BY id, qtd) AS r FROM caixas");
        server.open();
        const QString rows = server.value("R").toString();
        QStringList shown;
        for (q.first(); !q.eof(); q.next())
            shown << q.value("ID").toString() + ":" + q.value("QTD").toString();
        EXPECT_EQ(shown.join(','), rows) << "the query shows what the server holds";
        EXPECT_FALSE(q.updatesPending());
        EXPECT_FALSE(rows.contains("3:30")) << "the insert went back with the refused change";
        EXPECT_FALSE(rows.contains(":15"));
    }
}

TEST_F(QueryTest, TransactionRolledBackByAnError) {
    exec("CREATE TEMP TABLE tx (v numeric)");
    try {
        Transaction t(*db);
        exec("INSERT INTO tx VALUES (1)");
        exec("INSERT INTO tx VALUES ('x')");
        t.commit();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState(), "22P02");
    }
    Query check;
    check.setSql("SELECT count(*) c FROM tx");
    check.open();
    EXPECT_EQ(check.value("C").toInt(), 0);
}

TEST_F(QueryTest, TwoThreadsNeverInterleaveOnOneConnection) {
    exec("CREATE TEMP TABLE seq_log (n serial, who text, step int)");
    auto worker = [](const QString& who) {
        for (int i = 0; i < 40; ++i) {
            Transaction t(Database::get("data_base"));
            for (int step = 1; step <= 3; ++step) {
                Query q;
                q.setSql("INSERT INTO seq_log (who, step) VALUES (:who, :step)");
                q.setParam("who", who);
                q.setParam("step", step);
                q.execSql();
            }
            t.commit();
        }
    };
    std::thread a(worker, QStringLiteral("a")), b(worker, QStringLiteral("b"));
    a.join();
    b.join();
    Query q;
    q.setSql("SELECT who, step FROM seq_log ORDER BY n");
    q.open();
    ASSERT_EQ(q.recordCount(), 240);
    for (; !q.eof(); q.next()) {
        const QString who = q.text("WHO");
        EXPECT_EQ(q.value("STEP").toInt(), 1);
        q.next();
        EXPECT_EQ(q.text("WHO"), who);
        q.next();
        EXPECT_EQ(q.text("WHO"), who);
        EXPECT_EQ(q.value("STEP").toInt(), 3);
    }
}

TEST_F(QueryTest, LostConnectionIsRecognisable) {
    Query pid;
    pid.setSql("SELECT pg_backend_pid() AS pid");
    pid.open();
    auto super = testsupport::openSuperuserDatabase("super");
    Query kill("super");
    kill.setSql("SELECT pg_terminate_backend(:pid::int) AS ok");
    kill.setParam("pid", pid.value("PID"));
    kill.open();
    Query q;
    q.setSql("SELECT 1");
    try {
        // the server may need a moment to end the backend; each try is a real statement
        for (int i = 0; i < 50; ++i) {
            q.close();
            q.open();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "the connection survived";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ConnectionLost) << e.text().toStdString();
        EXPECT_FALSE(e.text().isEmpty());
        // libpq's own finding is no error of the server's
        EXPECT_NE(e.sqlState(), "XX000");
        EXPECT_FALSE(e.text().contains("XX000")) << e.text().toStdString();
        EXPECT_EQ(e.statement(), "SELECT 1");
    }
}

// What the benchmark reads: every statement counted for the process and its
// thread, seen by the observer with its values as sent, and each text parsed
// once however many queries send it.
TEST_F(QueryTest, StatementsAreCountedObservedAndParsedOncePerText) {
    std::vector<SentStatement> seen;
    setStatementObserver([&](const SentStatement& s) { seen.push_back(s); });
    const auto process = statementsSent();
    const auto thread = statementsSentByThisThread();
    const QString text = QStringLiteral("SELECT :a::text || :b::text AS v /* ':c' */");
    for (const char* b : {"x", ""}) {
        Query q;
        q.setSql(text);
        q.setParam("a", "1");
        q.setParam("b", QString::fromUtf8(b));
        q.open();
    }
    std::uint64_t otherThread = 0;
    std::thread([&] {
        Query q;
        q.setSql(text);
        q.setParam("a", "2");
        q.open();
        otherThread = statementsSentByThisThread();
    }).join();
    setStatementObserver({});

    EXPECT_EQ(statementsSent() - process, 3u);
    EXPECT_EQ(statementsSentByThisThread() - thread, 2u);
    EXPECT_EQ(otherThread, 1u);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "SELECT $1::text || $2::text AS v /* ':c' */");
    ASSERT_EQ(seen[0].values.size(), 2u);
    EXPECT_EQ(seen[0].values[0], QByteArray("1"));
    EXPECT_EQ(seen[0].values[1], QByteArray("x"));
    EXPECT_FALSE(seen[1].values[1].has_value()) << "an empty text is sent as NULL";
    EXPECT_EQ(parsedSql(text).get(), parsedSql(QString(text)).get()) << "one parse per text";
    EXPECT_NE(parsedSql(text).get(), parsedSql(text + QLatin1Char(' ')).get());
}
