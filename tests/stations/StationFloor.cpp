/*
 * Builds in the database what a station needs to work with: a product, a production plan with one
 * item, a label layout, shelves and pre-labels. novaPlanta comes first, and the Planta it returns
 * carries the ids that the other methods put into their rows or queries. Products, plans and
 * shelves take the highest id plus one, so those steps run in a transaction that holds an advisory
 * lock shared by the test programs. Layout ids come from the process id instead, and the
 * destructor deletes that range.
 */
#include "StationFloor.h"

#include "data/Database.h"
#include "data/Query.h"
#include "data/Transaction.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace stationtest {

using data::ParamType;
using data::Variant;

namespace {

using Params = std::vector<std::pair<QString, Variant>>;

// Returns the query it was given, so that a caller can go straight on to open() or execSql().
data::Query& prepara(data::Query& q, const QString& sql, const Params& params) {
    q.setSql(sql);
    for (const auto& [nome, valor] : params)
        q.setParam(nome, valor);
    return q;
}

// Gives the first column of the first row. No row and a NULL column both come back as a null
// Variant, which the queries for new ids rule out with COALESCE or GREATEST.
Variant valor(const QString& su, const QString& sql, const Params& params = {}) {
    data::Query q(su);
    prepara(q, sql, params).open();
    return q.isEmpty() ? Variant() : q.value(0);
}

void executa(const QString& su, const QString& sql, const Params& params = {}) {
    data::Query q(su);
    prepara(q, sql, params).execSql();
}

// The label of a box: its number and the pre-label it was weighed against,
// read back through its lot entry's automatic-production row (one row for any
// box, as every layout of the database gives; a box recorded twice fails).
const QString kConsultaEtiqueta = QStringLiteral(
    "select cast(:NUMERO_CAIXA as varchar(30)) as numero_caixa,\n"
    "       (select cast(pa.id_pre_etiqueta as varchar(20))\n"
    "          from torel_pcp.lote_entrada le\n"
    "          join torel_pcp.producao_automatica pa on pa.id_lote_entrada = le.id_lote_entrada\n"
    "         where le.numero_caixa = :NUMERO_CAIXA) as pre_etiqueta\n"
    "  from dual");
// The names between << and >> are the column names of the query above in capitals, so a column
// renamed there must be renamed here too.
const QString kModeloEtiqueta = QStringLiteral("^XA\r\n^CI28\r\n^PW812\r\n"
                                               "^FO30,30^A0N,40,40^FDCaixa <<NUMERO_CAIXA>>^FS\r\n"
                                               "^FO30,90^A0N,30,30^FDPre <<PRE_ETIQUETA>>^FS\r\n"
                                               "^FO30,140^BY3^BCN,120,Y,N,N^FD<<NUMERO_CAIXA>>^FS\r\n"
                                               "^XZ\r\n");

} // namespace

Chao::Chao(QString su) : m_su(std::move(su)) {}

// Layout ids of this process: pid × 1000 + 900 on (other fixtures keep the
// first 900 of the range).
Chao::~Chao() {
    // With process id 4321 the range is 4321900 to 4321999. It depends on the process alone, so
    // the delete takes the layouts of every Chao in this program.
    const double base = static_cast<double>(QCoreApplication::applicationPid()) * 1000 + 900;
    executa(m_su, QStringLiteral("DELETE FROM torel_ven.layout_exp WHERE id_layout_exp BETWEEN :de AND :ate"),
            {{QStringLiteral("de"), base}, {QStringLiteral("ate"), base + 99}});
}

