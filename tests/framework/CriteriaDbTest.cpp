#include "framework/CriterionLines.h"
#include "framework/CriterionLiterals.h"

#include "TestDatabase.h"
#include "data/Query.h"
#include "framework/ClauseMarkers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace framework::criteria;
using framework::clauses::applyFilter;

namespace {

// Criteria run against the server: a temporary table holds the texts an
// operator could type, stored as values, so that a criterion typed with the
// same text must find exactly that row.
class CriteriaOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        db = testsupport::openOperatorDatabase();
        exec("CREATE TEMP TABLE filtro_demo (id numeric(18), nome varchar(60), qtd numeric, data "
             "timestamp(0))");
        int id = 0;
        for (const QString& text : hostileTexts()) {
            ++id;
            insert(id, text, id, "2024-01-15 00:00:00");
        }
        insert(101, "dia", 15, "2024-02-01 00:00:00");
        insert(102, "dia e hora", 16, "2024-02-01 10:00:00");
        exec("INSERT INTO filtro_demo (id, nome) VALUES (103, '')"); // an empty text stored as such
    }

    static QStringList hostileTexts() {
        return {"O'Brien",
                "x'); CREATE TEMP TABLE injected (i int); --",
                "' OR '1'='1",
                "50% off",
                "a_b",
                "/* not a comment",
                "-- not a comment",
                "semi;colon",
                ":nome",
                "back\\slash'",
                "$$ dollar"};
    }

    void exec(const QString& sql) {
        data::Query q;
        q.setSql(sql);
        q.execSql();
    }

    void insert(int id, const QString& nome, double qtd, const char* when) {
        data::Query q;
        q.setSql("INSERT INTO filtro_demo VALUES (:id, :nome, :qtd, CAST(:data AS timestamp(0)))");
        q.setParam("id", id);
        q.setParam("nome", nome);
        q.setParam("qtd", qtd);
        q.setParam("data", QString::fromLatin1(when));
        q.execSql();
    }

    // The ids the statement returns once the rows' criteria are written into
    // its filter area, as the criteria dialog does.
    QList<int> filtered(const QStringList& statement, const std::vector<Criterion>& rows) {
        data::Query q;
        q.setSql(statement);
        q.open();
        const QStringList lines = criterionLines(rows, q.fields());
        q.close();
        q.setSql(applyFilter(statement, lines).statement());
        q.open();
        QList<int> ids;
        for (q.first(); !q.eof(); q.next())
            ids << q.value(0).toInt();
        return ids;
    }

    QList<int> filtered(const std::vector<Criterion>& rows) {
        return filtered({"select id, nome, qtd, data from filtro_demo", framework::clauses::kOrderByMarker,
                         R"(ORDER BY "id")"},
                        rows);
    }

    bool injectedTableExists() {
        data::Query q;
        q.setSql("SELECT to_regclass('pg_temp.injected') IS NOT NULL AS found");
        q.open();
        return q.value(0).toBool();
    }

    std::unique_ptr<data::Database> db;
};

} // namespace

TEST_F(CriteriaOnServer, RowsJoinWithTheServersPrecedence) {
    // Product 1001, or group 3 heavier than 20 kg: A OR (B AND C).
    const QStringList produtos = {"select sequencial_produto, codigo_produto, id_grupo, peso_liquido",
                                  "  from torel_ven.produto", framework::clauses::kWhereMarker,
                                  framework::clauses::kOrderByMarker, R"(ORDER BY "sequencial_produto")"};
    const std::vector<Criterion> rows = {
        {"E", "CODIGO_PRODUTO", "IGUAL", "1001", ""},
        {"OU", "ID_GRUPO", "IGUAL", "3", ""},
        {"E", "PESO_LIQUIDO", "MAIOR", "20", ""},
    };
    EXPECT_EQ(filtered(produtos, rows), (QList<int>{1, 6, 7}));
}

TEST_F(CriteriaOnServer, TypedTextIsMatchedLiterallyAndNeverRunsAsSql) {
    int id = 0;
    for (const QString& text : hostileTexts()) {
        ++id;
        EXPECT_EQ(filtered({{"E", "NOME", "IGUAL", text, ""}}), QList<int>{id}) << text.toStdString();
        EXPECT_EQ(filtered({{"E", "NOME", "DENTRO", text, ""}}), QList<int>{id}) << text.toStdString();
        EXPECT_TRUE(filtered({{"E", "NOME", "CONTENDO", text, ""}}).contains(id)) << text.toStdString();
    }
    // Typed wildcards stay wildcards; a backslash is no escape character.
    EXPECT_EQ(filtered({{"E", "NOME", "INICIADO", "a_", ""}}), QList<int>{5});
    EXPECT_EQ(filtered({{"E", "NOME", "FINALIZADO", "slash'", ""}}), QList<int>{10});
    EXPECT_EQ(filtered({{"E", "NOME", "INICIADO", "back\\", ""}}), QList<int>{10});
    EXPECT_FALSE(injectedTableExists()) << "a second statement ran";
}

TEST_F(CriteriaOnServer, NumbersAndDatesReachTheServerAsTheirValues) {
    EXPECT_EQ(filtered({{"E", "QTD", "MAIOR IGUAL", "1.5e1", ""}}), (QList<int>{101, 102}));
    EXPECT_EQ(filtered({{"E", "QTD", "DENTRO", "-1, 3,'16'", ""}}), (QList<int>{3, 102}));
    // A date is the day at midnight, as the ERP's dates compare.
    EXPECT_EQ(filtered({{"E", "DATA", "IGUAL", "1/2/2024", ""}}), QList<int>{101});
    EXPECT_EQ(filtered({{"E", "DATA", "ENTRE", "01/02/2024", "02/02/2024"}}), (QList<int>{101, 102}));
    EXPECT_EQ(filtered({{"E", "DATA", "DENTRO", "'01/02/2024'", ""}}), QList<int>{101});
    EXPECT_EQ(filtered({{"E", "DATA", "NULO", "", ""}}), QList<int>{103});
}

TEST_F(CriteriaOnServer, AnEmptyValueMatchesNoRow) {
    // Row 103 holds an empty text; compared with an empty value nothing
    // matches, with either operator, as on the ERP's server.
    EXPECT_TRUE(filtered({{"E", "NOME", "IGUAL", "", ""}}).isEmpty());
    EXPECT_TRUE(filtered({{"E", "NOME", "DIFERENTE", "", ""}}).isEmpty());
}

TEST_F(CriteriaOnServer, InjectionThroughNumbersAndDatesIsRefusedBeforeTheServer) {
    EXPECT_THROW(filtered({{"E", "QTD", "IGUAL", "1; CREATE TEMP TABLE injected (i int)", ""}}),
                 InvalidCriterion);
    EXPECT_THROW(
        filtered({{"E", "DATA", "IGUAL", "01/01/2024'); CREATE TEMP TABLE injected (i int); --", ""}}),
        InvalidDate);
    EXPECT_FALSE(injectedTableExists());
}
