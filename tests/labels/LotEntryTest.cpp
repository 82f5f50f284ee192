// Lot entry recording against the ERP database: the lot entry row, what hangs
// on it (reprocessed predecessor, internal labels, automatic production,
// slaughter-lot links, shelf slots), its failures and its cancellation.
#include "LotEntryFixtures.h"

#include "LabelTestSupport.h"
#include "TestDatabase.h"
#include "data/Transaction.h"

#include <gtest/gtest.h>

using namespace labels;
using namespace labeltest;
using namespace lottest;
using data::Variant;

namespace {

// GoogleTest builds a new fixture object for each test, so recorded dialogs and changed settings
// do not carry over from one test to the next. Inside one test they do: a test that runs several
// cases and counts messages has to clear the dialogs between them.
class LotEntry : public ::testing::Test {
protected:
    // Two sessions with different rights are opened: the operator's under the name "data_base",
    // and the superuser's under kSu, through which the tests look at the rows past the row
    // security.
    void SetUp() override {
        base = testsupport::openOperatorDatabase(QStringLiteral("data_base"));
        su = testsupport::openSuperuserDatabase(kSu);
    }

    // Settings and dialogs are declared before the connections, so they are built first and
    // destroyed last, after both connections have closed.
    TestSettings settings;
    FakeDialogs dialogs;
    std::unique_ptr<data::Database> base;
    std::unique_ptr<data::Database> su;
};

} // namespace

