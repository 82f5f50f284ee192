/*
 * Builds the data layer's exception and sorts failures into the kinds callers act on. The
 * constructor composes the what() text and settles the kind once, from the state and message. The
 * static helpers go the other way, taking the state back out of such a text, so the composed
 * prefix and the pattern that reads it must stay in step.
 */
#include "data/DbError.h"

#include <QRegularExpression>

namespace data {

namespace {
std::string compose(const QString& sqlState, const QString& message, const QString& detail) {
    // Without a state the message stands alone, with no prefix for kSqlStatePrefix to find.
    QString text = sqlState.isEmpty() ? message : QStringLiteral("SQLSTATE %1: %2").arg(sqlState, message);
    if (!detail.isEmpty())
        text += QStringLiteral("\nDETAIL: ") + detail;
    return text.toStdString();
}
const QRegularExpression kSqlStatePrefix(QStringLiteral("^SQLSTATE ([0-9A-Z]{5}): "));

// Class 08 is the connection's; 57P01-57P03 are the server shutting down or
// not yet accepting sessions.
bool statesConnectionLost(const QString& state) {
    return state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") ||
           state == QLatin1String("57P02") || state == QLatin1String("57P03");
}

// libpq's own words when it finds the socket closed before any SQLSTATE
// reached it.
bool saysConnectionLost(const QString& message) {
    return message.contains(QLatin1String("server closed the connection unexpectedly")) ||
           message.contains(QLatin1String("no connection to the server"));
}
} // namespace

DbError::DbError(const QString& sqlState, const QString& message, const QString& detail,
                 const QString& statement, bool sessionEnded)
    : std::runtime_error(compose(sqlState, message, detail)), m_sqlState(sqlState),
      m_kind(sessionEnded ? Kind::ConnectionLost : kindOf(sqlState, message)), m_detail(detail),
      m_statement(statement) {}

DbError::Kind DbError::kindOf(const QString& sqlState, const QString& message) {
    // Tested first because a loss may come with an empty state, when only the message tells of it.
    if (statesConnectionLost(sqlState) || saysConnectionLost(message))
        return Kind::ConnectionLost;
    if (sqlState == QLatin1String("55P03"))
        return Kind::LockTimeout;
    if (sqlState == QLatin1String("23505"))
        return Kind::UniqueViolation;
    // Serialization failure and deadlock share one kind: in both the server has given up the
    // transaction.
    if (sqlState == QLatin1String("40001") || sqlState == QLatin1String("40P01"))
        return Kind::Serialization;
    return Kind::Other;
}

bool DbError::tellsConnectionLost(const QString& text) {
    // Text without the prefix gives an empty capture, so the wording alone decides.
    return kindOf(kSqlStatePrefix.match(text).captured(1), text) == Kind::ConnectionLost;
}

QString DbError::serverText(const QString& text) {
    // remove edits in place, hence the copy. A DETAIL line stays in the result.
    return QString(text).remove(kSqlStatePrefix);
}

DbError DbError::local(const QString& message) {
    return DbError(QString(), message);
}

DbError DbError::rowChanged(long long rowsAffected) {
    DbError e = local(QStringLiteral("The row was changed by another session: the cached change affected "
                                     "%1 rows instead of 1")
                          .arg(rowsAffected));
    // The kind remains Other, so callers recognise this case only through isRowChanged.
    e.m_rowChanged = true;
    return e;
}

} // namespace data
