/*
 * Rows of connector, field, operator and two values become the SQL lines of a filter, and these
 * tests fix the exact text of each line. The field's kind decides how a value is written and which
 * exception refuses it. Field descriptions come from a fixed list, so no server is needed. The
 * last tests join several rows and build the probe statement from the resulting lines.
 */
#include "framework/CriterionLines.h"
#include "framework/CriterionLiterals.h"

#include "data/SqlParams.h"
#include "framework/ClauseMarkers.h"

#include <gtest/gtest.h>

using namespace framework::criteria;
using data::FieldKind;

namespace {

// The first four entries have names that differ in case, so an expected "nome" shows that the
// second name was written. The last one has a space and accents, which SQL accepts only in a
// quoted identifier.
const std::vector<data::FieldInfo> kFields = {
    {"NOME", "nome", FieldKind::Text, 0},
    {"QTD", "qtd", FieldKind::Float, 0},
    {"ID", "id", FieldKind::Integer, 0},
    {"DATA", "data", FieldKind::DateTime, 0},
    {"Descrição Longa", "Descrição Longa", FieldKind::Text, 0},
};

// With true as the second argument the row counts as the first, so its connector is left out and
// the line starts with two spaces.
QString lineOf(const QString& campo, const QString& operador, const QString& v1, const QString& v2 = {}) {
    return criterionLine({kAnd, campo, operador, v1, v2}, true, kFields);
}

} // namespace

