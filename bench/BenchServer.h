#pragma once

// The PostgreSQL server the benchmark runs against: a private cluster it
// starts with the project's scripts/pg.sh (and stops at the end), or one it is
// given.

#include <QString>

#include <memory>

namespace bench {

class BenchServer {
public:
    // A private cluster in dir, loaded with the ERP stand-in.
    static std::unique_ptr<BenchServer> startPrivate(const QString& sourceDir, const QString& dir);
    // A running server: the operator's conninfo (the database holding the
    // ERP stand-in), a superuser's, and the application role's password.
    static std::unique_ptr<BenchServer> given(const QString& conninfo, const QString& adminConninfo,
                                              const QString& rolePassword);
    ~BenchServer();
    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;

    // Conninfo strings; a database name given replaces the server's.
    QString conninfo(const QString& database = {}) const;
    QString adminConninfo(const QString& database = {}) const;
    const QString& rolePassword() const { return m_rolePassword; }
    const QString& database() const { return m_database; }

private:
    BenchServer() = default;

    QString m_sourceDir;
    QString m_privateDir; // empty for a given server
    QString m_conninfo;
    QString m_adminConninfo;
    QString m_rolePassword;
    QString m_database;
};

} // namespace bench
