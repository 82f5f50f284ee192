#pragma once

// What every fuzz target that builds SQL checks: text that came from outside
// stays inside a literal or a quoted name. Outside the quotes only the
// statement's own structure may appear, so a comment, a second statement or
// a dollar quote there means typed text changed the statement.

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

// The text with every '...' and "..." part removed (doubled quotes inside
// them kept as part of them). Aborts when a quote is left open.
inline QString outsideQuotes(const QString& sql) {
    QString outside;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c != QLatin1Char('\'') && c != QLatin1Char('"')) {
            outside.append(c);
            continue;
        }
        qsizetype j = i + 1;
        for (;; ++j) {
            if (j >= sql.size()) {
                std::fprintf(stderr, "open quote in: %s\n", qPrintable(sql));
                std::abort();
            }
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

inline void fail(const char* what, const QString& sql) {
    std::fprintf(stderr, "%s in: %s\n", what, qPrintable(sql));
    std::abort();
}

// Aborts when the part outside the quotes has a statement separator, a
// comment, a dollar quote, a NUL, or parentheses that do not pair up.
inline void expectOneStatement(const QString& sql) {
    if (sql.contains(QChar(0)))
        fail("NUL", sql);
    const QString outside = outsideQuotes(sql);
    if (outside.contains(QLatin1Char(';')))
        fail("statement separator", sql);
    if (outside.contains(QLatin1String("--")) || outside.contains(QLatin1String("/*")) ||
        outside.contains(QLatin1String("*/")))
        fail("comment", sql);
    if (outside.contains(QLatin1Char('$')))
        fail("dollar quote", sql);
    int depth = 0;
    for (const QChar c : outside) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth < 0)
            fail("unpaired parenthesis", sql);
    }
    if (depth != 0)
        fail("unpaired parenthesis", sql);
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
