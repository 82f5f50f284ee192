#include "data/DbError.h"

#include <QRegularExpression>

namespace data {

namespace {
std::string compose(const QString& sqlState, const QString& message, const QString& detail) {
    QString text = sqlState.isEmpty() ? message : QStringLiteral("SQLSTATE %1: %2").arg(sqlState, message);
    if (!detail.isEmpty())
        text += QStringLiteral("\nDETAIL: ") + detail;
    return text.toStdString();
}
const QRegularExpression kSqlStatePrefix(QStringLiteral("^SQLSTATE ([0-9A-Z]{5}): "));
} // namespace

DbError::DbError(const QString& sqlState, const QString& message, const QString& detail, bool connectionLost)
    : std::runtime_error(compose(sqlState, message, detail)), m_sqlState(sqlState), m_message(message),
      m_detail(detail), m_connectionLost(connectionLost) {}

bool DbError::tellsConnectionLost(const QString& text) {
    const QString state = kSqlStatePrefix.match(text).captured(1);
    if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
        state == QLatin1String("57P02") || state == QLatin1String("57P03"))
        return true;
    // libpq's own words when it finds the socket closed before any SQLSTATE
    // reached it.
    return text.contains(QLatin1String("server closed the connection unexpectedly")) ||
           text.contains(QLatin1String("no connection to the server"));
}

QString DbError::serverText(const QString& text) {
    return QString(text).remove(kSqlStatePrefix);
}

DbError DbError::local(const QString& message) {
    return DbError(QString(), message);
}

DbError DbError::rowChanged(long long rowsAffected) {
    DbError e = local(QStringLiteral("The row was changed by another session: the cached change affected "
                                     "%1 rows instead of 1")
                          .arg(rowsAffected));
    e.m_rowChanged = true;
    return e;
}

} // namespace data
