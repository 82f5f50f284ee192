#pragma once

#include "data/Variant.h"

#include <QImage>
#include <QString>
#include <QStringList>

// Short server look-ups and the host's parameter hand-over, shared by the
// windows and the label jobs. Each call uses a statement object of its own on
// the connection "Data_Base" (MarkLayoutUsed: on the database it is given);
// serialising threads on that connection is the caller's business.
namespace session {

// Reads the host's "*BDE*" rows of torel.torel_session in n_value order as
// "name=value" lines (each ended by CR LF, the marker removed from the name)
// and deletes them, so that each hand-over is read once.
QString ReadSessionParams();

// The server's current date-time, in days.
double ServerDateTime();

// The company selected for the session (0 when none is).
data::Variant CurrentCompany();

// The company's name in upper case, "<Todas>" for codes <= 0 (no query), the
// empty text for an unknown code.
QString CompanyName(double companyCode);

// The current company's logo; a null image when there is none or it cannot be
// read or decoded. Never throws.
QImage LoadCompanyLogo();

// The next value of a sequence named by the calling code (a fixed text, never
// operator input). Any failure raises "Sequence <name> não existe!".
double NextSequenceValue(const QString& sequenceName);

// The first column of the first row of
//   SELECT <column> FROM <table> WHERE <keyColumn> = :1 [AND (<condition>)]
// with the key bound as text; Null when there is no row. Table, column,
// key column and condition are fixed texts of the calling code: only the key
// value may come from the operator.
data::Variant LookupValue(const QString& table, const QString& column, const QString& keyColumn,
                          const QString& condition, const data::Variant& key);
// The statement LookupValue sends, as its lines. Table and key column must be
// plain (optionally schema-qualified) names.
QStringList LookupValueSql(const QString& table, const QString& column, const QString& keyColumn,
                           const QString& condition);

// Records on the server that a label layout was used, waiting at most
// lockTimeoutMs for the layout's row (0: as long as the session says).
void MarkLayoutUsed(const QString& databaseName, double layoutId, int lockTimeoutMs = 0);

} // namespace session
