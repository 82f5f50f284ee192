/*
 * These tests pin down how parseSql turns named parameters into numbered positions, and when it
 * reports a statement as nothing but comments. They need no database, since names, rewritten text
 * and flag are compared directly.
 */
#include "data/SqlParams.h"

#include <gtest/gtest.h>

using data::parseSql;

// Names match without regard to case and keep their first spelling: ":x, :X, :y" gives the names x
// and y and the text "$1, $1, $2". A colon inside quotes, dollar quotes or nested comments, and
// the ones in "::" and ":=", must stay as written.
TEST(SqlParams, FindsNamesAndRewritesThemAsPositions) {
    struct Case {
        const char* sql;
        QStringList names;
        const char* text;
    } cases[] = {
        {"select * from t where a = :a and b = :B", {"a", "B"}, "select * from t where a = $1 and b = $2"},
        {"select :x, :X, :y", {"x", "y"}, "select $1, $1, $2"},
        {"select ':no', \":nor\" from t where c = :yes",
         {"yes"},
         "select ':no', \":nor\" from t where c = $1"},
        {"select 'it''s :no' || :p", {"p"}, "select 'it''s :no' || $1"},
        {"select a::numeric -- :no\n from t /* :no /* nested :no */ */ where x = :p",
         {"p"},
         "select a::numeric -- :no\n from t /* :no /* nested :no */ */ where x = $1"},
        {"begin v := :v; end;", {"v"}, "begin v := $1; end;"},
        {"select $$ :no $$, $tag$ :no $tag$, :p", {"p"}, "select $$ :no $$, $tag$ :no $tag$, $1"},
        {"select :1 from dual", {"1"}, "select $1 from dual"},
        {"select to_char(d, 'HH24:MI') from t where id = :id",
         {"id"},
         "select to_char(d, 'HH24:MI') from t where id = $1"},
    };
    for (const Case& c : cases) {
        const auto p = parseSql(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.names, c.names) << c.sql;
        EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.sql;
        EXPECT_FALSE(p.onlyComments) << c.sql;
    }
}

TEST(SqlParams, CommentOnlyStatementsAreRecognised) {
    EXPECT_TRUE(parseSql("/* inserido para permitir alterar */").onlyComments);
    EXPECT_TRUE(parseSql("  -- nothing\n  ").onlyComments);
    EXPECT_FALSE(parseSql("/* x */ select 1").onlyComments);
}
