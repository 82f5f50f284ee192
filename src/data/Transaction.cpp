#include "data/Transaction.h"

#include "data/Database.h"
#include "data/DbError.h"

namespace data {

Transaction::Transaction(Database& db) : m_db(db), m_lock(db.lock()) {
    if (m_db.m_inTransaction)
        throw DbError::local(QStringLiteral("A transaction is already open on '%1'").arg(m_db.name()));
    m_db.executeCommand(QStringLiteral("BEGIN"));
    m_db.m_inTransaction = true;
    m_active = true;
}

Transaction::~Transaction() {
    if (!m_active)
        return;
    try {
        rollback();
    } catch (...) {
        // The connection may be gone; there is nothing left to undo then.
    }
}

void Transaction::commit() {
    if (!m_active)
        return;
    m_active = false;
    m_db.m_inTransaction = false;
    m_db.executeCommand(QStringLiteral("COMMIT"));
}

void Transaction::rollback() {
    if (!m_active)
        return;
    m_active = false;
    m_db.m_inTransaction = false;
    // A session the server ended took the transaction with it; the next
    // statement opens a new one.
    if (m_db.sessionLost())
        return;
    m_db.executeCommand(QStringLiteral("ROLLBACK"));
}

} // namespace data
