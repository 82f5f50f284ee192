#pragma once

#include <QString>

#include <stdexcept>

namespace data {

// The one failure type of the data layer. Its text carries the SQLSTATE and
// the server's message ("SQLSTATE 23505: duplicate key ..."), which is what
// the server-side error catalogue matches its patterns against.
class DbError : public std::runtime_error {
public:
    DbError(const QString& sqlState, const QString& message, const QString& detail = {},
            bool connectionLost = false);

    // An error raised by the layer itself (no server involved).
    static DbError local(const QString& message);
    // A cached change whose statement found not exactly its one row: another
    // session changed or removed the row since it was read.
    static DbError rowChanged(long long rowsAffected);

    const QString& sqlState() const { return m_sqlState; }
    const QString& serverMessage() const { return m_message; }
    const QString& detail() const { return m_detail; }
    bool isConnectionLost() const { return m_connectionLost; }
    bool isRowChanged() const { return m_rowChanged; }
    QString text() const { return QString::fromUtf8(what()); }

    // Whether an error text, as this class composes it, tells of a session
    // the server or the network ended (SQLSTATE class 08, an operator's or a
    // crash's shutdown, or libpq's own words for a connection gone), so that
    // code holding only the text can tell the operator so.
    static bool tellsConnectionLost(const QString& text);
    // The server's (or libpq's) words of an error text, without the SQLSTATE.
    static QString serverText(const QString& text);

private:
    QString m_sqlState;
    QString m_message;
    QString m_detail;
    bool m_connectionLost;
    bool m_rowChanged = false;
};

} // namespace data