Planta Chao::novaPlanta() {
    Planta p;
    // The counter goes up before it is added, so a counter at 0 gives process id 4321 the layout
    // 4321901. Numbers up to 99 stay inside the range that the destructor clears; a higher one
    // would run into the next process id's thousand.
    p.layout = static_cast<double>(QCoreApplication::applicationPid()) * 1000 + 900 + ++m_layouts;
    // Has to be open before the lock is taken: an xact lock lasts until its transaction ends, and
    // outside one it would be gone after its own statement.
    data::Transaction tx(data::Database::get(m_su));
    // Test programs run side by side on one database: ids drawn as MAX + 1
    // are drawn one program at a time.
    executa(m_su, QStringLiteral("SELECT pg_advisory_xact_lock(8214)"));
    // Ids from 900000000 on are left out of the maximum, so a high one in use does not pull the
    // new id up there. An empty table gives 1.
    p.produto = valor(m_su, QStringLiteral("SELECT COALESCE(MAX(sequencial_produto), 0) + 1 FROM "
                                           "torel_ven.produto WHERE sequencial_produto < 900000000"))
                    .toDouble();
    // Product 57 gets the code EST57. The format 'f' without decimals keeps a large id from being
    // written with an exponent.
    p.codigo = QStringLiteral("EST%1").arg(p.produto, 0, 'f', 0);
    const Params produto{{QStringLiteral("s"), p.produto}, {QStringLiteral("c"), p.codigo}};
    // Copies product 1 whole and replaces just its id and code, so the columns need not be listed
    // here. Product 1 must exist: without it the statement inserts nothing and raises no error.
    executa(
        m_su,
        QStringLiteral("INSERT INTO torel_ven.produto SELECT (jsonb_populate_record(p, jsonb_build_object("
                       "'sequencial_produto', cast(:s as numeric), 'codigo_produto', cast(:c as text)))).* "
                       "FROM torel_ven.produto p WHERE p.sequencial_produto = 1"),
        produto);
    // Product 1 may have several rows here, and each copy needs an id of its own: with a maximum
    // of 500, row_number makes them 501, 502 and so on.
    executa(m_su,
            QStringLiteral(
                "INSERT INTO torel_ven.produto_pcp SELECT (jsonb_populate_record(x, jsonb_build_object("
                "'id_produto_pcp', (SELECT MAX(id_produto_pcp) FROM torel_ven.produto_pcp) + row_number() "
                "OVER (), 'sequencial_produto', cast(:s as numeric)))).* "
                "FROM torel_ven.produto_pcp x WHERE x.sequencial_produto = 1"),
            {{QStringLiteral("s"), p.produto}});

    // Below the ranges other test programs keep from 1e9 on (and remove when
    // they end): the next id after one of theirs would be removed with them.
    p.plano =
        valor(m_su, QStringLiteral("SELECT GREATEST(MAX(id_tabela_pcp), 1000) + 1 FROM torel_pcp.tabela_pcp"
                                   " WHERE id_tabela_pcp < 1000000000"))
            .toDouble();
    // The plan is for the current day by the server's clock, and its line is the one Planta
    // already holds, since nothing here sets it.
    executa(
        m_su,
        QStringLiteral("INSERT INTO torel_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, "
                       "id_familia, data_programacao, data_inicio_producao, observacao) VALUES (:id, 1, "
                       ":linha, 1, date_trunc('day', localtimestamp(0)), localtimestamp(0), 'Estações')"),
        {{QStringLiteral("id"), p.plano}, {QStringLiteral("linha"), p.linha}});
    // GREATEST passes over a NULL in PostgreSQL, so an empty table gives 1001.
    p.item = valor(m_su, QStringLiteral("SELECT GREATEST(MAX(id_item_tabela_pcp), 1000) + 1 FROM "
                                        "torel_pcp.item_tabela_pcp WHERE id_item_tabela_pcp < 1000000000"))
                 .toDouble();
    executa(
        m_su,
        QStringLiteral("INSERT INTO torel_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
                       "sequencial_produto, quantidade_produzir, tipo_unidade_medida, tolerancia, situacao, "
                       "quantidade_produzida, fator_rastreabilidade_desossa) "
                       "VALUES (:id, :plano, :produto, 100000, 'C', 10, 'A', 0, 1)"),
        {{QStringLiteral("id"), p.item},
         {QStringLiteral("plano"), p.plano},
         {QStringLiteral("produto"), p.produto}});
    // Ends the lock as well as the transaction. From here on other sessions can see the product
    // and the plan, and other programs can draw their ids.
    tx.commit();

    // Needs no lock, as its id belongs to this process. One ZPL text is bound once and stored for
    // all three resolutions.
    executa(
        m_su,
        QStringLiteral("INSERT INTO torel_ven.layout_exp (id_layout_exp, descricao, prefixo, extensao, tipo, "
                       "id_idioma, ativo, novo_layout, sql, layout_etiqueta, layout_etiqueta_300dpi, "
                       "layout_etiqueta_600dpi) VALUES (:id, 'Caixa das estações', 'CXA', 'ZPL', 'E', 1, 1, "
                       "1, :sql, :zpl, :zpl, :zpl)"),
        {{QStringLiteral("id"), p.layout},
         {QStringLiteral("sql"), kConsultaEtiqueta},
         {QStringLiteral("zpl"), kModeloEtiqueta}});
    return p;
}

