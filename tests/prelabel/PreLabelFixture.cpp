/*
 * Prepares and removes the rows that the pre-label tests work on, and replaces the start of label
 * jobs with one that records them. SetUp opens a superuser connection, takes a lock, clears old
 * rows, seeds new ones and only then opens the operator's session; TearDown goes the other way and
 * gives the lock up last. Seeded ids are base() plus a small number, which lets the cleanup find
 * rows by range. The helpers that write and read back rows use the superuser connection, apart
 * from the operator's session. RecordingStarter keeps each label it accepts and decides how and
 * when its end is reported.
 */
#include "PreLabelFixture.h"

#include "TestDatabase.h"
#include "data/Query.h"
#include "prelabel/EngineJobStarter.h"

#include <QCoreApplication>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace prelabeltest {

namespace {
// Tests of this program draw pre-label ids one after another: one at a time.
constexpr int64_t kLockKey = 0x70726531;

// Run in this order, so that products and lines exist before the plans and items that name them.
// Dates are relative to the database's today and do not age: plan 2 lies seven days ahead. Product
// 1 appears twice in plan 1 (600 and 400), product 3 has no weight and product 4 weighs zero. All
// four lines have ativa = 1; the third differs by its layouts, 4 and 4.
const char* const kSeed[] = {
    "INSERT INTO torel_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa, "
    "peso_liquido,"
    "                               id_grupo, codigo_unidade_medida) VALUES"
    " (:b + 1, 'T' || (:b + 1), 'Teste por peso', 1, 20, 1, 'KG'),"
    " (:b + 2, 'T' || (:b + 2), 'Teste por caixa', 1, 18, 1, 'KG'),"
    " (:b + 3, 'T' || (:b + 3), 'Teste sem peso', 1, NULL, 1, 'KG'),"
    " (:b + 4, 'T' || (:b + 4), 'Teste peso zero', 1, 0, 1, 'KG'),"
    " (:b + 5, 'T' || (:b + 5), 'Teste peças', 1, 12, 1, 'KG'),"
    " (:b + 6, 'T' || (:b + 6), 'Teste peças novo', 1, 10, 1, 'KG')",

    "INSERT INTO torel_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
    "  utiliza_esteira_automatizada, informar_qtde_pecas, id_layout_pre_etq_produto, "
    "id_layout_pre_etq_quantidade,"
    "  utiliza_pre_etq_quantidade, pre_etiqueta_qtd_produtos, pre_etiqueta_idalfanumerico, ativa) VALUES"
    " (:b + 1, 1, 'Teste normal', 1, 0, 2, 3, 1, NULL, NULL, 1),"
    " (:b + 2, 1, 'Teste peças', 1, 1, 2, 3, 1, 1, 1, 1),"
    " (:b + 3, 1, 'Teste inativo', 1, 0, 4, 4, 1, 0, 0, 1),"
    " (:b + 4, 1, 'Teste resumo', 1, 0, 2, 3, 0, 0, 0, 1)",

    "INSERT INTO torel_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, id_familia,"
    "                                  data_programacao) VALUES"
    " (:b + 1, 1, :b + 1, 1, date_trunc('day', localtimestamp(0))),"
    " (:b + 2, 1, :b + 1, 1, date_trunc('day', localtimestamp(0)) + interval '7 days'),"
    " (:b + 3, 1, :b + 2, 1, date_trunc('day', localtimestamp(0))),"
    " (:b + 4, 1, :b + 3, 1, date_trunc('day', localtimestamp(0)))",

    "INSERT INTO torel_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto,"
    "                                       quantidade_produzir, tipo_unidade_medida) VALUES"
    " (:b + 1, :b + 1, :b + 1, 600, 'P'), (:b + 2, :b + 1, :b + 1, 400, 'P'),"
    " (:b + 3, :b + 1, :b + 2, 40, 'C'), (:b + 4, :b + 1, :b + 3, 300, 'P'),"
    " (:b + 5, :b + 2, :b + 4, 100, 'P'),"
    " (:b + 6, :b + 3, :b + 5, 10, 'C'), (:b + 7, :b + 3, :b + 6, 5, 'C'),"
    " (:b + 8, :b + 4, :b + 2, 40, 'C')",

    // Box sizes of product 5 two and five days ago; the latest earlier date's
    // are the ones a new date copies.
    "INSERT INTO torel_pcp.produto_pecas (sequencial_produto, quantidade_pecas, quantidade_etiquetas,"
    "                                     data_programacao) VALUES"
    " (:b + 5, 12, 2, date_trunc('day', localtimestamp(0)) - interval '2 days' + interval '8 hours'),"
    " (:b + 5, 6, 1, date_trunc('day', localtimestamp(0)) - interval '2 days'),"
    " (:b + 5, 24, 4, date_trunc('day', localtimestamp(0)) - interval '5 days')",
};

// Dependent rows go first. producao_automatica is found through pre_etiqueta, so deleting the
// pre-labels earlier would leave that subselect with nothing to match. Pre-label ids come from the
// database and lie outside the range, hence the search by line or product. The range of 100 ids is
// the block that base() gives a process.
const char* const kCleanup[] = {
    "DELETE FROM torel_pcp.log_etiqueta WHERE id_linha_producao BETWEEN :b AND :b + 99",
    "DELETE FROM torel_pcp.producao_automatica WHERE id_pre_etiqueta IN"
    " (SELECT id_pre_etiqueta FROM torel_pcp.pre_etiqueta"
    "   WHERE id_linha_producao BETWEEN :b AND :b + 99 OR sequencial_produto BETWEEN :b AND :b + 99)",
    "DELETE FROM torel_pcp.pre_etiqueta"
    " WHERE id_linha_producao BETWEEN :b AND :b + 99 OR sequencial_produto BETWEEN :b AND :b + 99",
    "DELETE FROM torel_pcp.produto_pecas WHERE sequencial_produto BETWEEN :b AND :b + 99",
    "DELETE FROM torel_pcp.tabela_pcp WHERE id_tabela_pcp BETWEEN :b AND :b + 99",
    "DELETE FROM torel_pcp.linha_producao WHERE id_linha_producao BETWEEN :b AND :b + 99",
    "DELETE FROM torel_ven.produto WHERE sequencial_produto BETWEEN :b AND :b + 99",
};

void executa(const QString& database, const QString& sql, const std::map<QString, data::Variant>& params) {
    data::Query q(database);
    q.setSql(sql);
    for (const auto& [name, value] : params)
        q.setParam(name, value);
    q.execSql();
}
} // namespace