TEST_F(LotEntry, TheLotEntryRowCarriesTheRecordWithNullsForNone) {
    struct Case {
        const char* tag;
        double pesoPadraoReal, idProcesso, idRecipienteIndustrial;
        Variant idRecepcaoOrigem, idRastreioOrigem;
        bool utilizaProcessoProducao;
        // peso_padrao_real, id_processo, id_recipiente_industrial,
        // id_recepcao_origem, id_rastreio_origem, utiliza_processo_producao
        QString esperado;
    };
    // The two cases are opposites. In "Z" a zero weight, zero ids, a Variant holding 0 and a null
    // Variant must all end as NULL, shown as "-". In "V" each value must arrive unchanged. The
    // flag is the exception: false is stored as 0, not as NULL.
    const Case cases[] = {
        {"Z", 0, 0, 0, Variant(0), Variant(), false, QStringLiteral("-/-/-/-/-/0")},
        {"V", 21.5, 7, 9, Variant(11), Variant(12), true, QStringLiteral("21.5/7/9/11/12/1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const QString box = caixa(c.tag);
        TEtiqueta etq = registro(box);
        etq.pesoPadraoReal = c.pesoPadraoReal;
        etq.idProcesso = c.idProcesso;
        etq.idRecipienteIndustrial = c.idRecipienteIndustrial;
        etq.idRecepcaoOrigem = c.idRecepcaoOrigem;
        etq.idRastreioOrigem = c.idRastreioOrigem;
        etq.utilizaProcessoProducao = c.utilizaProcessoProducao;
        etq.tipoEmbalagem = QStringLiteral("3");
        // The fraction is kept for the slaughter date: 2.75 days are 2 days and 18 hours, so
        // 2024-03-15 10:30 becomes 2024-03-12 16:30, which is what the row must show.
        etq.dataAbate = Variant::fromDateTime(diaDeProducao() - 2.75);
        const auto log = roda(etq);

        ASSERT_EQ(entradas(box).size(), 1);
        EXPECT_EQ(impressas(*log), entradas(box)) << "idLoteEntradaGerado is the new entry";
        // concat_ws skips null arguments, so the nullable columns go through coalesce first.
        // Without it a record with no values would read just "0", and a value stored in the wrong
        // column could not be told from one in the right column.
        const auto linha = consulta(
            QStringLiteral(
                "SELECT concat_ws('/', coalesce(peso_padrao_real::text, '-'), coalesce(id_processo::text, "
                "'-'), "
                "       coalesce(id_recipiente_industrial::text, '-'), coalesce(id_recepcao_origem::text, "
                "'-'), "
                "       coalesce(id_rastreio_origem::text, '-'), utiliza_processo_producao) AS nulos, "
                "       concat_ws('|', to_char(data_producao, 'YYYY-MM-DD HH24:MI:SS'), "
                "       to_char(data_validade, 'YYYY-MM-DD HH24:MI:SS'), to_char(data_abate, 'YYYY-MM-DD "
                "HH24:MI'), "
                "       peso, quantidade, tipo_embalagem, producao, nome_terminal) AS valores "
                "  FROM torel_pcp.lote_entrada WHERE numero_caixa = :c"),
            {{QStringLiteral("c"), box}});
        EXPECT_EQ(linha->text(QStringLiteral("nulos")), c.esperado);
        // The production date loses its 10:30 and is stored at midnight, and the expiry lies 90
        // days after it, also at midnight. The slaughter date beside them keeps its time of day.
        EXPECT_EQ(linha->text(QStringLiteral("valores")),
                  "2024-03-15 00:00:00|2024-06-13 00:00:00|2024-03-12 16:30|12.5|6|3|1|ESTACAO-LOT");
    }
}

// The view starts open and on its second row. A job that read on from the current row would attach
// only the second label, so finding the new entry's id on both rows shows that the walk begins
// with first().
TEST_F(LotEntry, InternalLabelsAreAttachedToTheNewEntryAndTheirViewReopened) {
    const QString box = caixa("EI");
    std::vector<double> ids;
    for (int i = 0; i < 2; ++i)
        ids.push_back(valor(QStringLiteral("INSERT INTO torel_pcp.etiqueta_interna (sequencial_produto, "
                                           "codigo_barras, quantidade) VALUES (1, :c, 1) "
                                           "RETURNING id_etiqueta_interna"),
                            {{QStringLiteral("c"), box}})
                          .toDouble());
    EtiquetasInternas view(ids);
    view.open();
    view.next(); // walked from its first row whatever the current one
    TEtiqueta etq = registro(box);
    // The job gets a plain pointer to a view on this test's stack. That holds because roda returns
    // only when the job has ended.
    etq.Q_EtiquetaInterna = &view;
    roda(etq);

    const QString id = entradas(box).value(0);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(coluna(QStringLiteral("SELECT id_lote_entrada FROM torel_pcp.etiqueta_interna "
                                    "WHERE codigo_barras = :c"),
                     {{QStringLiteral("c"), box}}),
              QStringList({id, id}));
    // One closing and one opening are the job's. The other opening is the test's own call above,
    // which is why the two counters differ by one.
    EXPECT_EQ(view.fechamentos, 1);
    EXPECT_EQ(view.aberturas, 2);
    EXPECT_EQ(view.foraDaGui, 0) << "the window's view is read and reopened on the GUI thread";
}

// Three labels give three production rows whose reading string is the same. It is built from the
// prefix, the pieces and the net weight in grams: "R", 6 pieces as "06" and 12.5 kg as "12500g"
// give "R%06%12500g".
TEST_F(LotEntry, AutomaticProductionRowsOfAJobShareTheReadingString) {
    const QString box = caixa("PA");
    TEtiqueta etq = registro(box);
    etq.qtdEtiquetas = 3;
    etq.geraProducaoAutomatica = true;
    etq.PreEtiquetasLeitura = QStringLiteral("R");
    etq.PreEtiquetaQtdePecas = 6;
    etq.pesoLiquido = 12.5;
    etq.PreEtiquetaID = 77;
    const auto log = roda(etq);

    const QStringList lotes = impressas(*log);
    ASSERT_EQ(lotes.size(), 3);
    // Labels after the first have the box number with "-2" and "-3" appended, so the entries are
    // found by prefix and not by equality. Rows are sorted by their own id, the order in which
    // they were written.
    const auto q =
        consulta(QStringLiteral(
                     "SELECT id_lote_entrada, concat_ws('|', string_plc, id_pre_etiqueta, id_linha_producao, "
                     "       to_char(data_producao, 'YYYY-MM-DD HH24:MI:SS'), mensagem_erro, id_tabela_pcp, "
                     "       origem_automatica, usuario_criacao, "
                     "       data_criacao > localtimestamp(0) - interval '1 hour') AS linha "
                     "  FROM torel_pcp.producao_automatica "
                     " WHERE id_lote_entrada IN (SELECT id_lote_entrada FROM torel_pcp.lote_entrada "
                     "                            WHERE numero_caixa LIKE :c || '%') "
                     " ORDER BY id_producao_automatica"),
                 {{QStringLiteral("c"), box}});
    QStringList deLotes;
    for (q->first(); !q->eof(); q->next()) {
        deLotes << q->text(QStringLiteral("id_lote_entrada"));
        EXPECT_EQ(
            q->text(QStringLiteral("linha")),
            "R%06%12500g|77|1|2024-03-15 00:00:00|Gerado Lote Entrada (Saída de Produção)|1|0|operador|t");
    }
    // Comparing the lists in order proves more than the count: each printed label has exactly one
    // production row, and the rows were written in the order of the labels.
    EXPECT_EQ(deLotes, lotes);
}

TEST_F(LotEntry, OnlyTheFirstValidatedLabelIsLinkedAndASecondLinkOfALotAddsItsPieces) {
    // The second slaughter lot is numbered above all existing ones, so it sorts after lot 1 and
    // the expected list of links has a fixed order. The id is kept because the expected text needs
    // it.
    const double outroLote =
        valor(QStringLiteral(
                  "INSERT INTO torel_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, "
                  "data_abate) SELECT max(id_lote_abate) + 1, 1, 1, localtimestamp(0) "
                  "FROM torel_pec.lote_abate RETURNING id_lote_abate"))
            .toDouble();
    const QString box = caixa("LA");
    TEtiqueta etq = registro(box);
    etq.qtdEtiquetas = 3;
    etq.validaTesteira = true;
    etq.atualizaLoteAbate = 1;
    // Lot 1 appears twice on purpose. Its 3 and 4 pieces must end in one link of 7, while the
    // other lot keeps its 5 in a link of its own.
    etq.listaLoteAbate = std::make_shared<ListaLoteAbate>(ListaLoteAbate{
        {QStringLiteral("1"), {Variant(1), Variant(3)}},
        {QStringLiteral("1"), {Variant(1), Variant(4)}},
        {QStringLiteral("2"), {Variant(outroLote), Variant(5)}},
    });
    // The set holds the numbers of the labels that validation refuses, here label 1. Labels 2 and
    // 3 print, and label 2, as the first one validated, must receive the links. The empty second
    // argument makes every primary print succeed.
    const auto log = roda(etq, {}, {1});

    const QStringList lotes = impressas(*log);
    ASSERT_EQ(lotes.size(), 2) << "the first label was refused";
    EXPECT_TRUE(dialogs.messages().empty());
    const auto vinculos = [](const QString& id) {
        return coluna(QStringLiteral("SELECT id_lote_abate || ':' || quantidade_peca "
                                     "  FROM torel_pcp.lote_entrada_lote_abate "
                                     " WHERE id_lote_entrada = :id ORDER BY id_lote_abate"),
                      {{QStringLiteral("id"), id.toDouble()}});
    };
    EXPECT_EQ(vinculos(lotes[0]), QStringList({"1:7", QStringLiteral("%1:5").arg(outroLote)}));
    // The third label is validated and printed too, but the list was used up by the one before it.
    // Linking it again would count the same pieces twice.
    EXPECT_TRUE(vinculos(lotes[1]).isEmpty());
    // One sequence value per item, also for the one that only added its
    // pieces: a value lies between the two rows. Tests running beside this
    // one may draw more from the sequence meanwhile, never fewer.
    EXPECT_GE(valor(QStringLiteral("SELECT max(id_lote_entrada_lote_abate) - min(id_lote_entrada_lote_abate) "
                                   "  FROM torel_pcp.lote_entrada_lote_abate WHERE id_lote_entrada = :id"),
                    {{QStringLiteral("id"), lotes[0].toDouble()}})
                  .toInt(),
              2);
}

// Each link is kept on its own, not as part of one block for the whole list: when the second item
// fails, the first one's 3 pieces stay linked. The job ends at the failure, so the second label is
// neither recorded nor printed.
TEST_F(LotEntry, AFailedLinkCancelsTheEntryAndEndsTheJobKeepingEarlierLinks) {
    const ListaLoteAbate lista{
        {QStringLiteral("1"), {Variant(1), Variant(3)}},
        {QStringLiteral("?"), {Variant(), Variant(4)}}, // no slaughter lot
    };
    {
        SCOPED_TRACE("recorded with the job");
        const QString box = caixa("LF");
        TEtiqueta etq = registro(box);
        etq.qtdEtiquetas = 2;
        etq.atualizaLoteAbate = 1;
        etq.listaLoteAbate = std::make_shared<ListaLoteAbate>(lista);
        const auto log = roda(etq);

        EXPECT_TRUE(log->eventos().isEmpty()) << "nothing printed, no second label";
        EXPECT_TRUE(entradas(box).isEmpty());
        EXPECT_TRUE(entradas(box + QStringLiteral("-2")).isEmpty());
        const QStringList m = motivos(box);
        ASSERT_EQ(m.size(), 1);
        // SQLSTATE 23502 is PostgreSQL's not-null violation, raised here by the item without a lot
        // id. The logged reason is the text shown to the operator with the step's prefix "06-" in
        // front.
        EXPECT_TRUE(m[0].startsWith(QStringLiteral("06-") + kProblemas + QStringLiteral("SQLSTATE 23502")))
            << m[0].toStdString();
        const auto msgs = dialogs.messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(QStringLiteral("06-") + msgs[0].text, m[0]);
        EXPECT_EQ(msgs[0].fontSize, 12);
        EXPECT_TRUE(msgs[0].sound);
        // The entry is already gone from lote_entrada, so its id is taken from the cancellation
        // log. Without that id the links left behind could not be looked up.
        const Variant cancelada =
            valor(QStringLiteral("SELECT id_lote_entrada FROM torel_pcp.lote_entrada_cancelamento "
                                 "WHERE numero_caixa = :c"),
                  {{QStringLiteral("c"), box}});
        ASSERT_FALSE(cancelada.isNull());
        EXPECT_EQ(coluna(QStringLiteral("SELECT id_lote_abate || ':' || quantidade_peca "
                                        "FROM torel_pcp.lote_entrada_lote_abate WHERE id_lote_entrada = :id"),
                         {{QStringLiteral("id"), cancelada}}),
                  QStringList({"1:3"}))
            << "the link of the first item stays with the cancelled entry";
    }
    // The second block again expects exactly one message, so the first block's message has to go.
    dialogs.clear();
    {
        SCOPED_TRACE("an entry recorded before");
        const QString box = caixa("LK");
        const double id = novaEntrada(box);
        // Built from an empty record instead of registro, so that the job only prints and links.
        // The entry id is supplied from outside, which makes the entry someone else's: the failed
        // link stops the print, but the entry must survive.
        TEtiqueta etq;
        etq.qtdEtiquetas = 1;
        etq.imprimeTesteira = true;
        etq.numeroCaixa = box;
        etq.idLoteEntradaGerado = id;
        etq.atualizaLoteAbate = 1;
        etq.listaLoteAbate = std::make_shared<ListaLoteAbate>(lista);
        const auto log = roda(etq);

        EXPECT_TRUE(log->eventos().isEmpty());
        EXPECT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(entradas(box).size(), 1) << "a job that records no entry deletes none";
        EXPECT_EQ(coluna(QStringLiteral("SELECT id_lote_abate || ':' || quantidade_peca "
                                        "FROM torel_pcp.lote_entrada_lote_abate WHERE id_lote_entrada = :id"),
                         {{QStringLiteral("id"), id}}),
                  QStringList({"1:3"}));
    }
}

TEST_F(LotEntry, AProductBoxTakesTheSlotTheShelfRulesGive) {
    struct Case {
        const char* tag;
        std::vector<Prateleira> prateleiras;
        QString lugar; // aisle/shelf/position; empty: not shelved
    };
    // In "G" the full shelf in aisle 1 has its gap at position 3, and it wins over the empty shelf
    // in aisle 2 although that one was created first. In "M" position 7 in aisle 2 is the highest
    // one filled, so the box goes to position 8 of the first shelf by aisle and number, 1/2, even
    // though 1/2/7 is free.
    const Case cases[] = {
        // A shelf filled to its last slot: the lowest gap, by aisle first.
        {"G", {{2, 1, 5, {}}, {1, 2, 5, {1, 2, 4, 5}}}, QStringLiteral("1/2/3")},
        // None full: one past the highest filled position across the shelves.
        {"M",
         {{2, 1, 10, {1, 2, 3, 4, 5, 6, 7}}, {1, 5, 10, {1, 2, 3}}, {1, 2, 10, {1, 2, 3, 4, 5, 6}}},
         QStringLiteral("1/2/8")},
        {"F", {{1, 1, 2, {1, 2}}}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const double produto = novoProduto();
        criaPrateleiras(produto, c.prateleiras);
        const QString box = caixa(c.tag) + QStringLiteral("S");
        TEtiqueta etq = registro(box, produto);
        etq.atualizaPrateleira = true;
        etq.tipoPrateleira = QStringLiteral("P");
        const auto log = roda(etq);

        // This is checked for the full shelf "F" as well: finding no slot is not a failure. The
        // entry stays, the label prints and no dialog appears; the box just has no place.
        ASSERT_EQ(impressas(*log), entradas(box)) << "recorded and printed";
        EXPECT_EQ(lugares(entradas(box).value(0)),
                  c.lugar.isEmpty() ? QStringList() : QStringList({c.lugar}));
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

TEST_F(LotEntry, LooseShelvesTakeBoxesOfKindAOnlyAndOtherKindsNone) {
    const double produto = novoProduto();
    criaPrateleiras(produto, {{1, 1, 3, {}}});
    criaPrateleiras(0, {{9, 1, 60, {}}}); // a loose slot is free whatever the others hold
    // "X" is a kind with no shelves, and the lower-case "p" shows that the kind is compared with
    // its case: it must not be taken for "P", although the product has three free slots.
    const char* tipos[] = {"A", "X", "p"};
    for (const char* tipo : tipos) {
        SCOPED_TRACE(tipo);
        const QString box = caixa("K") + QLatin1String(tipo);
        TEtiqueta etq = registro(box, produto);
        etq.atualizaPrateleira = true;
        etq.tipoPrateleira = QLatin1String(tipo);
        roda(etq);

        const QString id = entradas(box).value(0);
        ASSERT_FALSE(id.isEmpty());
        // Loose shelves have no product, so a null product is shown as "avulsa". A box of kind "A"
        // put on the product's own shelf by mistake would show the product number instead and fail
        // the comparison.
        const QStringList prateleiras = coluna(
            QStringLiteral(
                "SELECT coalesce(pr.sequencial_produto::text, 'avulsa') FROM torel_pcp.item_prateleira i "
                "JOIN torel_pcp.prateleira pr ON pr.id_prateleira = i.id_prateleira "
                "WHERE i.id_lote_entrada = :id"),
            {{QStringLiteral("id"), id.toDouble()}});
        EXPECT_EQ(prateleiras, QString(QLatin1String(tipo)) == QLatin1String("A") ? QStringList({"avulsa"})
                                                                                  : QStringList());
        // Loose slots are shared with the other tests: give it back.
        executa(QStringLiteral("UPDATE torel_pcp.item_prateleira SET id_lote_entrada = NULL "
                               "WHERE id_lote_entrada = :id"),
                {{QStringLiteral("id"), id.toDouble()}});
    }
}

// Two stations fill the same shelves at once, each on its own connection.
TEST_F(LotEntry, TwoStationsAssigningAtOnceNeverTakeOneSlot) {
    // The numbers are chosen so that the shelves run out: two jobs of 11 labels ask for 22 places
    // and two shelves of 10 offer 20. Two boxes are left without a slot, but all 22 must be
    // printed.
    const double produto = novoProduto();
    criaPrateleiras(produto, {{1, 1, 10, {}}, {1, 2, 10, {}}});
    auto a = testsupport::openOperatorDatabase(QStringLiteral("lot_a"));
    auto b = testsupport::openOperatorDatabase(QStringLiteral("lot_b"));
    std::vector<std::shared_ptr<LotLog>> logs;
    for (const char* estacao : {"a", "b"}) {
        TEtiqueta etq = registro(caixa("C") + QLatin1String(estacao), produto);
        etq.qtdEtiquetas = 11;
        etq.imprimeTesteira = true;
        etq.usaSpoolImpressora = true; // spooler jobs run side by side
        etq.atualizaPrateleira = true;
        etq.tipoPrateleira = QStringLiteral("P");
        // Each job works on the connection opened above for its station. On a shared connection
        // they would not be two database sessions competing for the same rows.
        etq.dataBaseName = QStringLiteral("lot_") + QLatin1String(estacao);
        logs.push_back(std::make_shared<LotLog>());
        // This starts the job without waiting for it, unlike roda, so the second job is started
        // while the first may still be running. Results can be read only after waitForJobs. Each
        // job writes to its own log.
        TGeraEtiquetaTesteira::CriarEtq<LotJob>(etq, false, logs.back(), LotJob::Imprime{}, QSet<int>{});
    }
    ASSERT_TRUE(waitForJobs());

    QStringList lotes;
    for (const auto& log : logs)
        lotes << impressas(*log);
    ASSERT_EQ(lotes.size(), 22);
    const QStringList ocupadas =
        coluna(QStringLiteral("SELECT i.id_lote_entrada FROM torel_pcp.item_prateleira i "
                              "JOIN torel_pcp.prateleira pr ON pr.id_prateleira = i.id_prateleira "
                              "WHERE pr.sequencial_produto = :p AND i.id_lote_entrada IS NOT NULL"),
               {{QStringLiteral("p"), produto}});
    EXPECT_EQ(ocupadas.size(), 20) << "every slot filled";
    // The count alone would not notice one entry sitting in two slots; the set removes such
    // repeats, so both sizes must be 20.
    EXPECT_EQ(QSet<QString>(ocupadas.begin(), ocupadas.end()).size(), 20) << "each box in a slot of its own";
    for (const QString& id : ocupadas)
        EXPECT_TRUE(lotes.contains(id));
}

// The box loses its lot entry with its slot, so it gets no label: a label on
// a box with no stock behind it would be worse than none.
TEST_F(LotEntry, AFailedShelfAssignmentCancelsTheBoxWithoutALabelAndTheJobGoesOn) {
    const double produto = novoProduto();
    criaPrateleiras(produto, {{1, 1, 5, {}}});
    const QString box = caixa("SF");
    // SQLSTATE 21000 is PostgreSQL's cardinality violation: a place that allows one row got
    // several. Two entries with the same box number provoke it for the first label. The second
    // label has the suffix "-2", so its number is unique and its assignment succeeds.
    const double outra = novaEntrada(box, produto); // the box number twice
    TEtiqueta etq = registro(box, produto);
    etq.qtdEtiquetas = 2;
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = QStringLiteral("P");
    const auto log = roda(etq);

    const QStringList lotes = impressas(*log);
    ASSERT_EQ(lotes.size(), 1) << "only the second label printed";
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r")))
        << dialogs.texts()[0].toStdString();
    EXPECT_EQ(entradas(box), QStringList({QString::number(outra, 'f', 0)})) << "only the label's entry goes";
    const QStringList m = motivos(box);
    ASSERT_EQ(m.size(), 1);
    // The reason here is the bare database error after "01-". The introductory sentence appears
    // only in the dialog, unlike the reasons with "05-" and "06-", which repeat the dialog's whole
    // text.
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("01-SQLSTATE 21000"))) << m[0].toStdString();
    EXPECT_TRUE(lugares(QString::number(outra, 'f', 0)).isEmpty());
    // The second label gets position 1, so the failed assignment before it left no slot occupied.
    EXPECT_EQ(lugares(lotes[0]), QStringList({"1/1/1"})) << "the next label is shelved";
    // The starter hears about both labels, also the one that failed, in label order. The failure
    // carries the same message as the dialog.
    ASSERT_EQ(log->desfechos.size(), 2u);
    EXPECT_EQ(log->desfechos[0].resultado, labels::ResultadoEtiqueta::FalhaRegistro);
    EXPECT_EQ(log->desfechos[0].mensagem, dialogs.texts()[0]);
    EXPECT_EQ(log->desfechos[1].resultado, labels::ResultadoEtiqueta::Impressa);
}

// A session left open somewhere holds the product's shelves: the assignment
// gives up after the lock timeout of the settings, as a failed assignment,
// instead of holding the job (and its connection) for ever.
TEST_F(LotEntry, ShelvesHeldByAnotherSessionFailTheAssignmentAfterTheLockTimeout) {
    settings.set(QStringLiteral("labels/shelfLockTimeoutMs"), QStringLiteral("200"));
    const double produto = novoProduto();
    criaPrateleiras(produto, {{1, 1, 5, {}}});
    const QString box = caixa("ST");
    TEtiqueta etq = registro(box, produto);
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = QStringLiteral("P");
    // The lock must belong to a different session, because a session does not wait for its own row
    // locks. Hence a connection of its own for the holder.
    auto outra = testsupport::openSuperuserDatabase(QStringLiteral("lot_trava"));
    std::shared_ptr<LotLog> log;
    {
        data::Transaction segura(*outra);
        data::Query trava(QStringLiteral("lot_trava"));
        trava.setSql(QStringLiteral("SELECT id_prateleira FROM torel_pcp.prateleira "
                                    "WHERE sequencial_produto = :p FOR UPDATE"));
        trava.setParam(QStringLiteral("p"), produto);
        trava.open();
        // FOR UPDATE locks only the rows it returns. With no row found nothing would be held, and
        // the test would not exercise the timeout at all.
        ASSERT_EQ(trava.recordCount(), 1);
        // The job runs to its end inside this block, while the transaction still holds the shelf,
        // so waiting longer could not have helped it.
        log = roda(etq);
    }

    EXPECT_TRUE(log->eventos().isEmpty()) << "no label for a box that lost its entry";
    EXPECT_TRUE(entradas(box).isEmpty());
    const QStringList m = motivos(box);
    ASSERT_EQ(m.size(), 1);
    // SQLSTATE 55P03 is PostgreSQL's "lock not available", which is what a statement gets when
    // lock_timeout runs out.
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("01-SQLSTATE 55P03"))) << m[0].toStdString();
    EXPECT_EQ(dialogs.messages().size(), 1u);
    data::Query limite(QStringLiteral("data_base"));
    limite.setSql(QStringLiteral("SELECT current_setting('lock_timeout')"));
    limite.open();
    // Zero means no timeout in PostgreSQL. A limit left on the session would make later, unrelated
    // statements on the same connection fail after 200 ms of waiting.
    EXPECT_EQ(limite.value(0).toString(), "0") << "the limit was the block's only";
}

TEST_F(LotEntry, ReprocessingMarksThePredecessorAndAFailedPrintUndoesEverything) {
    const double produto = novoProduto();
    criaPrateleiras(produto, {{1, 1, 3, {}}});
    const QString anterior = caixa("RA");
    const double idAnterior = novaEntrada(anterior, produto);
    // The time is passed as SQL text and becomes part of the statement, so it must be an
    // expression written in this test. The same text is stored as the note, which later tells the
    // test's movements from the job's, whose note is null. A null id draws the next sequence
    // value.
    const auto movimento = [&](const QString& quando, const Variant& id) {
        executa(
            QStringLiteral("INSERT INTO torel_pcp.conta_corrente_lote (id_conta_corrente_lote, "
                           "id_lote_entrada, observacao, data_criacao) VALUES "
                           "(coalesce(:id, nextval('torel_pcp.sq_conta_corrente_lote')), :l, :o, ") +
                quando + QStringLiteral(")"),
            {{QStringLiteral("id"), id}, {QStringLiteral("l"), idAnterior}, {QStringLiteral("o"), quando}});
    };
    movimento(QStringLiteral("localtimestamp(0)"), Variant());
    // Yesterday's movement has the highest id, and is not the day's.
    movimento(QStringLiteral("localtimestamp(0) - interval '1 day'"), Variant(1e12 + idAnterior));
    const auto estado = [&] {
        return valor(QStringLiteral("SELECT reprocessamento || '/' || cancelado FROM torel_pcp.lote_entrada "
                                    "WHERE id_lote_entrada = :id"),
                     {{QStringLiteral("id"), idAnterior}})
            .toString();
    };
    const auto movimentos = [&] {
        return coluna(
            QStringLiteral("SELECT concat_ws('|', coalesce(observacao, 'incluir'), sequencial_produto, "
                           "codigo_almoxarifado, numero_caixa, peso, id_lote_entrada_origem, "
                           "tipo_movimento, especie_movimento, entrada_saida, estorno) "
                           "FROM torel_pcp.conta_corrente_lote WHERE id_lote_entrada = :id "
                           "ORDER BY id_conta_corrente_lote"),
            {{QStringLiteral("id"), idAnterior}});
    };
    const QStringList antes = movimentos();

    const QString box = caixa("RN");
    TEtiqueta etq = registro(box, produto);
    etq.reprocessamento = 1;
    etq.idLoteAnteriorRep = idAnterior;
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = QStringLiteral("P");
    QString estadoAoImprimir, lugarAoImprimir;
    QStringList movimentosAoImprimir;
    // The callback runs within the job's print step, when the recording is complete and nothing
    // has been undone. The state has to be read before cancela, which reverses it. Returning false
    // then reports the print as failed.
    const auto log = roda(etq, [&](LotJob& job) {
        estadoAoImprimir = estado();
        movimentosAoImprimir = movimentos();
        lugarAoImprimir = lugares(job.record().idLoteEntradaGerado.toString()).join(QLatin1Char(','));
        job.cancela(QStringLiteral("04-Falha na impressão"));
        return false;
    });

    EXPECT_EQ(estadoAoImprimir, "1/1");
    // Sorted by id, the test's movement of today comes first, the job's own second and
    // yesterday's, with its very high id, last. That is why the next check looks at index 1.
    ASSERT_EQ(movimentosAoImprimir.size(), 3);
    // The store comes from the product's material when the entry has none.
    EXPECT_EQ(movimentosAoImprimir[1], QStringLiteral("incluir|%1|1|%2|18.35|%3|1|PRO|S|0")
                                           .arg(produto, 0, 'f', 0)
                                           .arg(anterior)
                                           .arg(idAnterior, 0, 'f', 0));
    EXPECT_EQ(lugarAoImprimir, "1/1/1");

    EXPECT_EQ(estado(), "0/0");
    // A cancellation that simply removed the highest id would delete yesterday's movement, and one
    // that removed all of today's would delete the test's first one. Only the job's own may go.
    EXPECT_EQ(movimentos(), antes) << "only the day's last movement is removed";
    EXPECT_TRUE(entradas(box).isEmpty());
    EXPECT_EQ(motivos(box), QStringList({"04-Falha na impressão"}));
    EXPECT_TRUE(lugares(impressas(*log).value(0)).isEmpty());
    // Counted from the shelf's side as well, so that a slot still holding some entry's id is
    // noticed whichever entry it is.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM torel_pcp.item_prateleira i "
                                   "JOIN torel_pcp.prateleira pr ON pr.id_prateleira = i.id_prateleira "
                                   "WHERE pr.sequencial_produto = :p AND i.id_lote_entrada IS NOT NULL"),
                    {{QStringLiteral("p"), produto}})
                  .toInt(),
              0);
}

