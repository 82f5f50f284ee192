/*
 * Checks the host's database session and its loading of the module library. A session is connected
 * by its constructor, then the role is enabled, the company selected and the session rows written,
 * and the rows are read back over that same connection. The library tests follow a failing dbSync
 * into the report callback and see unusable libraries refused with HostError.
 */
#include "HostSession.h"
#include "HostOptions.h"
#include "ModuleLibrary.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace host;

namespace {
// The handle owns the result. A failed query has zero tuples, so it gives an empty list, which the
// caller's size check turns into a failure.
QList<QStringList> sessionRows(pg_conn* c) {
    const data::ResultHandle r(
        PQexec(c, "SELECT name, c_value, n_value FROM torel.torel_session ORDER BY n_value"));
    QList<QStringList> rows;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        rows << QStringList{PQgetvalue(r.get(), i, 0), PQgetvalue(r.get(), i, 1), PQgetvalue(r.get(), i, 2)};
    return rows;
}
} // namespace

TEST(HostSession, WritesTheSessionRowsInOrderWithoutAPassword) {
    HostSession session("");
    session.enableRole(testsupport::rolePassword());
    session.selectCompany("2");
    HostOptions options;
    options.language = "3";
    options.company = "2";
    session.writeSessionRows(session.sessionParameters(options));

    const QList<QStringList> rows = sessionRows(session.connection());
    ASSERT_EQ(rows.size(), 5);
    QStringList names;
    for (int i = 0; i < rows.size(); ++i) {
        names << rows[i][0];
        // The rows come sorted by n_value, so this demands the numbers 1 to 5 without gaps or
        // repeats.
        EXPECT_EQ(rows[i][2], QString::number(i + 1));
        // Compared row by row, so the password may not turn up under any name.
        EXPECT_NE(rows[i][1], testsupport::rolePassword());
    }
    EXPECT_EQ(names, (QStringList{"*BDE*SERVER NAME", "*BDE*DATABASE NAME", "*BDE*USER NAME", "*BDE*LANGUAGE",
                                  "*BDE*DEFAULT COMPANY"}));
    EXPECT_EQ(rows[1][1], "torel");
    EXPECT_EQ(rows[2][1], "operador");
    EXPECT_EQ(rows[3][1], "3");
    EXPECT_EQ(rows[4][1], "2");
}

TEST(HostSession, FailuresAreClearAndKeepThePasswordOut) {
    EXPECT_THROW(HostSession("host=/nonexistent-socket-dir"), HostError);
    HostSession session("");
    EXPECT_THROW(session.enableRole(""), HostError);
    const QString wrong = "WRXHS5ZBTTGEAH3MXE2UQN7OTNDB9";
    // Caught by hand and not with EXPECT_THROW, because the message itself must be examined; FAIL
    // covers the case where nothing is thrown.
    try {
        session.enableRole(wrong);
        FAIL() << "role enabled with a wrong password";
    } catch (const HostError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.contains(QString::fromUtf8("Senha inválida"))) << e.what();
        EXPECT_FALSE(text.contains(wrong));
    }
}

TEST(ModuleLibrary, AFailureInsideDBSyncIsReportedAndTheHostGoesOn) {
    QStringList reports;
    // The callback appends to the local list by reference, so the list is declared before the
    // module and outlives it.
    ModuleLibrary module(PRELABEL_MODULE_FILE,
                         [&](const QString& step, const QString& error) { reports << step + ": " + error; });
    HostSession other("dbname=postgres"); // no session parameter table there
    EXPECT_FALSE(module.dbSync(other.connection()));
    // Fatal, since the next check reads the first report.
    ASSERT_EQ(reports.size(), 1);
    // 42P01 is PostgreSQL's code for an undefined table, which fits a database without the session
    // table.
    EXPECT_TRUE(reports[0].startsWith("DBSync: SQLSTATE 42P01")) << reports[0].toStdString();
    // The library can still be shut down after the failure, and doing so adds no second report.
    EXPECT_TRUE(module.libExit());
    EXPECT_EQ(reports.size(), 1);
}

TEST(ModuleLibrary, ALibraryWithoutTheExportsIsRefused) {
    EXPECT_THROW(ModuleLibrary("/nonexistent/libprelabel.so", {}), HostError);
    EXPECT_THROW(ModuleLibrary("libpq.so.5", {}), HostError); // loads, but exports none of the three
}
