#include "PlainConnection.h"

#include <libpq-fe.h>

#include <stdexcept>
#include <string>

namespace bench {

PlainConnection::PlainConnection(const QString& conninfo)
    : m_conn(data::ownedConnection(PQconnectdb(conninfo.toUtf8().constData()))) {
    if (!m_conn || PQstatus(m_conn.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect: ") +
                                 (m_conn ? PQerrorMessage(m_conn.get()) : "out of memory"));
    PQsetClientEncoding(m_conn.get(), "UTF8");
    PQsetNoticeProcessor(
        m_conn.get(), [](void*, const char*) {}, nullptr);
}

data::ResultHandle PlainConnection::run(const QByteArray& sql,
                                        const std::vector<std::optional<QByteArray>>& params) {
    std::vector<const char*> values;
    for (const auto& p : params)
        values.push_back(p ? p->constData() : nullptr);
    data::ResultHandle r(PQexecParams(m_conn.get(), sql.constData(), static_cast<int>(values.size()), nullptr,
                                      values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string(PQerrorMessage(m_conn.get())) +
                                 " in: " + sql.left(200).toStdString());
    return r;
}

void PlainConnection::exec(const QByteArray& sql, const std::vector<std::optional<QByteArray>>& params) {
    run(sql, params);
}

QByteArray PlainConnection::value(const QByteArray& sql,
                                  const std::vector<std::optional<QByteArray>>& params) {
    const auto r = run(sql, params);
    return PQntuples(r.get()) > 0 ? QByteArray(PQgetvalue(r.get(), 0, 0)) : QByteArray();
}

void PlainConnection::openOperatorSession(const QString& rolePassword, int company) {
    exec("SELECT torel.habilitar_papel('TOREL_USER', $1)", {rolePassword.toUtf8()});
    exec("SELECT torel.set_nls_parameters()");
    exec("SELECT pkg_torel.set_empresa($1)", {QByteArray::number(company)});
}

} // namespace bench
