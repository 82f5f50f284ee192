#pragma once

// The check that typed text stays inside a literal or a quoted name. Outside
// the quotes only the statement's own structure may appear, so a comment, a
// second statement or a dollar quote there means typed text changed the
// statement. The fuzz targets abort on a fault (fuzzcheck below); the
// injection tests report it (sqlshape::shapeFault).

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace sqlshape {

// The text with every '...' and "..." part replaced by one blank (doubled
// quotes inside them kept as part of them); none when a quote is left open.
inline std::optional<QString> outsideQuotes(const QString& sql) {
    QString outside;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c != QLatin1Char('\'') && c != QLatin1Char('"')) {
            outside.append(c);
            continue;
        }
        qsizetype j = i + 1;
        for (;; ++j) {
            if (j >= sql.size())
                return std::nullopt;
            if (sql.at(j) != c)
                continue;
            if (j + 1 < sql.size() && sql.at(j + 1) == c) {
                ++j;
                continue;
            }
            break;
        }
        outside.append(QLatin1Char(' '));
        i = j;
    }
    return outside;
}

// Whether a statement may hold the positional parameters $1, $2... of the
// extended protocol (what the server receives once :name parameters are
// bound); any other '$' is a dollar quote either way.
enum class Placeholders { None, Positional };

// What is wrong with the statement's shape: a NUL, an open quote, a statement
// separator, a comment, a dollar quote or parentheses that do not pair up
// outside the quotes. Empty when the shape is sound. `ownComments` are the
// comments the statement's own code writes (the clause markers), allowed
// outside the quotes.
inline QString shapeFault(const QString& sql, Placeholders placeholders = Placeholders::None,
                          const QStringList& ownComments = {}) {
    if (sql.contains(QChar(0)))
        return QStringLiteral("NUL");
    std::optional<QString> outside = outsideQuotes(sql);
    if (!outside)
        return QStringLiteral("open quote");
    for (const QString& comment : ownComments)
        outside->replace(comment, QStringLiteral(" "));
    if (outside->contains(QLatin1Char(';')))
        return QStringLiteral("statement separator");
    if (outside->contains(QLatin1String("--")) || outside->contains(QLatin1String("/*")) ||
        outside->contains(QLatin1String("*/")))
        return QStringLiteral("comment");
    for (qsizetype i = outside->indexOf(QLatin1Char('$')); i >= 0;
         i = outside->indexOf(QLatin1Char('$'), i + 1)) {
        const bool positional = placeholders == Placeholders::Positional && i + 1 < outside->size() &&
                                outside->at(i + 1).isDigit() &&
                                (i == 0 || !outside->at(i - 1).isLetterOrNumber());
        if (!positional)
            return QStringLiteral("dollar quote");
    }
    int depth = 0;
    for (const QChar c : *outside) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth < 0)
            return QStringLiteral("unpaired parenthesis");
    }
    if (depth != 0)
        return QStringLiteral("unpaired parenthesis");
    return {};
}

} // namespace sqlshape

namespace fuzzcheck {

inline void fail(const char* what, const QString& sql) {
    std::fprintf(stderr, "%s in: %s\n", what, qPrintable(sql));
    std::abort();
}

// Aborts when a quote is left open.
inline QString outsideQuotes(const QString& sql) {
    const std::optional<QString> outside = sqlshape::outsideQuotes(sql);
    if (!outside)
        fail("open quote", sql);
    return *outside;
}

// Aborts when the statement's shape is not sound (sqlshape::shapeFault).
inline void expectOneStatement(const QString& sql) {
    const QString fault = sqlshape::shapeFault(sql);
    if (!fault.isEmpty())
        fail(qPrintable(fault), sql);
}

// Aborts unless `literal` is exactly one quoted literal holding `value`.
inline void expectLiteralOf(const QString& literal, const QString& value) {
    QString expected = value;
    expected.remove(QChar(0));
    expected.replace(QLatin1Char('\''), QLatin1String("''"));
    if (literal != QLatin1Char('\'') + expected + QLatin1Char('\''))
        fail("literal differs", literal);
}

} // namespace fuzzcheck