// Each process id has its own block of 100: 4321 gives 1000432100 and 4322 gives 1000432200. The
// id is made a double before multiplying, so a large one cannot overflow an integer, and whole
// numbers of this size are exact in a double.
double base() {
    return 1e9 + static_cast<double>(QCoreApplication::applicationPid()) * 100;
}

double produto(int n) {
    return base() + n;
}

// The enumerator's value is the line's offset in kSeed, so the two must change together.
double linha(Linha l) {
    return base() + static_cast<int>(l);
}

// Fills the selection by hand with what kSeed stores for the line, without reading the database; a
// change to a seeded line must be repeated here. For example, kResumo has
// utiliza_pre_etq_quantidade 0 and so false, and kInativo has layout 4 twice where the others have
// 2 and 3. Everything not set here returns to its default.
void Selecao::escolhe(Linha l, const QString& porta) {
    valor = {};
    valor.idLinhaProducao = prelabeltest::linha(l);
    valor.usaPreEtqQuantidade = l != kResumo;
    valor.modoPecas = l == kPecas;
    valor.idAlfanumerico = l == kPecas;
    valor.idLayoutProduto = l == kInativo ? 4.0 : 2.0;
    valor.idLayoutQuantidade = l == kInativo ? 4.0 : 3.0;
    textoPorta = porta;
}

