// Whole print-only label jobs, from CriarEtq to the bytes on the port or in
// the print server's queue, with the demo layouts of both kinds; secondary
// layouts, template layouts through the job, and the slaughter registration
// of a printed badge.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"

#include "data/DateTime.h"
#include "data/Query.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace labels;
using namespace labeltest;
using namespace layouttest;

namespace {

// Drives label jobs in two ways: run() starts the engine's own job through CriarEtq and waits for
// it, so that the bytes on the port or in a CUPS queue can be compared, while runRender() hands
// back a log of the labels printed, the cancellation reasons and the end of the job. ClientName is
// shared by the whole process and selects the station, so the PrintJob fixture clears it before
// each test. SlaughterRecord builds on that fixture with registration rows of its own and reads
// their printed marks back after an update. The tests rely on the demo layouts and pre-labels
// being in the database.
const QString kGeneric = QStringLiteral("GENERIC_Text_Only");

// A caller's view of additional layout parameters.
class ParametrosView : public DataView {
public:
    explicit ParametrosView(std::vector<std::pair<QString, QString>> rows) : m_rows(std::move(rows)) {}
    bool isOpen() const override { return true; }
    void open() override {}
    void close() override {}
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    // The cursor only moves forward between calls of first(), and an empty list is at its end at
    // once.
    bool eof() const override { return m_row >= m_rows.size(); }
    // Any field but the two known names throws, so a reader asking for something else fails loudly
    // instead of getting an empty value. Reading past the last row throws too, from at().
    data::Variant value(const QString& field) const override {
        const auto& row = m_rows.at(m_row);
        if (field == QLatin1String("parametro"))
            return row.first;
        if (field == QLatin1String("valor"))
            return row.second;
        throw std::invalid_argument("no such field");
    }
    // Finds nothing whatever is asked: the rows can be reached only by walking from first() to
    // eof().
    bool locate(const QString&, const data::Variant&) override { return false; }

private:
    std::vector<std::pair<QString, QString>> m_rows;
    size_t m_row = 0;
};

// Fixture for print-only jobs at a known station. It runs the base set-up first and the base
// tear-down last, with the change to ClientName in between.
class PrintJob : public LayoutJobTest {
protected:
    void SetUp() override {
        LayoutJobTest::SetUp();
        previousClient = qgetenv("ClientName");
        qunsetenv("ClientName"); // the station is this computer, whose demo printer has 203 dpi
    }
    // Puts ClientName back only if it had a value. When it was empty or unset before, nothing is
    // done here, so a test that sets it must unset it itself.
    void TearDown() override {
        if (!previousClient.isEmpty())
            qputenv("ClientName", previousClient);
        LayoutJobTest::TearDown();
    }

    // Gives the first column of the first row as text, read through the connection named su and
    // not through the job's.
    QString valor(const QString& sql) {
        data::Query q(QStringLiteral("su"));
        q.setSql(sql);
        q.open();
        return q.value(0).toString();
    }
    // Runs the engine's own job to its end.
    static void run(const TEtiqueta& etq) {
        // A failed ASSERT returns from run() only; the calling test goes on to its own checks.
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(waitForJobs());
    }

