/*
 * Prepares the database state and label records that the check tests start from, and turns the
 * messages a job showed into comparable text. The statement helpers take a connection by name and
 * run one SQL text on it; the builders use them, or a query with bound parameters. Roles and plans
 * are made in a transaction that takes an advisory lock first, so programs running side by side
 * take turns until each commits. A plan has to exist before boxes are recorded, because those rows
 * carry its id and an item's id.
 */
#include "CheckFixtures.h"

#include "TestDatabase.h"
#include "data/Query.h"
#include "data/Transaction.h"
#include "data/Types.h"
#include "session/SharedRoutines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace checktest {

using data::Variant;

// Gives the first column of the first row, or an empty Variant when there is no row. An aggregate
// such as MAX returns a row even over an empty table, so there the result comes from that row.
Variant value(const QString& db, const QString& sql) {
    data::Query q(db);
    q.setSql(sql);
    q.open();
    return q.isEmpty() ? Variant() : q.value(0);
}

void execute(const QString& db, const QString& sql) {
    data::Query q(db);
    q.setSql(sql);
    q.execSql();
}

std::unique_ptr<data::Database> openRestricted(const QString& name, const QString& role,
                                               const QStringList& tables) {
    {
        // Declared before the transaction, so that at the end of this block the transaction goes
        // first and the connection after it.
        auto su = testsupport::openSuperuserDatabase(QStringLiteral("restrita_su"));
        const QString db = su->name();
        // A role name cannot be a bound parameter in CREATE ROLE or GRANT, so it is quoted and
        // joined into the text. The lookup in pg_roles compares it as a plain value and takes it
        // unquoted.
        const QString papel = data::quoteIdentifier(role);
        // Test programs run side by side: one of them makes the role.
        data::Transaction tx(*su);
        // Has to precede the lookup: a second program waits here until the first commits and then
        // finds the role. With the lookup first, both could find nothing and the later CREATE ROLE
        // would fail.
        execute(db, QStringLiteral("SELECT pg_advisory_xact_lock(8215)"));
        data::Query existe(db);
        existe.setSql(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = :papel"));
        existe.setParam(QStringLiteral("papel"), role);
        existe.open();
        if (existe.isEmpty()) {
            execute(db, QStringLiteral("CREATE ROLE ") + papel + QStringLiteral(" LOGIN BYPASSRLS"));
            execute(db, QStringLiteral("GRANT USAGE ON SCHEMA torel, torel_fis, torel_mat, torel_ven, "
                                       "torel_pcp, torel_pec TO ") +
                            papel);
            // Grants are given only along with a new role. A call with the same role and a longer
            // list adds none, so a different set of tables needs a role name of its own.
            for (const QString& table : tables)
                execute(db, QStringLiteral("GRANT SELECT ON ") + table + QStringLiteral(" TO ") + papel);
        }
        tx.commit();
    }
    // The login comes after the commit, since another session cannot see a role that is not yet
    // committed.
    auto db = std::make_unique<data::Database>(name);
    db->setParams(QStringList{QStringLiteral("user=") + role});
    db->open();
    return db;
}

// The whole part of the day count is the date and the fraction the time of day: 45000.75 becomes
// 45000.
double serverToday() {
    return std::trunc(session::ServerDateTime());
}

labels::TEtiqueta caixaDaLinhaF(double hoje) {
    labels::TEtiqueta e;
    e.qtdEtiquetas = 1;
    e.validaTesteira = true;
    e.origemProcessoLinha = QStringLiteral("D");
    e.idLinhaProducao = 6;
    e.codigoProduto = QStringLiteral("1001");
    e.sequencialProduto = 1;
    e.numeroLote = 1001;
    e.qtdPC = 12;
    e.pesoLiquido = 10;
    e.dataProducao = hoje;
    e.dataImpressa = hoje;
    e.dataValidade = hoje + 90;
    return e;
}

Plano newPlan(const QString& su, bool iniciado, const std::vector<Item>& itens) {
    data::Transaction tx(data::Database::get(su));
    // The ids are drawn as MAX + 1, one test program at a time.
    execute(su, QStringLiteral("SELECT pg_advisory_xact_lock(8214)"));
    Plano plano;
    // GREATEST passes over nulls, so an empty table gives 1000 + 1 = 1001; a highest id of 1500
    // gives 1501.
    plano.id =
        value(su, QStringLiteral("SELECT GREATEST(MAX(id_tabela_pcp), 1000) + 1 FROM torel_pcp.tabela_pcp"))
            .toDouble();
    data::Query q(su);
    q.setSql(
        QStringLiteral("INSERT INTO torel_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, "
                       "id_familia, data_programacao, data_inicio_producao) "
                       "VALUES (:id, 1, 6, 1, date_trunc('day', localtimestamp(0)), :inicio)"));
    q.setParam(QStringLiteral("id"), plano.id);
    // The type is stated because the value may be the empty Variant, which stands for a plan not
    // yet started.
    q.setParam(QStringLiteral("inicio"), iniciado ? Variant::fromDateTime(serverToday()) : Variant(),
               data::ParamType::DateTime);
    q.execSql();
    // This is the last id in use, without the + 1: the loop raises it before each insert. On an
    // empty table two items get 1001 and 1002, and plano.itens keeps them in the order of the
    // entries given.
    double item = value(su, QStringLiteral("SELECT GREATEST(MAX(id_item_tabela_pcp), 1000) FROM "
                                           "torel_pcp.item_tabela_pcp"))
                      .toDouble();
    for (const Item& i : itens) {
        data::Query novo(su);
        novo.setSql(QStringLiteral(
            "INSERT INTO torel_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "quantidade_produzir, tipo_unidade_medida, tolerancia, situacao, quantidade_produzida, "
            "fator_rastreabilidade_desossa) VALUES (:id, :plano, :produto, :quantidade, 'C', :tolerancia, "
            "'A', 0, 1)"));
        novo.setParam(QStringLiteral("id"), ++item);
        novo.setParam(QStringLiteral("plano"), plano.id);
        novo.setParam(QStringLiteral("produto"), i.sequencialProduto);
        novo.setParam(QStringLiteral("quantidade"), i.quantidadeProduzir);
        novo.setParam(QStringLiteral("tolerancia"), i.tolerancia);
        novo.execSql();
        plano.itens.push_back(item);
    }
    tx.commit();
    return plano;
}

void recordBoxes(const QString& su, const Plano& plano, double item, double sequencialProduto, int count,
                 double pecas, double peso) {
    // One statement inserts every box: n runs from 1 to count, so a count of 3 gives numbers
    // ending in -1, -2 and -3, and a count of 0 gives no row. Weight and pieces are per box, not
    // shared out among them.
    data::Query q(su);
    q.setSql(QStringLiteral("INSERT INTO torel_pcp.lote_entrada (numero_caixa, data_producao, "
                            "sequencial_produto, peso, quantidade, "
                            "producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao) "
                            "SELECT 'VT-' || :plano || '-' || n, date_trunc('day', localtimestamp(0)), "
                            ":produto, :peso, :pecas, 1, "
                            ":plano, :item, 6 FROM generate_series(1, :count) AS n"));
    q.setParam(QStringLiteral("plano"), plano.id);
    q.setParam(QStringLiteral("produto"), sequencialProduto);
    q.setParam(QStringLiteral("peso"), peso);
    q.setParam(QStringLiteral("pecas"), pecas);
    q.setParam(QStringLiteral("item"), item);
    q.setParam(QStringLiteral("count"), count, data::ParamType::Integer);
    q.execSql();
}

// The sound is checked here with EXPECT, so a silent message fails the calling test but the list
// is still built in full.
QStringList shown(const labeltest::FakeDialogs& dialogs) {
    QStringList out;
    for (const auto& m : dialogs.messages()) {
        EXPECT_TRUE(m.sound) << m.text.toStdString();
        out << QString::number(m.fontSize) + QLatin1Char(' ') + m.text;
    }
    return out;
}

} // namespace checktest
