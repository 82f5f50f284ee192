/*
 * Gives the lot entry tests their database helpers, their test rows and a way to run a label job
 * and read back what it did. Queries and inserts go through a few small helpers on the kSu
 * connection, which must be open before they are called. Rows whose ids are taken as the highest
 * plus one are made in a transaction that first takes a shared advisory lock. A test typically
 * builds a label with registro(), runs it with roda() and then compares the log with what
 * entradas(), motivos() or lugares() find in the tables.
 */
#include "LotEntryFixtures.h"

#include "LabelTestSupport.h"
#include "data/Database.h"
#include "data/DateTime.h"
#include "data/Transaction.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lottest {

using data::Variant;
using labels::TEtiqueta;
using labels::TGeraEtiquetaTesteira;

// Returns the query already open, and the caller owns it. It suits any statement that returns
// rows, including an INSERT with RETURNING as in novaEntrada().
std::unique_ptr<data::Query> consulta(const QString& sql, const Params& params) {
    auto q = std::make_unique<data::Query>(kSu);
    q->setSql(sql);
    for (const auto& [nome, valor] : params)
        q->setParam(nome, valor);
    q->open();
    return q;
}

// Takes the first column of the first row. No row at all gives a null Variant, so the result alone
// can't tell that from a stored null.
Variant valor(const QString& sql, const Params& params) {
    const auto q = consulta(sql, params);
    return q->isEmpty() ? Variant() : q->value(0);
}

// Keeps one string for each row in the query's order; no rows give an empty list.
QStringList coluna(const QString& sql, const Params& params) {
    const auto q = consulta(sql, params);
    QStringList out;
    for (q->first(); !q->eof(); q->next())
        out << q->value(0).toString();
    return out;
}

void executa(const QString& sql, const Params& params) {
    data::Query q(kSu);
    q.setSql(sql);
    for (const auto& [nome, valor] : params)
        q.setParam(nome, valor);
    q.execSql();
}