    QByteArray previousClient;
};

TEST_F(PrintJob, TheDemoFixedFieldLayoutReachesAPortAndTheSpooler) {
    // The creation time depends on when the database was filled, so the expected text takes it
    // from there in the layout's format.
    const QString emissao = valor(QStringLiteral("select to_char(data_criacao, 'DD/MM/YYYY HH24:MI') from "
                                                 "torel_pcp.pre_etiqueta where id_pre_etiqueta = 6"));
    // Fixed-field lines go out in Latin-1, where each accented letter is one byte: \xe3 is ã and
    // \xed is í. The template test below expects UTF-8 instead.
    const QByteArray linhas[] = {
        "PRE-ETIQUETA  6         1001",
        "Picanha Bovina Resfriada - 18,000 KG",
        "Emiss\xe3o: " + emissao.toLatin1() + " Fam\xedlia: Cortes Traseiros",
    };

    run(printOnly(1, port(), QStringLiteral("6")));
    EXPECT_EQ(readFile(port()), linhas[0] + linhas[1] + linhas[2] + "\r\n") << "a port gets the lines joined";

    // The queue is the test's own, so the list of jobs to ignore can stay empty in waitForJob.
    const QString queue = filaPropria();
    TEtiqueta etq = printOnly(1, QString(), QStringLiteral("6"));
    etq.usaSpoolImpressora = true;
    run(etq);
    // The spooler gets a CR LF after each of the three lines, where the port got a single one at
    // the very end.
    const QByteArray arquivo = linhas[0] + "\r\n" + linhas[1] + "\r\n" + linhas[2] + "\r\n";
    EXPECT_TRUE(cups::waitForJob(queue, {}, [&](const QByteArray& b) { return b == arquivo; }));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(temporarios().isEmpty());
}

TEST_F(PrintJob, TheDemoTemplateLayoutReachesAPortAndTheSpooler) {
    const QString emissao = valor(QStringLiteral("select to_char(data_criacao, 'DD/MM/YYYY HH24:MI') from "
                                                 "torel_pcp.pre_etiqueta where id_pre_etiqueta = 8"));
    const QString alfa =
        valor(QStringLiteral("select id_alfa from torel_pcp.pre_etiqueta where id_pre_etiqueta = 8"));
    // The template announces UTF-8 with ^CI28, so the expected text is converted to UTF-8 after
    // the date and the alphanumeric id are filled in.
    const QByteArray etiqueta = QStringLiteral("^XA\n^CI28\n^PW812\n^LL609\n^LH0,0\n"
                                               "^FO30,30^A0N,45,45^FDPicanha Bovina Resfriada^FS\n"
                                               "^FO30,90^A0N,30,30^FDProduto: 1001^FS\n"
                                               "^FO420,90^A0N,30,30^FDFamília: Cortes Traseiros^FS\n"
                                               "^FO30,135^A0N,30,30^FDLinha: Linha A - Desossa Traseiro^FS\n"
                                               "^FO30,180^A0N,30,30^FDPeças: 6^FS\n"
                                               "^FO420,180^A0N,30,30^FDEmissão: %1^FS\n"
                                               "^FO30,230^A0N,40,40^FDPré-etiqueta Nº 8^FS\n"
                                               "^FO560,230^A0N,40,40^FD%2^FS\n"
                                               "^FO30,290^BY3^BCN,160,Y,N,N^FD8^FS\n"
                                               "^XZ")
                                    .arg(emissao, alfa)
                                    .toUtf8();

    run(printOnly(2, port(), QStringLiteral("8")));
    EXPECT_EQ(readFile(port()), etiqueta + "\r\n");

    // This queue is shared with other tests. The jobs already there are listed first, so that an
    // older job with the same bytes is not taken for the new one.
    const QStringList before = cups::jobFiles(kGeneric);
    // The port name GENERIC leads to the queue GENERIC_Text_Only, and the label arrives there
    // without the CR LF that the port file ends with.
    run(printOnly(2, QStringLiteral("GENERIC"), QStringLiteral("8")));
    EXPECT_TRUE(cups::waitForJob(kGeneric, before, [&](const QByteArray& b) { return b == etiqueta; }));
    EXPECT_TRUE(dialogs.messages().empty());
}

// Through the job, the template of the station's printer resolution: this
// computer's demo printer has 203 dpi, the demo's other stations 300 and 600.
TEST_F(PrintJob, TheJobPrintsTheTemplateOfTheStationsResolution) {
    struct Case {
        const char* estacao; // empty: this computer
        const char* largura; // ^PW of the template chosen
    };
    // The widths follow the resolution: 812 dots at 203 dpi, one and a half times that at 300 and
    // three times at 600. A station without a parameter falls back to the 203 dpi template.
    const Case cases[] = {
        {"", "^PW812"},
        {"ESTACAO-300DPI", "^PW1218"},
        {"ESTACAO-600DPI", "^PW2436"},
        {"SEM-PARAMETRO", "^PW812"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.estacao);
        // An empty name means the variable is removed, not set to an empty text.
        if (*c.estacao)
            qputenv("ClientName", c.estacao);
        else
            qunsetenv("ClientName");
        // Without this, a job that printed nothing would be judged by the bytes of the case before
        // it.
        QFile::remove(port());
        run(printOnly(2, port(), QStringLiteral("8")));
        const QByteArray bytes = readFile(port());
        EXPECT_TRUE(bytes.startsWith("^XA\n^CI28\n" + QByteArray(c.largura) + "\n")) << bytes.left(30).data();
    }
    // TearDown() does not remove the variable if it was unset at the start, and the next test must
    // not inherit the last station.
    qunsetenv("ClientName");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PrintJob, ASecondaryLayoutPrintsAfterThePrimaryOnlyWhenItIsOne) {
    // Zero, a fraction below 1 and a negative number all mean that there is no secondary layout.
    for (const double nenhuma : {0.0, 0.5, -2.0}) {
        SCOPED_TRACE(nenhuma);
        TEtiqueta etq = printOnly(3, port(), QStringLiteral("4"));
        etq.idLayoutImpressaoSecundaria = nenhuma;
        const auto log = runRender(etq);
        // The log holds the same two entries when a real secondary layout prints, as further down,
        // so only the absence of a message shows that none was looked for.
        EXPECT_EQ(log->impressoes(), std::vector<bool>({true, true}));
        EXPECT_TRUE(dialogs.messages().empty()) << "no layout was looked for";
    }

    // The primary through the spooler, the secondary (a template) to the port.
    const QString queue = filaPropria();
    // Only the shared queue needs its earlier jobs listed; the primary goes to a queue made for
    // this test.
    const QStringList before = cups::jobFiles(kGeneric);
    TEtiqueta etq = printOnly(1, QStringLiteral("GENERIC"), QStringLiteral("6"));
    etq.usaSpoolImpressora = true;
    etq.idLayoutImpressaoSecundaria = 3;
    // The count is set to show up in the secondary label's text, which proves that the template
    // was filled from the same TEtiqueta as the primary.
    etq.qtdPC = 7;
    EXPECT_EQ(runRender(etq)->impressoes(), std::vector<bool>({true, true}));
    EXPECT_TRUE(
        cups::waitForJob(queue, {}, [](const QByteArray& b) { return b.startsWith("PRE-ETIQUETA"); }));
    EXPECT_TRUE(cups::waitForJob(kGeneric, before, [](const QByteArray& b) {
        return b.contains("caixa: 6^FS") && b.contains("Quantidade: 7 ");
    }));
}

TEST_F(PrintJob, AMissingLayoutEndsTheJob) {
    const double ausente = layouts->inexistente();
    const QString mensagem =
        QStringLiteral("Verifique a existência do Layout Informado(%1)!").arg(static_cast<qint64>(ausente));
    TEtiqueta etq = printOnly(ausente, port(), QStringLiteral("ISENTO"));
    // Three labels are asked for, so an empty log shows that the job gave up as a whole and did
    // not repeat the failure for each label.
    etq.qtdEtiquetas = 3;
    auto log = runRender(etq);
    EXPECT_TRUE(log->impressoes().empty()) << "neither label 2 nor 3 was tried";
    EXPECT_TRUE(log->ended);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, mensagem);
    EXPECT_EQ(dialogs.messages()[0].fontSize, 20);
    // No cancellation is asked for here, unlike a layout that is found but cannot print, which
    // gives a reason starting with 03-.
    EXPECT_TRUE(log->motivos().isEmpty());

