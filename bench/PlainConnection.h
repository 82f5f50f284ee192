#pragma once

// A connection through plain libpq: the floor the module's data layer is
// measured against, and the benchmark's own setup statements. The server's
// notices (a COMMIT replayed without its BEGIN) are not printed.

#include "data/PgHandles.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace bench {

class PlainConnection {
public:
    // Raises std::runtime_error when the login fails.
    explicit PlainConnection(const QString& conninfo);
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;

    // Runs a statement with text parameters ($1...); raises on failure.
    void exec(const QByteArray& sql, const std::vector<std::optional<QByteArray>>& params = {});
    // The first column of the first row, as text.
    QByteArray value(const QByteArray& sql, const std::vector<std::optional<QByteArray>>& params = {});
    // The session the module's own login leaves: the application role
    // enabled, the national settings and the company selected.
    void openOperatorSession(const QString& rolePassword, int company);

    pg_conn* handle() const { return m_conn.get(); }

private:
    data::ResultHandle run(const QByteArray& sql, const std::vector<std::optional<QByteArray>>& params);

    data::ConnectionHandle m_conn;
};

} // namespace bench
