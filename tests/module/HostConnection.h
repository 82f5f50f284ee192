/*
 * Prepares, through libpq directly, the sessions that the module tests hand to DBSync, and counts
 * the parameter rows still in them afterwards.
 */
#pragma once

#include "TestDatabase.h"
#include "data/PgHandles.h"

#include <QList>
#include <QPair>
#include <QString>

#include <gtest/gtest.h>
#include <libpq-fe.h>

// A connection as the host hands it over: the role enabled, the session
// parameter rows written. The test owns it; the module only adopts it.
inline data::ConnectionHandle hostConnection(const QList<QPair<QString, QString>>& params,
                                             const char* conninfo = "") {
    data::ConnectionHandle handle = data::ownedConnection(PQconnectdb(conninfo));
    PGconn* c = handle.get();
    EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    // values is a copy that lives through the call, so the pointers gathered in v stay valid until
    // PQexecParams returns.
    auto exec = [&](const char* sql, std::vector<QByteArray> values) {
        std::vector<const char*> v;
        for (const QByteArray& b : values)
            v.push_back(b.constData());
        const data::ResultHandle r(
            PQexecParams(c, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0));
        EXPECT_TRUE(PQresultStatus(r.get()) == PGRES_TUPLES_OK || PQresultStatus(r.get()) == PGRES_COMMAND_OK)
            << PQresultErrorMessage(r.get());
    };
    exec("SELECT torel.habilitar_papel('TOREL_USER', $1)", {testsupport::rolePassword().toUtf8()});
    // Numbers the rows from 1 in the given order: LANGUAGE as the second parameter is stored as
    // *BDE*LANGUAGE with n_value 2.
    int order = 0;
    for (const auto& [name, value] : params)
        exec("INSERT INTO torel.torel_session (name, c_value, n_value) VALUES ($1, $2, $3::numeric)",
             {("*BDE*" + name).toUtf8(), value.toUtf8(), QByteArray::number(++order)});
    return handle;
}

// Gives -1 when the query fails, so that a failure cannot pass for an empty table.
inline int sessionRowCount(PGconn* c) {
    const data::ResultHandle r(PQexec(c, "SELECT count(*) FROM torel.torel_session"));
    return PQresultStatus(r.get()) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r.get(), 0, 0)) : -1;
}
