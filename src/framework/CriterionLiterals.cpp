/*
 * Converts typed values into SQL literals according to the kind of the field. renderLiteral trims
 * the value and sends it to the text, date or number writer; renderList splits a list and puts
 * each item through renderLiteral, so both follow the same checks.
 */
#include "framework/CriterionLiterals.h"

#include "framework/ClauseMarkers.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace framework::criteria {

// The base class carries the fixed message for the operator, while the detail is kept apart and
// does not appear in what().
InvalidCriterion::InvalidCriterion(const QString& detail)
    : std::runtime_error("Erro no Critério de Seleção!"), m_detail(detail) {}

InvalidDate::InvalidDate(const QString& value) : std::runtime_error("Data Inválida!"), m_value(value) {}

namespace {

QString textLiteral(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("NULL");
    return clauses::quotedLiteral(text);
}

// The module's short date format: day and month of one or two digits, a
// four-digit year. Only ASCII digits: the text is rebuilt, never passed on.
QString dateLiteral(const QString& text) {
    // The text must arrive trimmed, as renderLiteral sees to: a dollar sign in this pattern also
    // matches just before a final line break.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        throw InvalidDate(text);
    // The captures are day, month, year, and QDate wants them the other way round. The pattern
    // alone would let 31/02/2024 pass; isValid() refuses it.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        throw InvalidDate(text);
    // Writing the date out again pads it, so 5/3/2024 becomes 05/03/2024.
    return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(date.toString(QStringLiteral("dd/MM/yyyy")));
}

QString numberLiteral(const QString& text) {
    // Digits are required on both sides of a decimal point: -1.5e3 passes, while .5, 5. and 1,5
    // are refused, as is an empty text.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    if (!form.match(text).hasMatch())
        throw InvalidCriterion(QStringLiteral("not a number: ") + text);
    return text;
}

QString withoutEnclosingQuotes(const QString& item) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\'')))
        return item.mid(1, item.size() - 2);
    return item;
}

} // namespace

QString renderLiteral(const QString& text, data::FieldKind kind) {
    const QString value = text.trimmed();
    switch (kind) {
    case data::FieldKind::Text:
        return textLiteral(value);
    case data::FieldKind::DateTime:
        return dateLiteral(value);
    // These kinds share the number check, Blob and Other included, so a word typed for one of them
    // throws InvalidCriterion.
    case data::FieldKind::Integer:
    case data::FieldKind::Float:
    case data::FieldKind::Blob:
    case data::FieldKind::Other:
        break;
    }
    return numberLiteral(value);
}

QString renderList(const QString& text, data::FieldKind kind) {
    QStringList items;
    // Splitting an empty text still gives one empty item, which becomes NULL for a text field and
    // throws for the other kinds.
    for (const QString& item : text.trimmed().split(QLatin1Char(',')))
        items << renderLiteral(withoutEnclosingQuotes(item.trimmed()), kind);
    return items.join(QLatin1Char(','));
}

} // namespace framework::criteria
