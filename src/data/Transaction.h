#pragma once

#include <mutex>

namespace data {

class Database;

// Holds the connection's statement mutex from BEGIN to COMMIT or rollback, for
// statement groups that must be atomic. Rolls back when destroyed uncommitted
// (an exception leaving the group).
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    Database& m_db;
    std::unique_lock<std::recursive_mutex> m_lock;
    bool m_active = false;
};

} // namespace data
