#pragma once

#include "data/PgHandles.h"

#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

namespace host {

struct HostOptions;

class HostError : public std::runtime_error {
public:
    explicit HostError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

using SessionRow = QPair<QString, QString>; // parameter name, value

// The host's own database session, as the ERP's main program keeps it.
class HostSession {
public:
    // Connects with a libpq connection string (empty: the PG* environment).
    explicit HostSession(const QString& conninfo);
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    pg_conn* connection() const { return m_conn.get(); }

    // The main program works with the application role enabled; the module
    // adopts the session as it is and never enables it itself.
    void enableRole(const QString& password);
    void selectCompany(const QString& company);

    // The parameters handed to the module, in order. No password: the module
    // adopts the open connection and needs none.
    QList<SessionRow> sessionParameters(const HostOptions& options) const;
    // Writes them into torel.torel_session as "*BDE*<name>" rows, n_value the order.
    void writeSessionRows(const QList<SessionRow>& rows);

private:
    void exec(const char* sql, const QList<QByteArray>& params);
    data::ConnectionHandle m_conn;
};

} // namespace host
