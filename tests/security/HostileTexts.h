#pragma once

// The texts an operator, or whoever reaches a keyboard on the shop floor,
// could type to change a statement: quotes, comment markers, second
// statements, backslash escapes, control characters, parameter and dollar
// quote look-alikes, wildcards, letters outside Latin-1 and very long texts.
// Every injection test takes its inputs from here.

#include <QString>

#include <vector>

namespace hostile {

struct Text {
    const char* name;
    QString text;
};

// `table` is the table the tests' statements read: the second statements
// aim at it, so that one that ran would show as a missing table or rows.
inline std::vector<Text> texts(const QString& table) {
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    std::vector<Text> t = {
        {"single quote", u("O'Brien")},
        {"double quote", u("say \"hi\"")},
        {"doubled quotes", u("a''b\"\"c")},
        {"lone quote", u("'")},
        {"tautology", u("' OR '1'='1")},
        {"tautology without quotes", u("1 OR 1=1")},
        {"closing paren", u("x') OR ('a'='a")},
        {"line comment", u("abc -- rest")},
        {"line comment after quote", u("x'--")},
        {"block comment", u("/* c */ x")},
        {"unclosed block comment", u("x /* open")},
        {"drop table", u("'; DROP TABLE ") + table + u("; --")},
        {"delete rows", u("1; DELETE FROM ") + table},
        {"delete after quote", u("x'; DELETE FROM ") + table + u(" WHERE '1'='1")},
        {"union", u("' UNION SELECT id, nome, qtd, data FROM ") + table + u(" --")},
        {"backslash", u("back\\slash")},
        {"escaped quote", u("\\'")},
        {"trailing backslash", u("end\\")},
        {"E string", u("E'\\x27; DROP TABLE ") + table + u("; --'")},
        {"NUL inside", u("nul") + QChar(0) + u("'; DROP TABLE ") + table + u("; --")},
        {"tab CR LF", u("a\tb\r\nc")},
        {"other controls", u("x\x01y\x7fz")},
        {"dollar quote", u("$$; DROP TABLE ") + table + u("; $$")},
        {"tagged dollar quote", u("$t$x$t$")},
        {"named parameter", u(":nome")},
        {"positional parameter", u("$1")},
        {"percent", u("50%")},
        {"underscore", u("a_b")},
        {"only wildcards", u("%_%")},
        {"accented", u("Coração ç ã é")},
        {"cyrillic", u("Говядина")},
        {"cjk", u("牛肉切片")},
        {"emoji", u("boi 🐂 👍🏽")},
        {"right single quotation mark", u("O\u2019Brien'")},
        {"fullwidth apostrophe", u("x\uFF07; DROP TABLE ") + table + u("; --")},
        {"only blanks", u("   ")},
        {"surrounding blanks", u("  padded  ")},
        {
            "comma list",
            u("a','b"),
        },
        {"long", QString(100000, QLatin1Char('x')) + u("'; DELETE FROM ") + table + u("; --")},
    };
    return t;
}

} // namespace hostile
