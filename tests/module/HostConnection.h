#pragma once

#include "TestDatabase.h"

#include <QList>
#include <QPair>
#include <QString>

#include <gtest/gtest.h>
#include <libpq-fe.h>

// A connection as the host hands it over: the role enabled, the session
// parameter rows written.
inline PGconn* hostConnection(const QList<QPair<QString, QString>>& params, const char* conninfo = "") {
    PGconn* c = PQconnectdb(conninfo);
    EXPECT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    auto exec = [&](const char* sql, std::vector<QByteArray> values) {
        std::vector<const char*> v;
        for (const QByteArray& b : values)
            v.push_back(b.constData());
        PGresult* r = PQexecParams(c, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        EXPECT_TRUE(PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK)
            << PQresultErrorMessage(r);
        PQclear(r);
    };
    exec("SELECT torel.habilitar_papel('TOREL_USER', $1)", {testsupport::rolePassword().toUtf8()});
    int order = 0;
    for (const auto& [name, value] : params)
        exec("INSERT INTO torel.torel_session (name, c_value, n_value) VALUES ($1, $2, $3::numeric)",
             {("*BDE*" + name).toUtf8(), value.toUtf8(), QByteArray::number(++order)});
    return c;
}

inline int sessionRowCount(PGconn* c) {
    PGresult* r = PQexec(c, "SELECT count(*) FROM torel.torel_session");
    const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}