// Adds the given number of shelves for the plant's product, each with the same number of
// positions. A count of zero makes an empty series and so no rows.
void Chao::criaPrateleiras(const Planta& planta, int prateleiras, int posicoes) {
    data::Transaction tx(data::Database::get(m_su));
    executa(m_su, QStringLiteral("SELECT pg_advisory_xact_lock(8214)"));
    // Both maximums are read after the lock is taken. Read earlier, another program could use the
    // same ids before these rows are in.
    const Variant base =
        valor(m_su, QStringLiteral("SELECT COALESCE(MAX(id_prateleira), 0) FROM torel_pcp.prateleira"));
    const Variant baseItem = valor(
        m_su, QStringLiteral("SELECT COALESCE(MAX(id_item_prateleira), 0) FROM torel_pcp.item_prateleira"));
    const std::pair<QString, Variant> prateleira{QStringLiteral("base"), base};
    const std::pair<QString, Variant> quantas{QStringLiteral("prateleiras"), prateleiras};
    // Shelf n gets the id base + n, and the next statement relies on the same sum to attach the
    // positions. The shelf numbers themselves start at 1 again in every call.
    executa(m_su,
            QStringLiteral("INSERT INTO torel_pcp.prateleira (id_prateleira, numero_prateleira, corredor, "
                           "sequencial_produto) SELECT :base + n, n, 1, :produto "
                           "FROM generate_series(1, cast(:prateleiras as integer)) n"),
            {prateleira, quantas, {QStringLiteral("produto"), planta.produto}});
    // Gives each shelf its own block of ids. With a highest id of 40 and 3 positions, shelf 1
    // takes 41 to 43 and shelf 2 takes 44 to 46.
    executa(
        m_su,
        QStringLiteral("INSERT INTO torel_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem) "
                       "SELECT :item + (n - 1) * :posicoes + o, :base + n, o "
                       "FROM generate_series(1, cast(:prateleiras as integer)) n, "
                       "generate_series(1, cast(:posicoes as integer)) o"),
        {prateleira, quantas, {QStringLiteral("item"), baseItem}, {QStringLiteral("posicoes"), posicoes}});
    tx.commit();
}

// Leaves the id out of the insert and gets it back through RETURNING, so no maximum is read and no
// lock is needed. As the statement yields rows, it is opened like a query.
std::vector<double> Chao::novasPreEtiquetas(const Planta& planta, int quantidade) {
    data::Query q(m_su);
    prepara(q,
            QStringLiteral("INSERT INTO torel_pcp.pre_etiqueta (usuario_criacao, sequencial_produto, "
                           "id_familia_rendimento, id_linha_producao, pecas, quantidade_pecas) "
                           "SELECT 'operador', :produto, 1, :linha, 12, 12 "
                           "FROM generate_series(1, cast(:n as integer)) RETURNING id_pre_etiqueta"),
            {{QStringLiteral("produto"), planta.produto},
             {QStringLiteral("linha"), planta.linha},
             {QStringLiteral("n"), quantidade}})
        .open();
    std::vector<double> ids;
    for (q.first(); !q.eof(); q.next())
        ids.push_back(q.value(0).toDouble());
    // SQL promises no order for the returned rows, so they are sorted to give callers ascending
    // ids.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Runs a query of the caller's and copies all its rows, so the result does not depend on the query
// object. The text may use :plano, :produto, both or neither.
std::vector<std::vector<Variant>> Chao::linhas(const QString& sql, const Planta& planta) const {
    data::Query q(m_su);
    q.setSql(sql);
    const std::pair<QString, double> chaves[] = {{QStringLiteral("plano"), planta.plano},
                                                 {QStringLiteral("produto"), planta.produto}};
    for (const auto& [nome, chave] : chaves)
        if (sql.contains(QLatin1Char(':') + nome))
            q.setParam(nome, chave);
    q.open();
    std::vector<std::vector<Variant>> out;
    for (q.first(); !q.eof(); q.next()) {
        std::vector<Variant> linha;
        for (int i = 0; i < q.fieldCount(); ++i)
            linha.push_back(q.value(i));
        out.push_back(std::move(linha));
    }
    return out;
}

} // namespace stationtest
