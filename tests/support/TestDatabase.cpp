/*
 * Opens database connections for tests: with the application role enabled, without it, or as a
 * superuser. Each opener builds a Database under the caller's name, sets what differs before
 * open() and hands over ownership.
 */
#include "TestDatabase.h"

#include "data/Query.h"

#include <QFile>

#include <stdexcept>

namespace testsupport {

QString rolePassword() {
    QFile f(qEnvironmentVariable("TOREL_ROLE_PASSWORD_FILE"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("TOREL_ROLE_PASSWORD_FILE is not readable");
    // Trimmed so that a line break at the end of the file does not become part of the password.
    return QString::fromUtf8(f.readAll()).trimmed();
}

std::unique_ptr<data::Database> openOperatorDatabase(const QString& name) {
    auto db = std::make_unique<data::Database>(name);
    // Must be set before open() to take effect on this connection; the query reaches it by the
    // database's name.
    db->setAfterConnect([](data::Database& d) {
        data::Query q(d.name());
        q.setSql(QStringLiteral("SELECT torel.habilitar_papel('TOREL_USER', :senha)"));
        q.setParam(QStringLiteral("senha"), rolePassword());
        q.open();
    });
    db->open();
    return db;
}

std::unique_ptr<data::Database> openPlainDatabase(const QString& name) {
    auto db = std::make_unique<data::Database>(name);
    db->open();
    return db;
}

std::unique_ptr<data::Database> openSuperuserDatabase(const QString& name) {
    auto db = std::make_unique<data::Database>(name);
    db->setParams(
        QStringList{QStringLiteral("user=") + qEnvironmentVariable("PRELABEL_PGSUPERUSER", "postgres")});
    db->open();
    return db;
}

} // namespace testsupport
