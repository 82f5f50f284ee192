#pragma once

#include "data/Types.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace data {
class Query;
}

// Criterion rows (connector / field / operator / values) and the WHERE lines
// they become. No window is involved: the criteria dialog, the search dialogs
// and the command-line tools share these.
namespace framework::criteria {

// The texts stored in a row's columns.
inline const QString kAnd = QStringLiteral("E");
inline const QString kOr = QStringLiteral("OU");
inline const QString kBetween = QStringLiteral("ENTRE");
inline const QString kIsNull = QStringLiteral("NULO");
inline const QString kEqual = QStringLiteral("IGUAL");

// The twelve operator names in the order the operator picks them from.
const QStringList& operatorNames();

struct Criterion {
    QString conector; // "E" or "OU"; not read on the first row
    QString campo;    // a field name of the filtered query
    QString operador; // one of operatorNames()
    QString valor1;
    QString valor2; // "ENTRE" only
};

// One WHERE line: the connector ("AND"/"OR", nothing on the first row), two
// blanks, the field's server name in double quotes, the SQL operator and the
// value part. A LIKE pattern says it has no escape character, so that "%" and
// "_" are its only special signs, as on the ERP's server. The field must be one of `fields` (found by name,
// then by the server's name, without regard to letter case). Raises InvalidCriterion or InvalidDate (see
// CriterionLiterals.h).
QString criterionLine(const Criterion& row, bool first, const std::vector<data::FieldInfo>& fields);

// The lines of every row, first row first. Rows are joined left to right
// without parentheses, so the server's precedence applies: A OR B AND C is
// A OR (B AND C).
QStringList criterionLines(const std::vector<Criterion>& rows, const std::vector<data::FieldInfo>& fields);

// The rows of a criteria table (columns CONECTOR, CAMPO, OPERADOR, VALOR1,
// VALOR2), read from its first row to its end. Texts are trimmed.
std::vector<Criterion> readCriteria(data::Query& table);

// The statement that checks a rewritten query without fetching its rows: the
// head of the filter rewrite (`criterionLines` already in it) closed by a
// condition that is never true. The criteria are put in parentheses here so
// that an OR among them cannot let rows through the closing condition.
QStringList probeStatement(const QStringList& lines, const QStringList& criterionLines);

} // namespace framework::criteria