void RecordingStarter::iniciar(const labels::TEtiqueta& etiqueta, labels::AoTerminarEtiqueta aoTerminar) {
    // The call is counted before the comparison, so a refused one still uses up its number. It
    // leaves no entry in registros and does not reach aoIniciar.
    if (++m_chamadas == falhaNaChamada)
        throw std::runtime_error("the job could not be started");
    registros.push_back(etiqueta);
    // Three ways to end a label: the real engine reports it, the test holds it until
    // terminaRetidas, or a timer reports it as printed. The engine wins if both flags are set.
    // Without a callback the last way has nothing to report.
    if (motor) {
        prelabel::EngineJobStarter().iniciar(etiqueta, std::move(aoTerminar));
    } else if (retem) {
        retidas.push_back(std::move(aoTerminar));
    } else if (aoTerminar) {
        // Without the engine every label counts as printed, as a printer
        // that takes everything would make it.
        labels::DesfechoEtiqueta d;
        d.etiqueta = d.quantidade = 1;
        d.resultado = labels::ResultadoEtiqueta::Impressa;
        d.numeroCaixa = etiqueta.numeroCaixa;
        // Even with a delay of 0 the callback runs from the event loop, after iniciar has
        // returned, so callers meet the same order as with a real job. The lambda owns the
        // callback and the outcome, because the locals are gone by then.
        QTimer::singleShot(atrasoMs, qApp, [aoTerminar = std::move(aoTerminar), d] { aoTerminar(d); });
    }
    // Runs after the label is recorded and handed on, so a test can act between two labels.
    if (aoIniciar)
        aoIniciar(m_chamadas);
}

void RecordingStarter::terminaRetidas(labels::ResultadoEtiqueta resultado) {
    // The list is emptied before the first callback runs. A callback that starts another label
    // adds to the new list and not to the one being walked, and a second call does not end the
    // same label twice.
    for (auto& aoTerminar : std::exchange(retidas, {})) {
        labels::DesfechoEtiqueta d;
        d.etiqueta = d.quantidade = 1;
        d.resultado = resultado;
        d.mensagem = QStringLiteral("retida pelo teste");
        if (aoTerminar)
            aoTerminar(d);
    }
}

void PreLabelDbTest::SetUp() {
    su = testsupport::openSuperuserDatabase(QStringLiteral("su"));
    // Waits until another process holding the key ends its session. It must come before the
    // cleanup and the seeding, and it lasts as long as the su connection stays open.
    exec(QStringLiteral("SELECT pg_advisory_lock(:k)"), {{QStringLiteral("k"), data::Variant(kLockKey)}});
    // A run that was cut short may have left rows under the same ids, since process ids are
    // reused; the inserts would then collide with them.
    limpa();
    for (const char* statement : kSeed)
        exec(QString::fromUtf8(statement));

    // As the module's own login leaves a session: role, national settings and
    // the company selected.
    db = testsupport::openOperatorDatabase(QStringLiteral("data_base"));
    executa(QStringLiteral("data_base"), QStringLiteral("SELECT torel.set_nls_parameters()"), {});
    executa(QStringLiteral("data_base"), QStringLiteral("SELECT pkg_torel.set_empresa(1)"), {});
    // The four lines of kSeed; a line added there changes this number.
    ASSERT_EQ(valor(QStringLiteral("SELECT count(*) FROM torel_pcp.linha_producao WHERE id_linha_producao "
                                   "BETWEEN :b AND :b + 99"))
                  .toInt(),
              4);
}

void PreLabelDbTest::TearDown() {
    // Jobs must end before the connection and the rows go away beneath them. EXPECT and not
    // ASSERT, so the cleanup still runs when the wait fails.
    EXPECT_TRUE(labeltest::waitForJobs()) << "label jobs still running";
    // Closed before the deletes: a transaction left open in the operator's session could hold row
    // locks and make them wait.
    db.reset();
    limpa();
    su.reset(); // ends the session and so the lock
}

void PreLabelDbTest::limpa() {
    for (const char* statement : kCleanup)
        exec(QString::fromUtf8(statement));
}

// Binds b only where the text mentions it, so that statements such as the lock can go through here
// too. The search is for the characters ":b", so a parameter whose name merely starts with b
// counts as well. A b given by the caller is kept.
void PreLabelDbTest::exec(const QString& sql, const std::map<QString, data::Variant>& params) {
    auto all = params;
    if (sql.contains(QLatin1String(":b")))
        all.emplace(QStringLiteral("b"), base());
    executa(QStringLiteral("su"), sql, all);
}

