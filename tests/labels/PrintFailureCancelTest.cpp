// A label recorded, shelved and then not printed: the engine's own steps
// together (recording, shelf, rendering, port) undo the label.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"
#include "LotEntryFixtures.h"

#include "TestDatabase.h"
#include "data/Query.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace labels;
using namespace layouttest;
using namespace lottest;

namespace {

// Runs label jobs that fail at different stages and checks what each one leaves behind in the
// database, on the port and with the operator. Every test fills a TEtiqueta, hands it to CriarEtq
// and waits in waitForJobs before looking at any result. The port is a plain file, so a path in a
// folder that does not exist gives a failed open, and a missing file shows that no byte was sent.
// The first two tests record a box and expect it to be cancelled; the last loses its database
// session in a print-only job and looks only at messages and outcomes.
class PrintFailure : public LayoutJobTest {};

TEST_F(PrintFailure, APortThatFailsCancelsTheRecordedEntryAndEmptiesItsSlot) {
    const double layout = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    const double produto = novoProduto();
    // One slot is filled before the job, so the final count tells three results apart: 1 means
    // only the job's slot was emptied, 2 that it stayed taken, 0 that the older box was thrown out
    // too.
    criaPrateleiras(produto, {{1, 1, 3, {1}}});
    const QString box = caixa("P") + QStringLiteral("F");

    TEtiqueta etq = registro(box, produto);
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = QStringLiteral("P");
    etq.idLayoutImpressao = layout;
    // The folder does not exist, so the open fails only after the box is recorded and the label
    // rendered.
    etq.portaImpressora = settings.file(QStringLiteral("nao/existe"));
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(labeltest::waitForJobs());

    EXPECT_EQ(dialogs.texts(),
              QStringList({"Problemas ao abrir a porta " + etq.portaImpressora + " da impressora !"}));
    EXPECT_TRUE(entradas(box).isEmpty()) << "the lot entry is deleted";
    EXPECT_EQ(motivos(box), QStringList({"04-Falha na impressão"}));
    // Counts over the shelves of this test's new product, so slots filled for other products do
    // not disturb the number.
    const data::Variant ocupadas =
        valor(QStringLiteral("SELECT count(*) FROM torel_pcp.item_prateleira i "
                             "JOIN torel_pcp.prateleira p ON p.id_prateleira = i.id_prateleira "
                             "WHERE p.sequencial_produto = :produto AND i.id_lote_entrada IS NOT NULL"),
              {{QStringLiteral("produto"), produto}});
    EXPECT_EQ(ocupadas.toInt(), 1) << "only the slot that was filled before the job";
    EXPECT_TRUE(temporarios().isEmpty());
}

// Whatever the layout's kind, a label that did not leave the station undoes
// its box, tells the operator once and tells its starter how it ended; the
// one that printed says so too.
TEST_F(PrintFailure, EveryPathThatDoesNotPrintUndoesTheBoxAndSaysWhy) {
    // ClientName belongs to the whole process and the loop below overwrites it, so the old value
    // is kept and put back at the end.
    const QByteArray estacaoAnterior = qgetenv("ClientName");
    const QString zpl = QStringLiteral("^XA^FD<<CAIXA>>^FS^XZ");
    const double fixo = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                             {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    const double unicode =
        layouts->camposFixos(QStringLiteral("select '41004200' as hex from dual"),
                             {{1, 0, {{QStringLiteral("U"), QStringLiteral("HEX"), {}, 8}}}});
    // The query does return a row, but its only field is blank; the job is expected to treat that
    // like a layout without rows.
    const double branco = layouts->camposFixos(QStringLiteral("select ' ' as a from dual"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("A")}}}});
    const double modelo =
        layouts->modelo(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"), zpl, zpl, zpl);
    // The SQL is valid and takes the usual parameter, yet the false condition leaves nothing to
    // print.
    const double semLinhas =
        layouts->modelo(QStringLiteral("select :NUMERO_CAIXA as caixa from dual where 1 = 0"), zpl, zpl, zpl);
    const QString faltando = settings.file(QStringLiteral("nao/existe"));
    const QString semLinhasTexto = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (");
    const QString portaTexto = QStringLiteral("Problemas ao abrir a porta ") + faltando;

    struct Case {
        const char* tag;
        double layout;
        QString porta;
        const char* estacao;
        ResultadoEtiqueta resultado;
        QString motivo;   // the cancellation, beginning with
        QString mensagem; // the one message, beginning with
    };
    // The output failures use the missing path. The rendering failures get the usable port, so the
    // absence of its file proves that the job stopped earlier, not that the port could not be
    // opened.
    const Case cases[] = {
        {"fixed-field file", fixo, faltando, "ESTACAO-300DPI", ResultadoEtiqueta::FalhaSaida,
         QStringLiteral("04-Falha na impressão"), portaTexto},
        {"direct Unicode", unicode, faltando, "ESTACAO-300DPI", ResultadoEtiqueta::FalhaSaida,
         QStringLiteral("04-Falha na impressão"), portaTexto},
        {"template", modelo, faltando, "ESTACAO-300DPI", ResultadoEtiqueta::FalhaSaida,
         QStringLiteral("04-Falha na impressão"), portaTexto},
        {"template without rows", semLinhas, port(), "ESTACAO-300DPI", ResultadoEtiqueta::FalhaRenderizacao,
         "02-" + semLinhasTexto, semLinhasTexto},
        {"fixed-field blank", branco, port(), "ESTACAO-300DPI", ResultadoEtiqueta::FalhaRenderizacao,
         "02-" + semLinhasTexto, semLinhasTexto},
        // The job ends here, and the box it recorded does not stay without its label.
        {"layout not found", layouts->inexistente(), port(), "ESTACAO-300DPI",
         ResultadoEtiqueta::FalhaRenderizacao,
         QStringLiteral("03-Verifique a existência do Layout Informado("),
         QStringLiteral("Verifique a existência do Layout Informado(")},
        {"template printed", modelo, port(), "ESTACAO-300DPI", ResultadoEtiqueta::Impressa, QString(),
         QString()},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        dialogs.clear();
        // A file left by an earlier case would make the check that nothing was sent fail.
        QFile::remove(port());
        qputenv("ClientName", c.estacao);
        // The counter gives each case a box number of its own, so the entries and cancellation
        // reasons read back belong to this case alone.
        const QString box = caixa("PF") + QString::number(++n);
        TEtiqueta etq = registro(box);
        etq.idLayoutImpressao = c.layout;
        etq.portaImpressora = c.porta;
        std::vector<DesfechoEtiqueta> desfechos;
        TGeraEtiquetaTesteira::CriarEtq(etq, false,
                                        [&](const DesfechoEtiqueta& d) { desfechos.push_back(d); });
        ASSERT_TRUE(labeltest::waitForJobs()); // a job that hangs would hold up every case after it

        EXPECT_EQ(desfechos.size(), 1u);
        // The lines below index the first outcome, so a wrong count leaves this case but lets the
        // next ones run.
        if (desfechos.size() != 1u)
            continue;
        EXPECT_EQ(desfechos[0].resultado, c.resultado);
        EXPECT_EQ(desfechos[0].numeroCaixa, box);
        if (c.resultado == ResultadoEtiqueta::Impressa) {
            EXPECT_TRUE(dialogs.texts().isEmpty());
            EXPECT_EQ(entradas(box).size(), 1);
            // The template's <<CAIXA>> becomes the box number and the port adds one CR LF after
            // the label.
            EXPECT_EQ(labeltest::readFile(port()), "^XA^FD" + box.toUtf8() + "^FS^XZ\r\n");
            continue;
        }
        const QStringList textos = dialogs.texts();
        EXPECT_EQ(textos.size(), 1) << textos.join(QStringLiteral(" | ")).toStdString();
        if (textos.size() != 1)
            continue;
        // Only the beginning is compared, because the layout number that follows differs from run
        // to run.
        EXPECT_TRUE(textos[0].startsWith(c.mensagem)) << textos[0].toStdString();
        // The starter must get the very text the operator saw, not a shortened or separate one.
        EXPECT_EQ(desfechos[0].mensagem, textos[0]);
        EXPECT_TRUE(entradas(box).isEmpty()) << "the lot entry is deleted";
        const QStringList m = motivos(box);
        EXPECT_EQ(m.size(), 1);
        if (m.size() == 1) {
            EXPECT_TRUE(m[0].startsWith(c.motivo)) << m[0].toStdString();
        }
        EXPECT_FALSE(QFile::exists(port())) << "nothing was sent";
    }
    qputenv("ClientName", estacaoAnterior);
}

// A print-only job that loses its session before the layout is read ends:
// the operator hears of it once, and each label counts as not printed.
TEST_F(PrintFailure, AJobEndedByAnErrorTellsTheOperatorOnceAndEachLabelsStarter) {
    const auto job = testsupport::openOperatorDatabase(QStringLiteral("job_perdida"));
    // The query runs on the connection the job will use, so the process id is that of the session
    // to be ended.
    data::Query pid(QStringLiteral("job_perdida"));
    pid.setSql(QStringLiteral("SELECT pg_backend_pid()"));
    pid.open();
    data::Query fim(QStringLiteral("su"));
    // The second argument makes PostgreSQL wait up to 10000 ms for the backend to be gone. The
    // result, cast to 1, means the session is really dead before the job starts.
    fim.setSql(QStringLiteral("SELECT cast(pg_terminate_backend(cast(:pid AS integer), 10000) AS integer)"));
    fim.setParam(QStringLiteral("pid"), pid.value(0).toInt(), data::ParamType::Integer);
    fim.open();
    ASSERT_EQ(fim.value(0).toInt(), 1);

    TEtiqueta etq = printOnly(3, port(), QStringLiteral("E1"));
    // Two labels with one dialog show the difference: the operator hears once per job, the starter
    // once per label.
    etq.qtdEtiquetas = 2;
    etq.dataBaseName = QStringLiteral("job_perdida");
    std::vector<DesfechoEtiqueta> desfechos;
    TGeraEtiquetaTesteira::CriarEtq(etq, false, [&](const DesfechoEtiqueta& d) { desfechos.push_back(d); });
    ASSERT_TRUE(labeltest::waitForJobs());

    const QStringList textos = dialogs.texts();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r")))
        << textos[0].toStdString();
    ASSERT_EQ(desfechos.size(), 2u);
    for (const DesfechoEtiqueta& d : desfechos) {
        EXPECT_EQ(d.resultado, ResultadoEtiqueta::FalhaRenderizacao);
        EXPECT_EQ(d.mensagem, textos[0]);
    }
    // Outcomes number the labels from 1, so the second one in the vector carries 2.
    EXPECT_EQ(desfechos[1].etiqueta, 2);
    EXPECT_FALSE(QFile::exists(port()));
}

} // namespace
