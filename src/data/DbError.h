#pragma once

#include <QString>

#include <stdexcept>

namespace data {

// The one failure type of the data layer. Its text carries the SQLSTATE and
// the server's message ("SQLSTATE 23505: duplicate key ..."), which is what
// the server-side error catalogue matches its patterns against. Failures
// libpq finds on its own side (a send that failed) carry no SQLSTATE, or the
// class 08 one when the connection is gone.
class DbError : public std::runtime_error {
public:
    // What callers act on, read once from the SQLSTATE.
    enum class Kind { ConnectionLost, LockTimeout, UniqueViolation, Serialization, Other };

    // The statement is the text sent, with $n in place of its values, so
    // that it may be logged without the values it bound. A session the
    // client found ended is a lost connection whatever the state says (a
    // server that ends an idle session names the timeout, not the loss).
    DbError(const QString& sqlState, const QString& message, const QString& detail = {},
            const QString& statement = {}, bool sessionEnded = false);

    // An error raised by the layer itself (no server involved).
    static DbError local(const QString& message);
    // A cached change whose statement found not exactly its one row: another
    // session changed or removed the row since it was read.
    static DbError rowChanged(long long rowsAffected);

    const QString& sqlState() const { return m_sqlState; }
    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }
    const QString& statement() const { return m_statement; }
    bool isConnectionLost() const { return m_kind == Kind::ConnectionLost; }
    bool isRowChanged() const { return m_rowChanged; }
    QString text() const { return QString::fromUtf8(what()); }

    // The kind of an SQLSTATE and the message that came with it: libpq's
    // own words for a connection gone tell it when no SQLSTATE reached it.
    static Kind kindOf(const QString& sqlState, const QString& message = {});
    // Whether an error text, as this class composes it, tells of a session
    // the server or the network ended, so that code holding only the text
    // can tell the operator so.
    static bool tellsConnectionLost(const QString& text);
    // The server's (or libpq's) words of an error text, without the SQLSTATE.
    static QString serverText(const QString& text);

private:
    QString m_sqlState;
    Kind m_kind;
    QString m_detail;
    QString m_statement;
    bool m_rowChanged = false;
};

} // namespace data