// Text is trimmed and quoted, a number is written as typed, and a date is padded, so 1/2/2024
// becomes 01/02/2024 inside TO_DATE. IN lists are split at commas and each element loses one
// surrounding pair of quotes: 'c''d' leaves c''d, whose two quotes are then doubled to four. In
// LIKE the typed wildcards stay active, and the empty ESCAPE switches off the backslash as escape
// character.
TEST(CriterionLines, EveryOperatorOnEveryFieldKind) {
    struct Case {
        const char* campo;
        const char* operador;
        const char* v1;
        const char* v2;
        const char* line;
    };
    const Case cases[] = {
        {"NOME", "IGUAL", "  O'Brien ", "", R"(  "nome" = 'O''Brien')"},
        {"QTD", "DIFERENTE", " -1.5e3 ", "", R"(  "qtd" <> -1.5e3)"},
        {"ID", "MAIOR", "10", "", R"(  "id" > 10)"},
        {"DATA", "MAIOR IGUAL", "1/2/2024", "", R"(  "data" >= TO_DATE('01/02/2024', 'DD-MM-YYYY'))"},
        {"DATA", "MENOR", "29/02/2024", "", R"(  "data" < TO_DATE('29/02/2024', 'DD-MM-YYYY'))"},
        {"NOME", "MENOR IGUAL", "b", "", R"(  "nome" <= 'b')"},
        {"NOME", "CONTENDO", " 50% ", "", R"(  "nome" LIKE '%50%%' ESCAPE '')"},
        {"NOME", "INICIADO", "a_b", "", R"(  "nome" LIKE 'a_b%' ESCAPE '')"},
        {"NOME", "FINALIZADO", "x", "", R"(  "nome" LIKE '%x' ESCAPE '')"},
        {"QTD", "ENTRE", "1", " 2.5 ", R"(  "qtd" BETWEEN 1 AND 2.5)"},
        {"DATA", "ENTRE", "01/01/2024", "31/12/2024",
         R"(  "data" BETWEEN TO_DATE('01/01/2024', 'DD-MM-YYYY') AND TO_DATE('31/12/2024', 'DD-MM-YYYY'))"},
        {"NOME", "ENTRE", "a", "", R"(  "nome" BETWEEN 'a' AND NULL)"},
        {"NOME", "DENTRO", " a, 'b' ,O'Brien,'c''d'", "", R"(  "nome" IN ('a','b','O''Brien','c''''d'))"},
        {"ID", "DENTRO", "1, 2,'3'", "", R"(  "id" IN (1,2,3))"},
        {"DATA", "DENTRO", "01/01/2024,'2/1/2024'", "",
         R"(  "data" IN (TO_DATE('01/01/2024', 'DD-MM-YYYY'),TO_DATE('02/01/2024', 'DD-MM-YYYY')))"},
        {"NOME", "NULO", "ignored", "ignored", R"(  "nome" IS NULL )"},
        {"DATA", "NULO", "", "", R"(  "data" IS NULL )"},
        // An empty text is no value at all, as the ERP's server has always
        // read it: compared with it, nothing matches.
        {"NOME", "IGUAL", "   ", "", R"(  "nome" = NULL)"},
        // The server's own name is written, found by either name in any case.
        {"descrição longa", "IGUAL", "x", "", R"(  "Descrição Longa" = 'x')"},
        {"nome", "IGUAL", "x", "", R"(  "nome" = 'x')"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineOf(c.campo, c.operador, c.v1, c.v2), QString::fromUtf8(c.line))
            << c.campo << " " << c.operador;
}

// Numbers stand in the SQL without quotes, so anything that is not entirely a number must be
// refused. Dates need a real calendar day and a four-digit year. An empty value, which for text
// becomes NULL, is refused for numbers and dates, even as the second bound of ENTRE or as a list
// element. The pattern operators are refused on both kinds.
TEST(CriterionLines, ValuesThatCannotBeLiteralsAreRefused) {
    struct Case {
        const char* campo;
        const char* operador;
        const char* v1;
        const char* v2;
        bool date; // refused as a date, otherwise as a criterion
    };
    const Case cases[] = {
        {"QTD", "IGUAL", "12abc", "", false},
        {"QTD", "IGUAL", "", "", false},
        {"QTD", "IGUAL", "1,5", "", false},
        {"QTD", "IGUAL", "1; DELETE FROM t", "", false},
        {"ID", "IGUAL", "1 OR 1=1", "", false},
        {"ID", "IGUAL", "1--", "", false},
        {"ID", "IGUAL", "0x10", "", false},
        {"ID", "IGUAL", "\xef\xbc\x91", "", false}, // a full-width digit
        {"ID", "IGUAL", "1/*", "", false},
        {"QTD", "ENTRE", "1", "", false},
        {"ID", "DENTRO", "1,,2", "", false},
        {"ID", "DENTRO", "1) OR (1=1", "", false},
        {"QTD", "CONTENDO", "5", "", false},
        {"DATA", "IGUAL", "31/02/2024", "", true},
        {"DATA", "IGUAL", "2024-01-01", "", true},
        {"DATA", "IGUAL", "01/01/24", "", true},
        {"DATA", "IGUAL", "00/01/2024", "", true},
        {"DATA", "IGUAL", "01/01/2024 10:00", "", true},
        {"DATA", "IGUAL", "01/01/2024', 'DD') OR (1=1", "", true},
        {"DATA", "ENTRE", "01/01/2024", "", true},
        {"DATA", "CONTENDO", "01/01/2024", "", true},
        {"DATA", "DENTRO", "01/01/2024,32/01/2024", "", true},
        {"NOME", "LIKE", "x", "", false},      // not one of the operators
        {"NOME", "", "x", "", false},          // no operator
        {"senha", "IGUAL", "x", "", false},    // not a field of the query
        {"", "IGUAL", "x", "", false},         // no field
        {"\"nome\"", "IGUAL", "x", "", false}, // a name is never typed into SQL
    };
    for (const Case& c : cases) {
        // The bytes of the full-width digit must be decoded into one character here; a check that
        // accepted every Unicode digit would let it through.
        const QString v1 = QString::fromUtf8(c.v1);
        if (c.date)
            EXPECT_THROW(lineOf(c.campo, c.operador, v1, c.v2), InvalidDate) << c.campo << " " << c.v1;
        else
            EXPECT_THROW(lineOf(c.campo, c.operador, v1, c.v2), InvalidCriterion) << c.campo << " " << c.v1;
    }
}

TEST(CriterionLines, HostileTextsStayOneLiteralWithoutParameters) {
    const char* values[] = {
        "'; DROP TABLE t; --",
        "x' OR '1'='1",
        "/* open comment",
        "-- line comment",
        "a;b",
        ":nome",
        "$$ dollar $$",
        "\\'",
        "100%",
        "a\nb",
        "\"nome\"",
    };
    for (const char* v : values) {
        for (const char* op : {"IGUAL", "CONTENDO", "DENTRO"}) {
            const QString line = lineOf("NOME", op, QString::fromUtf8(v));
            // The finished line goes through the parameter parser, as a query's text would. Inside
            // its quotes ":nome" must not turn into $1, so the names stay empty and the text comes
            // back unchanged.
            const data::ParsedSql parsed = data::parseSql(line);
            EXPECT_TRUE(parsed.names.isEmpty()) << line.toStdString();
            EXPECT_EQ(parsed.text, line) << "no text of the value is taken for SQL: " << line.toStdString();
        }
    }
}

TEST(CriterionLines, RowsAreJoinedLeftToRightAndTheFirstConnectorIsIgnored) {
    const std::vector<Criterion> rows = {
        {"OU", "ID", "IGUAL", "1", ""},
        {"OU", "ID", "IGUAL", "2", ""},
        {"E", "QTD", "MAIOR", "3", ""},
    };
    // No parentheses are added, so the server binds AND first and reads these lines as id = 1 OR
    // (id = 2 AND qtd > 3).
    EXPECT_EQ(criterionLines(rows, kFields),
              (QStringList{R"(  "id" = 1)", R"(OR  "id" = 2)", R"(AND  "qtd" > 3)"}));

    // The unknown connector stands in the second row because the first row's is not written.
    const std::vector<Criterion> badConnector = {rows[0], {"X", "ID", "IGUAL", "2", ""}};
    EXPECT_THROW(criterionLines(badConnector, kFields), InvalidCriterion);
    EXPECT_TRUE(criterionLines({}, kFields).isEmpty());
}

TEST(CriterionLines, TheProbeClosesTheStatementWithANeverTrueCondition) {
    using framework::clauses::kOrderByMarker;
    using framework::clauses::kWhereMarker;
    const QStringList statement = {"select * from t", kWhereMarker,   "WHERE ",
                                   R"(  "id" = 9)",   kOrderByMarker, R"(ORDER BY "id")"};
    const QStringList crit = {R"(  "id" = 1)", R"(OR  "id" = 2)"};
    // The old filter and the sort area are both gone. The parentheses matter: without them the
    // last line would bind only to "id" = 2, and rows with "id" = 1 would still come back.
    EXPECT_EQ(probeStatement(statement, crit), (QStringList{"select * from t", kWhereMarker, "WHERE ", "(",
                                                            crit[0], crit[1], ")", "AND 1 = 0"}));
    // Without criteria the WHERE marker is dropped too, and the false condition becomes the whole
    // filter.
    EXPECT_EQ(probeStatement(statement, {}), (QStringList{"select * from t", "WHERE 1 = 0"}));
    EXPECT_EQ(probeStatement({"select * from t"}, {}), (QStringList{"select * from t", "WHERE 1 = 0"}));
}
