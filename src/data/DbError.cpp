#include "data/DbError.h"

namespace data {

namespace {
std::string compose(const QString& sqlState, const QString& message, const QString& detail) {
    QString text = sqlState.isEmpty() ? message : QStringLiteral("SQLSTATE %1: %2").arg(sqlState, message);
    if (!detail.isEmpty())
        text += QStringLiteral("\nDETAIL: ") + detail;
    return text.toStdString();
}
} // namespace

DbError::DbError(const QString& sqlState, const QString& message, const QString& detail, bool connectionLost)
    : std::runtime_error(compose(sqlState, message, detail)), m_sqlState(sqlState), m_message(message),
      m_detail(detail), m_connectionLost(connectionLost) {}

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
