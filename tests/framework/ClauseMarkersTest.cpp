/*
 * The tests cover the rewriting of a statement held as a list of lines, where marker lines bound
 * the filter area and the sort area. Sorting and searching change the list in place, while
 * filtering returns the part before the sort marker and the part from it on separately. Expected
 * lists are compared whole, so a line lost, moved or doubled outside the rewritten area fails too.
 */
#include "framework/ClauseMarkers.h"

#include <gtest/gtest.h>

using namespace framework::clauses;

namespace {

const QString W = kWhereMarker;
const QString O = kOrderByMarker;

} // namespace

TEST(ClauseMarkers, LookupTakesTheLastLineHoldingTheMarkerAndNeverTheFirst) {
    struct Case {
        QStringList lines;
        int where;
    };
    const Case cases[] = {
        {{"select 1 from dual"}, 0},
        {{W + " select 1 from dual"}, 0}, // line 0 never counts
        {{"select *", "from t", W}, 2},
        {{"select *", "  " + W + " -- kept", "from t", W}, 3}, // the last one wins
        {{"select *", "/* clausula where */"}, 0},             // case-sensitive
        {{"select *\n" + W, "from t"}, 0},                     // a line with breaks is one entry
    };
    for (const Case& c : cases)
        EXPECT_EQ(markerIndex(c.lines, W), c.where) << c.lines.join(" | ").toStdString();
}

TEST(ClauseMarkers, SortRewriteReplacesOnlyTheSortArea) {
    struct Case {
        const char* name;
        QStringList before;
        WhereMarker form;
        QStringList after;
    };
    const QString sort = QStringLiteral("ORDER BY \"NOME\"");
    const Case cases[] = {
        {"no markers, plain form", {"select * from t"}, WhereMarker::Keep, {"select * from t", O, sort}},
        {"no markers, ensuring form",
         {"select * from t"},
         WhereMarker::Ensure,
         {"select * from t", W, O, sort}},
        {"old sort and what follows it dropped",
         {"select * from t", W, "WHERE  \"A\" = 1", O, "ORDER BY \"B\" DESC", "-- trailer"},
         WhereMarker::Ensure,
         {"select * from t", W, "WHERE  \"A\" = 1", O, sort}},
        {"a WHERE marker inside an entry with line breaks counts for the ensuring form",
         {"select *\n" + W, "from t"},
         WhereMarker::Ensure,
         {"select *\n" + W, "from t", O, sort}},
        {"a WHERE marker on line 0 counts for the ensuring form too",
         {W + " select * from t"},
         WhereMarker::Ensure,
         {W + " select * from t", O, sort}},
    };
    for (const Case& c : cases) {
        // The rewrite works on its argument, so each constant case is copied first.
        QStringList lines = c.before;
        applySort(lines, sort, c.form);
        EXPECT_EQ(lines, c.after) << c.name;
    }
}

// The new condition takes the place of whatever stood between the two markers, and the sort lines
// after them survive. With only a sort marker present, the WHERE marker and the condition are
// inserted before it, because a condition after ORDER BY would not be valid SQL.
TEST(ClauseMarkers, SearchRewriteReplacesTheConditionBetweenTheMarkers) {
    const QString cond = QStringLiteral("WHERE UPPER(\"NOME\") LIKE 'A%'");
    struct Case {
        const char* name;
        QStringList before;
        QStringList after;
    };
    const Case cases[] = {
        {"first search",
         {"SELECT T.*  FROM (", "select * from t", ") T ", W, O},
         {"SELECT T.*  FROM (", "select * from t", ") T ", W, cond, O}},
        {"previous condition and sort kept apart",
         {"SELECT T.*  FROM (", "x", ") T ", W, "WHERE \"ID\" = 3", O, "ORDER BY \"ID\""},
         {"SELECT T.*  FROM (", "x", ") T ", W, cond, O, "ORDER BY \"ID\""}},
        {"no markers: both added at the end, never inside the statement",
         {"select * from t"},
         {"select * from t", W, cond, O}},
        {"only the sort marker: the condition goes before it",
         {"select * from t", O, "ORDER BY 1"},
         {"select * from t", W, cond, O, "ORDER BY 1"}},
    };
    for (const Case& c : cases) {
        QStringList lines = c.before;
        applySearch(lines, cond);
        EXPECT_EQ(lines, c.after) << c.name;
    }
}

// The split falls at the sort marker, and the criteria close the head. With no criteria the WHERE
// marker leaves together with the old filter, so the head shrinks to the bare select. A WHERE
// marker found after the sort marker is not taken as the filter area: it stays in the tail and the
// head receives its own.
TEST(ClauseMarkers, FilterRewriteSplitsHeadAndKeepsTheSortArea) {
    const QStringList crit = {"  \"A\" = 1", "OR  \"B\" = 2"};
    struct Case {
        const char* name;
        QStringList before;
        QStringList criteria;
        QStringList head;
        QStringList tail;
    };
    const Case cases[] = {
        {"no markers", {"select * from t"}, crit, {"select * from t", W, "WHERE ", crit[0], crit[1]}, {}},
        {"old filter replaced, sort kept",
         {"select * from t", W, "WHERE ", "  \"C\" = 3", O, "ORDER BY \"C\""},
         crit,
         {"select * from t", W, "WHERE ", crit[0], crit[1]},
         {O, "ORDER BY \"C\""}},
        {"no criteria removes the filter",
         {"select * from t", W, "WHERE ", "  \"C\" = 3", O, "ORDER BY \"C\""},
         {},
         {"select * from t"},
         {O, "ORDER BY \"C\""}},
        {"a WHERE marker after the sort marker goes with the sort area",
         {"select * from t", O, "ORDER BY 1", W},
         crit,
         {"select * from t", W, "WHERE ", crit[0], crit[1]},
         {O, "ORDER BY 1", W}},
    };
    for (const Case& c : cases) {
        const FilterRewrite r = applyFilter(c.before, c.criteria);
        EXPECT_EQ(r.head, c.head) << c.name;
        EXPECT_EQ(r.tail, c.tail) << c.name;
        EXPECT_EQ(r.statement(), c.head + c.tail) << c.name;
    }
}

TEST(ClauseMarkers, QuotingDoublesEmbeddedQuotesAndDropsNul) {
    EXPECT_EQ(quotedLiteral("O'Brien"), "'O''Brien'");
    // The result opens with three quotes: the first starts the literal and the next two are the
    // typed quote, doubled.
    EXPECT_EQ(quotedLiteral("'; drop table t; --"), "'''; drop table t; --'");
    EXPECT_EQ(quotedLiteral(""), "''");
    // The NUL is added as a QChar because a C string would end there. Dropping it must not stop
    // the doubling of the quote that follows.
    EXPECT_EQ(quotedLiteral(QString("a") + QChar(u'\0') + "' or 1=1"), "'a'' or 1=1'");
    EXPECT_EQ(quotedIdentifier("NOME"), "\"NOME\"");
    EXPECT_EQ(quotedIdentifier("a\"b"), "\"a\"\"b\"");
}
