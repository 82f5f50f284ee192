#include "HostSession.h"

#include "HostOptions.h"

#include <libpq-fe.h>

#include <vector>

namespace host {

HostSession::HostSession(const QString& conninfo)
    : m_conn(data::ownedConnection(PQconnectdb(conninfo.toUtf8().constData()))) {
    if (!m_conn || PQstatus(m_conn.get()) != CONNECTION_OK)
        throw HostError(QStringLiteral("could not connect to the database: ") +
                        (m_conn ? QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed()
                                : QStringLiteral("out of memory")));
    PQsetClientEncoding(m_conn.get(), "UTF8");
}

void HostSession::exec(const char* sql, const QList<QByteArray>& params) {
    std::vector<const char*> values;
    for (const QByteArray& p : params)
        values.push_back(p.constData());
    const data::ResultHandle r(PQexecParams(m_conn.get(), sql, static_cast<int>(values.size()), nullptr,
                                            values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(r.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return;
    const QString message = QString::fromUtf8(PQresultErrorMessage(r.get())).trimmed();
    throw HostError(message.isEmpty() ? QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed() : message);
}

void HostSession::enableRole(const QString& password) {
    if (password.isEmpty())
        throw HostError(
            QStringLiteral("no password of the role TOREL_USER is configured (TOREL_ROLE_PASSWORD, "
                           "TOREL_ROLE_PASSWORD_FILE or the module's settings)"));
    exec("SELECT torel.habilitar_papel('TOREL_USER', $1)", {password.toUtf8()});
}

void HostSession::selectCompany(const QString& company) {
    exec("SELECT pkg_torel.set_empresa($1::numeric)", {company.toUtf8()});
}

QList<SessionRow> HostSession::sessionParameters(const HostOptions& options) const {
    return {
        {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQhost(m_conn.get()))},
        {QStringLiteral("DATABASE NAME"), QString::fromUtf8(PQdb(m_conn.get()))},
        {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(m_conn.get()))},
        {QStringLiteral("LANGUAGE"), options.language},
        {QStringLiteral("DEFAULT COMPANY"), options.company},
    };
}

void HostSession::writeSessionRows(const QList<SessionRow>& rows) {
    int order = 0;
    for (const SessionRow& row : rows) {
        ++order;
        exec(
            "INSERT INTO torel.torel_session (name, c_value, n_value) VALUES ($1, $2, $3::numeric)",
            {(QStringLiteral("*BDE*") + row.first).toUtf8(), row.second.toUtf8(), QByteArray::number(order)});
    }
}

} // namespace host