TEST_F(LotEntry, AFailedRecordingShowsItsErrorCancelsAndEndsTheJob) {
    struct Case {
        const char* tag;
        std::function<void(TEtiqueta&)> prepara;
        QString sqlState;
        bool entradaGravada; // the failure came after the entry was written
    };
    // "I" fails on the entry itself: the product breaks a foreign key (23503), so there is nothing
    // to cancel and no reason is logged. "P" fails one step later: 250 characters are too long for
    // the production row (22001), so the entry already exists and must be cancelled with "05-".
    const Case cases[] = {
        {"I", [](TEtiqueta& e) { e.sequencialProduto = 987654; }, QStringLiteral("23503"), false},
        {"P",
         [](TEtiqueta& e) {
             e.geraProducaoAutomatica = true;
             e.PreEtiquetasLeitura = QString(250, QLatin1Char('R'));
         },
         QStringLiteral("22001"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        dialogs.clear();
        // A predecessor reprocessed earlier, with its movement of today.
        const double idAnterior = novaEntrada(caixa(c.tag) + QStringLiteral("A"));
        executa(QStringLiteral("UPDATE torel_pcp.lote_entrada SET reprocessamento = 1, cancelado = 1 "
                               "WHERE id_lote_entrada = :id"),
                {{QStringLiteral("id"), idAnterior}});
        executa(QStringLiteral("INSERT INTO torel_pcp.conta_corrente_lote (id_lote_entrada) VALUES (:id)"),
                {{QStringLiteral("id"), idAnterior}});

        const QString box = caixa(c.tag);
        TEtiqueta etq = registro(box);
        etq.qtdEtiquetas = 2;
        etq.reprocessamento = 1;
        etq.idLoteAnteriorRep = idAnterior;
        // Applied last, so that the case's values replace those set by registro.
        c.prepara(etq);
        const auto log = roda(etq);

        EXPECT_TRUE(log->eventos().isEmpty()) << "nothing printed, no second label";
        EXPECT_TRUE(entradas(box).isEmpty());
        const auto msgs = dialogs.messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_TRUE(msgs[0].text.startsWith(kProblemas + QStringLiteral("SQLSTATE ") + c.sqlState))
            << msgs[0].text.toStdString();
        EXPECT_EQ(msgs[0].fontSize, 12);
        EXPECT_TRUE(msgs[0].sound);
        EXPECT_TRUE(msgs[0].onGuiThread);
        EXPECT_EQ(motivos(box),
                  c.entradaGravada ? QStringList({QStringLiteral("05-") + msgs[0].text}) : QStringList());
        // The label that failed and the one never produced, each with the cause.
        ASSERT_EQ(log->desfechos.size(), 2u);
        for (const labels::DesfechoEtiqueta& d : log->desfechos) {
            EXPECT_EQ(d.resultado, labels::ResultadoEtiqueta::FalhaRegistro);
            EXPECT_EQ(d.mensagem, msgs[0].text);
        }
        EXPECT_EQ(log->desfechos[1].etiqueta, 2);

        // The left join keeps the predecessor in the result even without movements, and count(c.*)
        // then gives 0. In the second case the job adds a movement to the one from the setup and
        // the cancellation removes it again: 1, 2, then 1.
        const QString predecessor =
            valor(QStringLiteral(
                      "SELECT l.reprocessamento || '/' || l.cancelado || '/' || count(c.*) "
                      "  FROM torel_pcp.lote_entrada l "
                      "  LEFT JOIN torel_pcp.conta_corrente_lote c ON c.id_lote_entrada = l.id_lote_entrada"
                      " WHERE l.id_lote_entrada = :id GROUP BY l.reprocessamento, l.cancelado"),
                  {{QStringLiteral("id"), idAnterior}})
                .toString();
        // Marked by this label (second case): restored and its movement gone.
        // Not reached (first case): left as another label left it.
        EXPECT_EQ(predecessor, c.entradaGravada ? "0/0/1" : "1/1/1");
    }
}

TEST_F(LotEntry, CancellingAPrintOnlyLabelRunsNoStatement) {
    TEtiqueta etq;
    etq.qtdEtiquetas = 2;
    etq.imprimeTesteira = true;
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.dataBaseName = QStringLiteral("no_such_base"); // any statement would end the job
    // No entry id is set, so cancela has nothing to take back and must return without touching the
    // database. Both labels reach the print: a failed print does not end the job.
    const auto log = roda(etq, [](LotJob& job) {
        job.cancela(QStringLiteral("04-Falha na impressão"));
        return false;
    });
    EXPECT_EQ(log->eventos().size(), 2);
    // The one statement of the job is the log's entry of the failed label,
    // which this base cannot take: told once, for the job.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(
        QStringLiteral("O registro de etiquetas impressas não pôde ser gravado")))
        << dialogs.messages()[0].text.toStdString();
}

