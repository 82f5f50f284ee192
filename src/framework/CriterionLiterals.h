#pragma once

#include "data/Types.h"

#include <QString>

#include <stdexcept>

// How a value typed into a criterion row becomes SQL text. Nothing typed is
// ever written as it stands: a text becomes a quoted literal, a date is
// checked and rebuilt, a number is written only when it is one. Whatever
// cannot be made into a literal is refused, so no typed text can change what
// the statement does.
namespace framework::criteria {

// A criterion that cannot be written: the operator is told "Erro no Critério
// de Seleção!" and the filter is not applied.
class InvalidCriterion : public std::runtime_error {
public:
    explicit InvalidCriterion(const QString& detail);
    const QString& detail() const { return m_detail; }

private:
    QString m_detail;
};

// A value for a date-time field that is not a date in the day/month/year
// form: the operator is told "Data Inválida!" and the whole action ends.
class InvalidDate : public std::runtime_error {
public:
    explicit InvalidDate(const QString& value);
    const QString& value() const { return m_value; }

private:
    QString m_value;
};

// The literal for one value compared with a field of the given kind (the text
// is trimmed first):
// - text: single-quoted, quotes doubled; an empty text is NULL, as the ERP's
//   server has always read an empty literal;
// - date-time: "TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY')" when the text is a valid
//   day/month/year date, otherwise InvalidDate;
// - anything else: the text itself when it is a plain number literal (sign,
//   digits, decimals, exponent), otherwise InvalidCriterion.
QString renderLiteral(const QString& text, data::FieldKind kind);

// The comma-separated literals of a list written as "a, 'b', c": each item is
// trimmed, loses one pair of enclosing single quotes and is rendered as above.
QString renderList(const QString& text, data::FieldKind kind);

} // namespace framework::criteria
