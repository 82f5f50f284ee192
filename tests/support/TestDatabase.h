#pragma once

#include "data/Database.h"

#include <QString>

#include <memory>

namespace testsupport {

// The application role's password of the private test cluster.
QString rolePassword();

// Opens a Database of the given name on the test cluster as the operator,
// with the application role enabled, as the module's own login would.
std::unique_ptr<data::Database> openOperatorDatabase(const QString& name = QStringLiteral("data_base"));

// Opens a Database as the operator without enabling the application role
// (enough for tests of the data layer on temporary tables).
std::unique_ptr<data::Database> openPlainDatabase(const QString& name);

// A superuser connection for test setup (terminating sessions, seeding rows).
std::unique_ptr<data::Database> openSuperuserDatabase(const QString& name);

} // namespace testsupport
