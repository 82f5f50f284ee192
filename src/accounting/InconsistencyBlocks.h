#pragma once

#include <QString>
#include <QStringList>

// What the module asks of the server's accounting package when a posting of
// the on-line accounting integration fails. Each call uses a statement of its
// own on the named connection; failures are raised.
namespace accounting {

// The inconsistencies recorded on the server: every column of the table plus
// DESCRICAO, the first 250 characters of the description, by date and kind.
QStringList inconsistenciaSql();

// The first block: records the inconsistencies of the failed posting where
// inconsistenciaSql reads them.
void gravaInconsistencia(const QString& databaseName);

// The second block: clears the package's inconsistencies and the recorded
// list, both or neither.
void zeraInconsistencia(const QString& databaseName);

} // namespace accounting