    dialogs.clear();
    etq = printOnly(3, port(), QStringLiteral("9"));
    // Here the primary exists and prints before the secondary is looked up, so the log keeps one
    // true entry and the message comes after it.
    etq.idLayoutImpressaoSecundaria = ausente;
    log = runRender(etq);
    EXPECT_EQ(log->impressoes(), std::vector<bool>({true}));
    EXPECT_EQ(dialogs.texts(), QStringList({mensagem}));
}

TEST_F(PrintJob, ATemplateLayoutThatCannotPrintCancelsTheLotEntry) {
    // FOO is a parameter the engine does not supply, so the layout is found but its query cannot
    // be filled.
    const double layout =
        layouts->modelo(QStringLiteral("select :FOO as n from dual"), QStringLiteral("<<N>>"));
    const auto log = runRender(printOnly(layout, port(), QStringLiteral("1")));
    EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(
        dialogs.messages()[0].text,
        QStringLiteral("Parâmetro (FOO) informado no SQL do Layout de Etiqueta (%1) não previsto na Rotina "
                       "de Impressão")
            .arg(static_cast<qint64>(layout)));
    EXPECT_EQ(dialogs.messages()[0].fontSize, 20);
    // The cancellation reason is the operator's message with 03- in front, so the two texts must
    // change together.
    EXPECT_EQ(log->motivos(), QStringList({QStringLiteral("03-") + dialogs.messages()[0].text}));
    EXPECT_FALSE(QFile::exists(port()));
}