TEST_F(LotEntry, AConnectionLostInsideABlockLeavesNothingOfTheBlock) {
    // A connection only for this job, because its session is going to be killed. The fixture's own
    // sessions must survive for the checks and the clean-up.
    auto perdida = testsupport::openOperatorDatabase(QStringLiteral("lot_perdida"));
    const double idAnterior = novaEntrada(caixa("XA"));
    // The server ends the session when the predecessor's movement is written,
    // after the block has marked the predecessor. Only for this test's
    // predecessor: the tests beside this one write movements too.
    executa(QStringLiteral("CREATE TABLE public.lot_test_derruba_alvo (id numeric PRIMARY KEY)"));
    executa(QStringLiteral("INSERT INTO public.lot_test_derruba_alvo VALUES (:id)"),
            {{QStringLiteral("id"), idAnterior}});
    // SECURITY DEFINER runs the function with its creator's rights, so the operator's session
    // needs no rights of its own on the target table. Ending its own backend makes the server drop
    // the open transaction; movements of other entries pass through unchanged by RETURN NEW.
    executa(QStringLiteral(
        "CREATE FUNCTION public.lot_test_derruba() RETURNS trigger LANGUAGE plpgsql "
        "SECURITY DEFINER AS $$ BEGIN "
        "IF EXISTS (SELECT 1 FROM public.lot_test_derruba_alvo WHERE id = NEW.id_lote_entrada) "
        "THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
        "RETURN NEW; END $$"));
    executa(QStringLiteral("CREATE TRIGGER lot_test_derruba BEFORE INSERT ON torel_pcp.conta_corrente_lote "
                           "FOR EACH ROW EXECUTE FUNCTION public.lot_test_derruba()"));
    // A destructor does the clean-up, so it also happens when an ASSERT leaves the test early. The
    // order matters: PostgreSQL refuses to drop a function that a trigger still uses, and a
    // trigger left without its table would make every insert of a movement fail.
    struct Remove {
        ~Remove() {
            executa(QStringLiteral("DROP TRIGGER lot_test_derruba ON torel_pcp.conta_corrente_lote"));
            executa(QStringLiteral("DROP FUNCTION public.lot_test_derruba()"));
            executa(QStringLiteral("DROP TABLE public.lot_test_derruba_alvo"));
        }
    } remove;

    const QString box = caixa("XN");
    TEtiqueta etq = registro(box);
    etq.qtdEtiquetas = 2;
    etq.reprocessamento = 1;
    etq.idLoteAnteriorRep = idAnterior;
    etq.dataBaseName = QStringLiteral("lot_perdida");
    const auto log = roda(etq);

    EXPECT_TRUE(log->eventos().isEmpty()) << "the job ended";
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(kProblemas));
    // The marking had been written before the session died, so "0/0/0" (not reprocessed, not
    // cancelled, no movement) shows that it was never committed on its own. The coalesce is needed
    // because a null would vanish from the joined text.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', coalesce(reprocessamento, 0), cancelado, "
                                   "(SELECT count(*) FROM torel_pcp.conta_corrente_lote c "
                                   "  WHERE c.id_lote_entrada = l.id_lote_entrada)) "
                                   "FROM torel_pcp.lote_entrada l WHERE id_lote_entrada = :id"),
                    {{QStringLiteral("id"), idAnterior}})
                  .toString(),
              "0/0/0")
        << "the predecessor's marking went with its block";
    // The entry itself had committed; the cancellation runs on the session
    // opened anew and takes it back.
    EXPECT_TRUE(entradas(box).isEmpty());
    // The reason could be logged only after the connection was opened again, and it must still
    // name the original failure, the same text the operator saw.
    EXPECT_EQ(motivos(box), QStringList({"05-" + dialogs.messages()[0].text}));
}
