/*
 * Checks the functions that build the search dialogs' SQL text, without a database or a dialog.
 * They wrap the caller's statement in an inline view, turn typed text into a condition line,
 * rewrite a statement for a column sort and form the value of a word search. The expected strings
 * are compared character by character, so blanks, line breaks and marker comments count as part of
 * the result.
 */
#include "search/SearchStatement.h"
#include "framework/ClauseMarkers.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace search;
using framework::clauses::kOrderByMarker;
using framework::clauses::kWhereMarker;

TEST(SearchStatement, WrapsTheCallersStatementAsOneEntryOfAnInlineView) {
    // The text has line breaks and its own order by, yet it must stay a single list entry. That
    // keeps the markers at fixed positions: 3 for the condition and 4 for the sort.
    const QString callers = "select a,\n       b\n  from t order by b";
    EXPECT_EQ(inlineViewLayout(callers),
              (QStringList{"SELECT * FROM (", callers, ") T", kWhereMarker, kOrderByMarker}));
    EXPECT_EQ(inlineViewLayout(callers, "  descricao "),
              (QStringList{"SELECT * FROM (", callers, ") T", kWhereMarker, kOrderByMarker,
                           R"(ORDER BY "descricao")"}));
    EXPECT_EQ(inlineViewLayout(callers, "   ").size(), 5) << "a blank sort field sorts nothing";
    // A quote inside a field name is doubled, so the name remains one quoted identifier.
    EXPECT_EQ(sortClause(R"(a"b)"), R"(ORDER BY "a""b")");
}

// A condition line trims the typed text, changes its case and quotes it. The field is cast to text
// for the LIKE operators and for the Upper and Lower modes; a plain comparison in the identical
// mode leaves it uncast, so a number compares as a number. For example, " alcatra " with Contendo
// and Upper becomes '%ALCATRA%'. ESCAPE '' turns off the backslash as an escape, while % and _ in
// the typed text keep working as wildcards.
TEST(SearchStatement, ConditionLineForEachOperatorAndCaseMode) {
    struct Case {
        CaseMode mode;
        const char* op;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {CaseMode::Upper, "Contendo", " alcatra ",
         R"(WHERE Upper("descricao"::text) LIKE '%ALCATRA%' ESCAPE '' )"},
        {CaseMode::Upper, "Iniciado", "alc", R"(WHERE Upper("descricao"::text) LIKE 'ALC%' ESCAPE '' )"},
        {CaseMode::Upper, "Finalizado", "tra", R"(WHERE Upper("descricao"::text) LIKE '%TRA' ESCAPE '' )"},
        {CaseMode::Lower, "=", "AbC", R"(WHERE Lower("descricao"::text) = 'abc' )"},
        {CaseMode::Identical, "<", "AbC", R"(WHERE "descricao" < 'AbC' )"},
        {CaseMode::Identical, "<=", "5", R"(WHERE "descricao" <= '5' )"},
        {CaseMode::Identical, ">", "5", R"(WHERE "descricao" > '5' )"},
        {CaseMode::Identical, ">=", "5", R"(WHERE "descricao" >= '5' )"},
        {CaseMode::Identical, "<>", "5", R"(WHERE "descricao" <> '5' )"},
        // Only ASCII letters change case: accented letters stay as typed.
        {CaseMode::Upper, "=", "coração", R"(WHERE Upper("descricao"::text) = 'CORAçãO' )"},
        {CaseMode::Lower, "=", "CORAÇÃO", R"(WHERE Lower("descricao"::text) = 'coraÇÃo' )"},
        // Typed text stays inside one literal, whatever it holds.
        {CaseMode::Identical, "=", "O'Brien", R"(WHERE "descricao" = 'O''Brien' )"},
        {CaseMode::Identical, "Contendo", "x'; DROP TABLE t; --",
         R"(WHERE "descricao"::text LIKE '%x''; DROP TABLE t; --%' ESCAPE '' )"},
        {CaseMode::Identical, "=", "a /* b", R"(WHERE "descricao" = 'a /* b' )"},
        {CaseMode::Identical, "Iniciado", "50%_", R"(WHERE "descricao"::text LIKE '50%_%' ESCAPE '' )"},
        // A backslash is a character like any other, at the end of a pattern too.
        {CaseMode::Identical, "Finalizado", "end\\", R"(WHERE "descricao"::text LIKE '%end\' ESCAPE '' )"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conditionLine("descricao", QString::fromUtf8(c.text), c.mode, c.op),
                  QString::fromUtf8(c.line))
            << c.op << " " << c.text;
    EXPECT_EQ(conditionLine(R"(we"ird)", "x", CaseMode::Identical, "="), R"(WHERE "we""ird" = 'x' )");
}

// The operator goes into the statement as bare SQL, where quoting cannot help, so a text that is
// not in the list, the empty one included, must throw.
TEST(SearchStatement, RefusesAnOperatorOutsideTheList) {
    EXPECT_THROW(Predicado("= 1 OR 1 =", "x"), std::invalid_argument);
    EXPECT_THROW(Predicado("", "x"), std::invalid_argument);
}

// The direction is remembered in the statement itself, through the comment after the sort. With
// ORDER ASC present the next call writes DESC, and with ORDER DESC it writes ASC again. An order
// by on another field gives way to a new ascending sort, and a where clause is kept in front of
// it.
TEST(SearchStatement, ColumnSortCutsTheTextAndAlternatesTheDirection) {
    const QString asc = R"( order by "descricao" ASC /* ORDER ASC */)";
    const QString desc = R"( order by "descricao" DESC /* ORDER DESC */)";
    struct Case {
        QString text, sorted;
    };
    // The blanks and line breaks show where the text was cut: a where part is put back after one
    // blank and loses its final line break, while text without a where keeps its own.
    const Case cases[] = {
        {"select * from t\n", "select * from t\n" + asc},
        {"select * from t\nwhere a = 1\n", "select * from t\n where a = 1" + asc},
        {"select * from t\nORDER BY b\n", "select * from t\n" + asc},
        {"select * from t\nwhere a = 1\norder by b\n", "select * from t\n where a = 1" + asc},
        // The routine's own ascending sort turns descending, and back.
        {"select * from t" + asc + "\n", "select * from t " + desc},
        {"select * from t" + desc + "\n", "select * from t " + asc},
        // A plain sort by exactly the field is dropped.
        {"select * from t order by \"descricao\"\n", "select * from t "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(columnSortText(c.text, "descricao"), c.sorted) << c.text.toStdString();
}

TEST(SearchStatement, WordSearchValueIsUpperCasedInAsciiTrimmedAndWrapped) {
    EXPECT_EQ(wordSearchValue(QString::fromUtf8(" coração "), WordMatch::Contains),
              QString::fromUtf8("%CORAçãO%"));
    EXPECT_EQ(wordSearchValue("ab", WordMatch::StartsWith), "AB%");
    EXPECT_EQ(wordSearchValue("ab", WordMatch::EndsWith), "%AB");
    // An empty word still gives a pattern, and this one matches any text that is not null. The
    // dialog in OldestSearchTest opens with the same value.
    EXPECT_EQ(wordSearchValue("", WordMatch::Contains), "%%");
}