TEST_F(PrintJob, AnInternalLabelTakesItsCountProductAndAdditionalParameters) {
    const double layout = layouts->modelo(
        QStringLiteral("select cast(:EMPRESA as varchar(10)) as empresa, :REPRESENTANTE as rep, "
                       ":QUANTIDADE_ETIQUETAS as qtd, cast(:LOTE_EXTRA as varchar(10)) as extra from dual"),
        QStringLiteral("<<EMPRESA>>|<<REP>>|<<QTD>>|<<EXTRA>>"));
    // The second row tries to override EMPRESA, a parameter the engine fills itself. The engine's
    // value must win, so the text perde may not appear in the output.
    ParametrosView adicionais({{QStringLiteral("LOTE_EXTRA"), QStringLiteral("L-9")},
                               {QStringLiteral("EMPRESA"), QStringLiteral("perde")}});
    TEtiqueta etq = printOnly(layout, port(), QStringLiteral("I1"));
    etq.qtdEtiquetas = 5;
    etq.codigoProduto = QStringLiteral("1001");
    // The label keeps a bare pointer, so the view must outlive the job; here it lives until the
    // test ends.
    etq.Q_ParametrosAdicionais = &adicionais;
    const auto log = runRender(etq, true);
    EXPECT_EQ(log->impressoes(), std::vector<bool>({true, true})) << "one job, one label set";
    // For an internal label EMPRESA carries the product code 1001, REPRESENTANTE and
    // QUANTIDADE_ETIQUETAS both carry the count 5, and LOTE_EXTRA comes from the caller's view.
    EXPECT_EQ(readFile(port()), QByteArray("1001|5|5|L-9\r\n"));
    EXPECT_TRUE(dialogs.messages().empty());
}

// A job that is never started, to reach its registration update directly.
class Registro : public TGeraEtiquetaTesteira {
public:
    explicit Registro(const TEtiqueta& etq) : TGeraEtiquetaTesteira(etq, false) {}
    using TGeraEtiquetaTesteira::marcaRegistroAbateImpresso;
};

