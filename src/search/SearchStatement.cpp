#include "search/SearchStatement.h"

#include "framework/ClauseMarkers.h"

#include <algorithm>
#include <stdexcept>

namespace search {

using framework::clauses::likePattern;
using framework::clauses::quotedIdentifier;
using framework::clauses::quotedLiteral;

namespace {

QString mapAscii(const QString& text, char16_t from, char16_t to, int shift) {
    QString out = text;
    for (QChar& c : out) {
        if (c.unicode() >= from && c.unicode() <= to)
            c = QChar(static_cast<char16_t>(c.unicode() + shift));
    }
    return out;
}

bool isLikeOperator(const QString& operador) {
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

} // namespace

QString asciiUpper(const QString& text) {
    return mapAscii(text, u'a', u'z', -32);
}

QString asciiLower(const QString& text) {
    return mapAscii(text, u'A', u'Z', 32);
}

QString Predicado(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    const QString percent = QStringLiteral("%");
    if (operador == QLatin1String("Contendo"))
        return QStringLiteral("LIKE ") + likePattern(quotedLiteral(percent + v + percent)) + QLatin1Char(' ');
    if (operador == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE ") + likePattern(quotedLiteral(v + percent)) + QLatin1Char(' ');
    if (operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE ") + likePattern(quotedLiteral(percent + v)) + QLatin1Char(' ');
    static const QStringList comparisons{"=", "<", "<=", ">", ">=", "<>"};
    if (!comparisons.contains(operador))
        throw std::invalid_argument("unknown search operator: " + operador.toStdString());
    return operador + QLatin1Char(' ') + quotedLiteral(v) + QLatin1Char(' ');
}

QString conditionLine(const QString& serverFieldName, const QString& text, CaseMode mode,
                      const QString& operador) {
    // Values are compared as text: the server has no Upper, Lower or LIKE
    // for numbers and dates, so the field is read as text there. A plain
    // comparison keeps the field's type and the literal takes it.
    const QString field = quotedIdentifier(serverFieldName);
    const QString asText = field + QStringLiteral("::text");
    QString expression;
    QString value;
    switch (mode) {
    case CaseMode::Upper:
        expression = QStringLiteral("Upper(") + asText + QLatin1Char(')');
        value = asciiUpper(text);
        break;
    case CaseMode::Lower:
        expression = QStringLiteral("Lower(") + asText + QLatin1Char(')');
        value = asciiLower(text);
        break;
    case CaseMode::Identical:
        expression = isLikeOperator(operador) ? asText : field;
        value = text;
        break;
    }
    return QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + Predicado(operador, value);
}

QStringList inlineViewLayout(const QString& sql, const QString& orderField) {
    // The server wants a name for a subquery in FROM (an inline view).
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") T"),
                      framework::clauses::kWhereMarker, framework::clauses::kOrderByMarker};
    if (!orderField.trimmed().isEmpty())
        lines << sortClause(orderField.trimmed());
    return lines;
}

QStringList derivedTableLayout(const QString& sql) {
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "),
            framework::clauses::kWhereMarker, framework::clauses::kOrderByMarker};
}

QString sortClause(const QString& serverFieldName) {
    return QStringLiteral("ORDER BY ") + quotedIdentifier(serverFieldName);
}

QString columnSortText(const QString& text, const QString& serverFieldName) {
    const QString lower = text.toLower();
    const qsizetype where = lower.indexOf(QLatin1String("where"));
    const qsizetype order = lower.indexOf(QLatin1String("order by"));
    const qsizetype end = std::max<qsizetype>(0, text.size() - 1); // the final line break belongs to no part
    auto part = [&text](qsizetype from, qsizetype to) {
        return to > from ? text.mid(from, to - from) : QString();
    };
    QString base = text;
    QString wherePart;
    QString orderPart;
    if (where >= 0) {
        base = text.left(where);
        wherePart = part(where + 6, order > where ? order : end);
    } else if (order >= 0) {
        base = text.left(order);
    }
    if (order >= 0)
        orderPart = part(order + 9, end);
    QString sorted = base;
    if (!wherePart.isEmpty())
        sorted += QStringLiteral(" where ") + wherePart.trimmed();
    const QString field = quotedIdentifier(serverFieldName);
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    const QString direction = text.contains(QStringLiteral(" order by ") + field + ascending)
                                  ? QStringLiteral(" DESC /* ORDER DESC */")
                                  : ascending;
    if (orderPart != field)
        sorted += QStringLiteral(" order by ") + field + direction;
    return sorted;
}

QString wordSearchValue(const QString& text, WordMatch match) {
    const QString t = asciiUpper(text).trimmed();
    const QString percent = QStringLiteral("%");
    switch (match) {
    case WordMatch::StartsWith:
        return t + percent;
    case WordMatch::EndsWith:
        return percent + t;
    case WordMatch::Contains:
        break;
    }
    return percent + t + percent;
}

} // namespace search