// Gives the first column of the first row, or an empty Variant when there is no row. As it opens a
// result, it also serves for INSERT ... RETURNING, as in preEtiqueta.
data::Variant PreLabelDbTest::valor(const QString& sql, const std::map<QString, data::Variant>& params) {
    data::Query q(QStringLiteral("su"));
    q.setSql(sql);
    for (const auto& [name, value] : params)
        q.setParam(name, value);
    if (sql.contains(QLatin1String(":b")))
        q.setParam(QStringLiteral("b"), base());
    q.open();
    return q.isEmpty() ? data::Variant() : q.value(0);
}

std::vector<std::vector<data::Variant>> PreLabelDbTest::entradasLog(Linha l, const QString& colunas) {
    data::Query q(QStringLiteral("su"));
    // The column list becomes part of the SQL text, and its order is the order of the values in
    // each row returned. Rows are sorted by log id.
    q.setSql(QStringLiteral("SELECT ") + colunas +
             QStringLiteral(" FROM torel_pcp.log_etiqueta WHERE id_linha_producao = :linha"
                            " ORDER BY id_log_etiqueta"));
    q.setParam(QStringLiteral("linha"), linha(l));
    q.open();
    std::vector<std::vector<data::Variant>> linhas;
    for (q.first(); !q.eof(); q.next()) {
        linhas.emplace_back();
        for (int i = 0; i < q.fieldCount(); ++i)
            linhas.back().push_back(q.value(i));
    }
    return linhas;
}

// Dates the pre-label at one in the morning, diasAtras days before the database's today: 0 is
// today at 01:00, 2 the day before yesterday. p is the product's number in kSeed, not its id. The
// id returned is the one the database gave.
double PreLabelDbTest::preEtiqueta(Linha l, int p, int familia, int diasAtras) {
    return valor(QStringLiteral(
                     "INSERT INTO torel_pcp.pre_etiqueta (usuario_criacao, data_criacao, sequencial_produto,"
                     " id_familia_rendimento, id_linha_producao) VALUES ('operador',"
                     " date_trunc('day', localtimestamp(0)) - :dias * interval '1 day' + interval '1 hour',"
                     " :produto, :familia, :linha) RETURNING id_pre_etiqueta"),
                 {{QStringLiteral("dias"), diasAtras},
                  {QStringLiteral("produto"), produto(p)},
                  {QStringLiteral("familia"), familia},
                  {QStringLiteral("linha"), linha(l)}})
        .toDouble();
}

// Takes an id from preEtiqueta: the cleanup finds this row only through a pre-label of a test line
// or product.
void PreLabelDbTest::producaoAutomatica(double idPreEtiqueta, const data::Variant& loteEntrada) {
    exec(QStringLiteral("INSERT INTO torel_pcp.producao_automatica (id_pre_etiqueta, id_lote_entrada)"
                        " VALUES (:pre, :lote)"),
         {{QStringLiteral("pre"), idPreEtiqueta}, {QStringLiteral("lote"), loteEntrada}});
}

std::vector<PreEtiquetaRow> PreLabelDbTest::preEtiquetas(Linha l) {
    data::Query q(QStringLiteral("su"));
    // The columns are read by position into PreEtiquetaRow, so their order must match its members.
    // Whether a row is from today is decided by the database's clock, the same one that dates the
    // rows.
    q.setSql(QStringLiteral(
        "SELECT id_pre_etiqueta, sequencial_produto, id_familia_rendimento, pecas, quantidade_pecas,"
        " id_alfa, usuario_criacao,"
        " CASE WHEN trunc(data_criacao) = trunc(localtimestamp(0)) THEN 1 ELSE 0 END AS hoje"
        " FROM torel_pcp.pre_etiqueta WHERE id_linha_producao = :linha ORDER BY id_pre_etiqueta"));
    q.setParam(QStringLiteral("linha"), linha(l));
    q.open();
    std::vector<PreEtiquetaRow> rows;
    for (q.first(); !q.eof(); q.next())
        rows.push_back({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3),
                        q.value(4), q.value(5), q.value(6).toString(), q.value(7).toBool()});
    return rows;
}

// Writes the id in base 36 with capitals, padded with zeros to seven places: 36 gives "0000010"
// and 1295 gives "00000ZZ". A longer result is not cut.
QString alfanumerico(double id) {
    return QString::number(static_cast<qint64>(id), 36).toUpper().rightJustified(7, QLatin1Char('0'));
}

} // namespace prelabeltest