// Fixture that writes slaughter registrations under ids and badges derived from the process id, so
// that test processes running side by side do not touch each other's rows, and deletes them after
// each test.
class SlaughterRecord : public PrintJob {
protected:
    void SetUp() override {
        PrintJob::SetUp();
        // Process 4217 gives the prefix R217, and process 42 gives R042: always a letter and three
        // digits.
        prefixo =
            QStringLiteral("R%1").arg(QCoreApplication::applicationPid() % 1000, 3, 10, QLatin1Char('0'));
        dia = data::toDays(QDateTime(QDate(2020, 1, 10), QTime(0, 0)));
    }
    void TearDown() override {
        limpa();
        PrintJob::TearDown();
    }
    // Leaves ten ids per process, of which three are used: process 4217 owns 42171 to 42173, and
    // process 4218 starts at 42181.
    static qint64 base() { return static_cast<qint64>(QCoreApplication::applicationPid()) * 10; }
    void executa(const QString& sql) {
        data::Query q(QStringLiteral("su"));
        q.setSql(sql);
        q.execSql();
    }
    void limpa() {
        executa(
            QStringLiteral("DELETE FROM torel_pec.registro_abate WHERE id_registro_abate BETWEEN %1 AND %2")
                .arg(base() + 1)
                .arg(base() + 3));
    }
    // Two registrations of the badge's animal and one of another badge, all
    // with the given printed marks.
    void registros(int imprimiu) {
        // Clears the rows of the previous case first, since the same three ids are inserted again.
        limpa();
        // The label's badge ends in Z, so A and B match it only when the last character is
        // ignored. The third badge contains the prefix but does not begin with it, and must stay
        // untouched.
        const QString crachas[] = {prefixo + QStringLiteral("A"), prefixo + QStringLiteral("B"),
                                   QStringLiteral("X") + prefixo};
        for (int i = 1; i <= 3; ++i)
            executa(QStringLiteral(
                        "INSERT INTO torel_pec.registro_abate (id_registro_abate, id_lote_abate, cracha, "
                        "data_abate, codigo_empresa, imprimiu, segunda_via) VALUES "
                        "(%1, 1, '%2', timestamp '2020-01-10', 1, %3, 0)")
                        .arg(base() + i)
                        .arg(crachas[i - 1])
                        .arg(imprimiu));
    }
    // Joins the three rows in id order as printed mark, second-copy mark and user, such as
    // 1/1/operador. A missing user becomes a dash, because string_agg would otherwise skip the
    // whole row and hide it.
    QString estado() {
        data::Query q(QStringLiteral("su"));
        q.setSql(
            QStringLiteral("SELECT string_agg(imprimiu || '/' || segunda_via || '/' || "
                           "coalesce(usuario_segunda_via, '-'), ' ' ORDER BY id_registro_abate) "
                           "FROM torel_pec.registro_abate WHERE id_registro_abate BETWEEN :de AND :ate"));
        q.setParam(QStringLiteral("de"), static_cast<double>(base() + 1), data::ParamType::Float);
        q.setParam(QStringLiteral("ate"), static_cast<double>(base() + 3), data::ParamType::Float);
        q.open();
        return q.value(0).toString();
    }
    TEtiqueta etiqueta(bool segundaVia) const {
        TEtiqueta etq;
        etq.cracha = prefixo + QStringLiteral("Z");
        etq.dataAbate = data::Variant::fromDateTime(dia + 0.5); // the time of day is not compared
        etq.codigoEmpresa = 1;
        etq.seta2ViaImpressa = segundaVia;
        return etq;
    }

    QString prefixo;
    double dia = 0;
};

TEST_F(SlaughterRecord, APrintedBadgeMarksItsAnimalsRegistrations) {
    struct Case {
        const char* name;
        int imprimiu;
        bool segundaVia;
        QString depois;
    };
    // A second copy of a badge never printed counts as its first print. Only a badge already
    // marked gets the second-copy mark and the user's name, and in every case the third row keeps
    // the mark it was inserted with.
    const Case cases[] = {
        {"first print", 0, false, "1/0/- 1/0/- 0/0/-"},
        {"second copy of a badge never printed", 0, true, "1/0/- 1/0/- 0/0/-"},
        {"second copy", 1, true, "1/1/operador 1/1/operador 1/0/-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registros(c.imprimiu);
        Registro(etiqueta(c.segundaVia)).marcaRegistroAbateImpresso(etiqueta(c.segundaVia));
        EXPECT_EQ(estado(), c.depois);
    }
    TEtiqueta semData = etiqueta(false);
    // Without a slaughter date the update must throw instead of running with an empty date.
    semData.dataAbate = data::Variant();
    EXPECT_THROW(Registro(semData).marcaRegistroAbateImpresso(semData), std::exception);
}

TEST_F(SlaughterRecord, APrintJobMarksTheRegistrationOnlyForABadge) {
    // The blank badge replaces the fixture's; the word badge is only a marker that leaves the real
    // one in place.
    for (const char* cracha : {"  ", "badge"}) {
        SCOPED_TRACE(cracha);
        registros(0);
        TEtiqueta etq = etiqueta(false);
        if (QLatin1String(cracha) != QLatin1String("badge"))
            etq.cracha = QString::fromLatin1(cracha);
        etq.setaImpressaoClassificacaoFinalRastreabilidade = true;
        etq.qtdEtiquetas = 1;
        etq.imprimeTesteira = true;
        // Layout 1 with pre-label 6 is the demo label printed in the first test, so the job itself
        // has nothing to fail on.
        etq.idLayoutImpressao = 1;
        etq.numeroCaixa = QStringLiteral("6");
        etq.portaImpressora = port();
        run(etq);
        EXPECT_EQ(estado(), QLatin1String(cracha) == QLatin1String("badge")
                                ? QStringLiteral("1/0/- 1/0/- 0/0/-")
                                : QStringLiteral("0/0/- 0/0/- 0/0/-"));
    }
}

} // namespace