// Process 4321 with the tag LT gets L4321LT. The same tag gives the same number again within a
// process, so tests that must not see each other's entries need different tags.
QString caixa(const char* tag) {
    return QStringLiteral("L%1%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(tag));
}

QStringList entradas(const QString& numeroCaixa) {
    return coluna(QStringLiteral("SELECT id_lote_entrada FROM torel_pcp.lote_entrada WHERE numero_caixa = :c "
                                 "ORDER BY id_lote_entrada"),
                  {{QStringLiteral("c"), numeroCaixa}});
}

QStringList motivos(const QString& numeroCaixa) {
    return coluna(
        QStringLiteral("SELECT motivo FROM torel_pcp.lote_entrada_cancelamento WHERE numero_caixa = :c "
                       "ORDER BY id_lote_entrada_cancelamento"),
        {{QStringLiteral("c"), numeroCaixa}});
}

// Writes the entry directly, without a label job, with fixed weight, date and movement. The
// database assigns the id, which RETURNING hands back.
double novaEntrada(const QString& numeroCaixa, double produto) {
    return valor(QStringLiteral("INSERT INTO torel_pcp.lote_entrada (numero_caixa, sequencial_produto, peso, "
                                "data_producao, tipo_movimento, especie_movimento) "
                                "VALUES (:c, :p, 18.35, timestamp '2024-03-10 00:00:00', 1, 'PRO') "
                                "RETURNING id_lote_entrada"),
                 {{QStringLiteral("c"), numeroCaixa}, {QStringLiteral("p"), produto}})
        .toDouble();
}

namespace {
// Test programs run side by side on one database: the ids taken as MAX + 1
// below are drawn one program at a time, inside the caller's transaction.
void reservaIds() {
    // The lock lasts until the surrounding transaction ends. Outside one it would be gone as soon
    // as this statement finished, before the highest id was even read.
    executa(QStringLiteral("SELECT pg_advisory_xact_lock(8214)"));
}
} // namespace

double novoProduto() {
    // The lock, the reading of the highest number and the insert share one transaction. A second
    // program waits at the lock until the commit, and then its MAX includes this product.
    data::Transaction tx(data::Database::get(kSu));
    reservaIds();
    const double seq =
        // Below the ranges that other fixtures reserve by process id (1e9 on).
        valor(QStringLiteral("SELECT COALESCE(MAX(sequencial_produto), 0) + 1 FROM torel_ven.produto"
                             " WHERE sequencial_produto < 900000000"))
            .toDouble();
    // The product code is built from the same number, so 120 becomes LOT120 and is as distinct as
    // the key.
    executa(QStringLiteral(
                "INSERT INTO torel_ven.produto (sequencial_produto, codigo_produto, descricao, "
                "codigo_empresa, codigo_material) VALUES (:s, 'LOT' || :s, 'Produto de teste', 1, 101)"),
            {{QStringLiteral("s"), seq}});
    tx.commit();
    return seq;
}

// A product of 0 makes shelves that belong to no product, stored as null, while the entry that
// occupies them then uses product 1. All shelves and positions appear together at the commit.
void criaPrateleiras(double produto, const std::vector<Prateleira>& prateleiras) {
    data::Transaction tx(data::Database::get(kSu));
    reservaIds();
    // One entry stands in every occupied position of all the shelves.
    const double ocupante = novaEntrada(caixa("OCUP"), produto == 0 ? 1 : produto);
    double idPrateleira =
        valor(QStringLiteral("SELECT COALESCE(MAX(id_prateleira), 0) FROM torel_pcp.prateleira")).toDouble();
    // Holds the highest id in use and is raised before each insert. With 40 as the highest,
    // shelves of 3 and 2 positions get the items 41 to 43 and 44 to 45.
    double idItem =
        valor(QStringLiteral("SELECT COALESCE(MAX(id_item_prateleira), 0) FROM torel_pcp.item_prateleira"))
            .toDouble();
    for (const Prateleira& p : prateleiras) {
        ++idPrateleira;
        executa(
            QStringLiteral("INSERT INTO torel_pcp.prateleira (id_prateleira, numero_prateleira, corredor, "
                           "sequencial_produto) VALUES (:id, :n, :c, :p)"),
            {{QStringLiteral("id"), idPrateleira},
             {QStringLiteral("n"), p.numero},
             {QStringLiteral("c"), p.corredor},
             {QStringLiteral("p"), produto == 0 ? Variant() : Variant(produto)}});
        // Positions count from 1. A number in ocupadas beyond posicoes has no effect, because only
        // positions that are created are looked up.
        for (int ordem = 1; ordem <= p.posicoes; ++ordem)
            executa(
                QStringLiteral("INSERT INTO torel_pcp.item_prateleira (id_item_prateleira, id_prateleira, "
                               "ordem, id_lote_entrada) VALUES (:id, :p, :o, :l)"),
                {{QStringLiteral("id"), ++idItem},
                 {QStringLiteral("p"), idPrateleira},
                 {QStringLiteral("o"), ordem},
                 {QStringLiteral("l"), p.ocupadas.count(ordem) ? Variant(ocupante) : Variant()}});
    }
    tx.commit();
}

// Each place reads as corredor/numero/ordem. The order is that of text, so position 10 comes
// before position 2 on the same shelf.
QStringList lugares(const QString& idLoteEntrada) {
    return coluna(QStringLiteral("SELECT pr.corredor || '/' || pr.numero_prateleira || '/' || i.ordem "
                                 "  FROM torel_pcp.item_prateleira i "
                                 "  JOIN torel_pcp.prateleira pr ON pr.id_prateleira = i.id_prateleira "
                                 " WHERE i.id_lote_entrada = :id ORDER BY 1"),
                  {{QStringLiteral("id"), idLoteEntrada.toDouble()}});
}

std::shared_ptr<LotLog> roda(const TEtiqueta& etq, LotJob::Imprime imprime, QSet<int> recusadas) {
    auto log = std::make_shared<LotLog>();
    // The callback and the job each hold a share of the log, so it stays alive for both even if
    // the wait below runs out.
    TGeraEtiquetaTesteira::CriarEtqComDesfecho<LotJob>(
        etq, false, [log](const labels::DesfechoEtiqueta& d) { log->desfechos.push_back(d); }, log,
        std::move(imprime), std::move(recusadas));
    // This check isn't fatal: a job that doesn't finish fails the test, but the caller still gets
    // the log as far as it went.
    EXPECT_TRUE(labeltest::waitForJobs());
    return log;
}

QStringList impressas(const LotLog& log) {
    QStringList ids;
    for (const QString& e : log.eventos())
        ids << e.section(QLatin1Char(' '), 2);
    return ids;
}

// A fixed moment, so that the values a test expects don't depend on the day it runs.
double diaDeProducao() {
    return data::toDays(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
}

// Asks for both the lot entry and the printed label. Layout and port are left for the caller to
// set. The expiry adds 90 days to the production day, which gives 13 June 2024.
TEtiqueta registro(const QString& numeroCaixa, double produto) {
    TEtiqueta e;
    e.qtdEtiquetas = 1;
    e.geraLoteEntrada = true;
    e.imprimeTesteira = true;
    e.numeroCaixa = numeroCaixa;
    e.sequencialProduto = produto;
    e.dataProducao = diaDeProducao();
    e.dataImpressa = diaDeProducao();
    e.dataValidade = diaDeProducao() + 90;
    e.pesoLiquido = 12.5;
    e.qtdPC = 6;
    e.tipoMovimento = 1;
    e.especieMovimento = QStringLiteral("PRO");
    e.codigoSif = QStringLiteral("1234");
    e.idLinhaProducao = 1;
    e.idTabelaPcp = 1;
    e.nomeTerminal = QStringLiteral("ESTACAO-LOT");
    return e;
}

} // namespace lottest
