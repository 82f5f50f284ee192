// Template layouts: the label's value list and its printing, against the ERP
// database, real port files and the private print server.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"

#include "TestDatabase.h"
#include "data/Query.h"
#include "labels/CupsPrinterSystem.h"
#include "labels/EtiquetaZPL.h"
#include "labels/PrinterOutput.h"
#include "session/ModuleError.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

using namespace labels;
using namespace labeltest;
using layouttest::TestLayouts;

namespace {

TEST(ParametrosEtiquetaList, KeepsOrderAndFindsTheFirstEntryOfANameInAnyLetterCase) {
    TParametrosEtiquetaList lista;
    EXPECT_EQ(lista.GetParam(QStringLiteral("X")), nullptr) << "an empty list finds nothing";
    // Add returns the position of the new entry, counted from 0, in both of its forms: the
    // ready-made object and the separate name, value and type.
    EXPECT_EQ(lista.Add(new TParametrosEtiqueta{QStringLiteral("numero_caixa"), QStringLiteral("7"),
                                                TipoDados::Texto}),
              0);
    // A name that differs only in letter case is still added as an entry of its own, so duplicates
    // are kept rather than merged or refused.
    EXPECT_EQ(lista.Add(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("8"), TipoDados::Texto), 1);
    EXPECT_EQ(lista.Add(QStringLiteral("Peso"), 12.5, TipoDados::Numero), 2);

    EXPECT_EQ(lista.Count(), 3);
    EXPECT_EQ(lista.Items(2)->nome, QStringLiteral("Peso"));
    // Entries 0 and 1 both match this name; the lookup must return entry 0, with value 7, and not
    // the later 8.
    EXPECT_EQ(lista.GetParam(QStringLiteral("Numero_Caixa")), lista.Get(0));
    EXPECT_EQ(lista.Params(QStringLiteral("PESO"))->valor.toDouble(), 12.5);
    // The beginning of a name is not a match: PES does not find Peso.
    EXPECT_EQ(lista.GetParam(QStringLiteral("PES")), nullptr);
    // With three entries the valid positions are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(lista.Get(3), std::out_of_range);
    EXPECT_THROW(lista.Get(-1), std::out_of_range);
}

TEST(FillTemplate, ReplacesTheMarkersOfEachColumnInOrder) {
    struct Case {
        const char* name;
        QString modelo;
        // The two lists run in parallel: textos[i] is the value for the markers of colunas[i].
        std::vector<QString> colunas, textos;
        QString esperado;
    };
    // Columns are applied one after another to the text so far. With A holding <<B>> and B holding
    // x, the first pass gives <<B>> and the second gives x. The exact spelling must occur once
    // before other letter cases are replaced too. In hex values each group of four digits is one
    // character with its low byte first, so 4100 is 0041, the letter A. In <<<a>> the first '<' is
    // plain text and stays, which leaves <1.
    const Case cases[] = {
        {"every occurrence, lines kept",
         QStringLiteral("^FD<<A>>^FS\n^FD<<A>>^FS"),
         {"A"},
         {"1"},
         QStringLiteral("^FD1^FS\n^FD1^FS")},
        {"a marker in other letters is not found",
         QStringLiteral("<<numero_caixa>>"),
         {"NUMERO_CAIXA"},
         {"9"},
         QStringLiteral("<<numero_caixa>>")},
        {"once found, any letter case goes",
         QStringLiteral("<<NUMERO_CAIXA>>|<<numero_caixa>>"),
         {"NUMERO_CAIXA"},
         {"9"},
         QStringLiteral("9|9")},
        {"hex UTF-16, low byte first",
         QStringLiteral("[<<UNICODE NOME>>]"),
         {"NOME"},
         {"41004200"},
         QStringLiteral("[AB]")},
        {"a value holding a later column's marker",
         QStringLiteral("<<A>>"),
         {"A", "B"},
         {"<<B>>", "x"},
         QStringLiteral("x")},
        {"a lone '<' and a marker right after one",
         QStringLiteral("x<y <<<a>> <<A>>"),
         {"A"},
         {"1"},
         QStringLiteral("x<y <1 1")},
        {"markers of no column and the text around stay",
         QStringLiteral("a<<Z>>b<<A>>"),
         {"A"},
         {""},
         QStringLiteral("a<<Z>>b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FillTemplate(c.modelo, c.colunas, c.textos), c.esperado);
    }
}

// Two connections serve each test: data_base, on which the company is set, and su, through which
// the test layouts and extra rows are written. Labels go to a plain file standing as the port, or
// to the print server through the registered printers member.
class ZplLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cups::available()) << "needs the private print server: run through ctest";
        db = testsupport::openOperatorDatabase(QStringLiteral("data_base"));
        su = testsupport::openSuperuserDatabase(QStringLiteral("su"));
        layouts = std::make_unique<TestLayouts>(QStringLiteral("su"));
        // Needs the data_base connection opened above, since the company is set by a query on it.
        empresa(1);
        setPrinterSystem(&printers);
        // The environment belongs to the whole process, so the value is kept here and put back in
        // TearDown once a test has changed the station.
        previousClient = qgetenv("ClientName");
    }
    void TearDown() override {
        setPrinterSystem(nullptr);
        qputenv("ClientName", previousClient);
    }

    void empresa(int codigo) {
        data::Query q(QStringLiteral("data_base"));
        q.setSql(QStringLiteral("SELECT pkg_torel.set_empresa(:e)"));
        q.setParam(QStringLiteral("e"), codigo, data::ParamType::Float);
        // Opening the SELECT is what runs the function; its result is not read.
        q.open();
    }
    // The work station is the remote client's name when one is given.
    static void estacao(const char* nome) { qputenv("ClientName", nome); }

    // The same path for the whole test, so a test that prints several times must remove the file
    // in between or read what an earlier print left.
    QString port() const { return settings.file(QStringLiteral("porta")); }
    static QString errorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        // A call that throws nothing yields this text, so a missing error shows up as a plain
        // mismatch with the expected message.
        return QStringLiteral("(no error)");
    }
    // Contains no blank, so a template can put one after the tag to mark where the tag ends.
    QByteArray unique(const char* what) const {
        return QByteArray(what) + QByteArray::number(QCoreApplication::applicationPid()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    TestSettings settings;
    std::unique_ptr<data::Database> db, su;
    // Declared after the databases and therefore destroyed before them, while the connection it
    // works through still exists.
    std::unique_ptr<TestLayouts> layouts;
    CupsPrinterSystem printers;
    QByteArray previousClient;
};

// The demo's quantity layout: its query reads only its two parameters.
TParametrosEtiquetaList quantidade(const QString& pecas, double qtd) {
    TParametrosEtiquetaList lista;
    // The two names differ in letter case on purpose or not, yet both reach the query, because
    // names are looked up in any letter case.
    lista.Add(QStringLiteral("numero_caixa"), pecas, TipoDados::Texto);
    lista.Add(QStringLiteral("QUANTIDADE"), qtd, TipoDados::Numero);
    return lista;
}

TEST_F(ZplLayout, TheTemplateFollowsTheStationsPrinterResolution) {
    struct Case {
        const char* estacao;
        QString codigo;
        const char* largura; // ^PW of the template chosen
    };
    // An empty code leaves the choice to the station, and SEM-PARAMETRO ends up with the ^PW812
    // template. In the last case the code 3 wins over the station: ESTACAO-300DPI would give
    // ^PW1218 but prints ^PW2436.
    const Case cases[] = {
        {"SEM-PARAMETRO", QString(), "^PW812"},
        {"ESTACAO-300DPI", QString(), "^PW1218"},
        {"ESTACAO-600DPI", QString(), "^PW2436"},
        {"ESTACAO-300DPI", QStringLiteral("3"), "^PW2436"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.estacao);
        estacao(c.estacao);
        // Removed so that a case that writes nothing cannot pass on the bytes of the case before
        // it.
        QFile::remove(port());
        EXPECT_TRUE(quantidade(QStringLiteral("12"), 3).PrintLayout(port(), QString(), 3, c.codigo));
        const QByteArray bytes = readFile(port());
        EXPECT_TRUE(bytes.startsWith("^XA\n^CI28\n" + QByteArray(c.largura) + "\n")) << bytes.left(30).data();
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // together, the "a" of "as" would become part of \xa7.
        EXPECT_TRUE(bytes.contains("Pe\xc3\xa7"
                                   "as por caixa: 12^FS"))
            << "UTF-8, marker replaced";
        // The blank after the 3 is part of the check and rules out forms such as 3.0 or 3,00 for
        // the double that was passed in.
        EXPECT_TRUE(bytes.contains("Quantidade: 3 ")) << "the number bound as a number";
        // Line breaks inside the template stay \n, but a label written to a port file ends in
        // \r\n.
        EXPECT_TRUE(bytes.endsWith("^XZ\r\n"));
        EXPECT_FALSE(bytes.contains("<<"));
    }
}

TEST_F(ZplLayout, EveryRowPrintsOneLabelInOrderAndMarksTheLayout) {
    // With QUANTIDADE 3 the series gives rows 1, 2 and 3, one label each. The first reads, after
    // the tag and a blank, 1|1234.5|05/03/2024 07:08:09|05/03/2024| with nothing behind the last
    // bar, because the null column prints as empty text.
    const double layout = layouts->modelo(
        QStringLiteral("select n as numero_caixa, cast(:TAG as varchar(200)) as tag, 1234.5 as numero, "
                       "timestamp '2024-03-05 07:08:09' as momento, date '2024-03-05' as dia, null as nada "
                       "from generate_series(1, cast(:QUANTIDADE as integer)) n order by n"),
        QStringLiteral("<<TAG>> <<NUMERO_CAIXA>>|<<NUMERO>>|<<MOMENTO>>|<<DIA>>|<<NADA>>"));
    const QByteArray tag = unique("rows");
    TParametrosEtiquetaList lista;
    lista.Add(QStringLiteral("TAG"), QString::fromUtf8(tag), TipoDados::Texto);
    lista.Add(QStringLiteral("QUANTIDADE"), 3, TipoDados::Inteiro);

    const QStringList before = cups::jobFiles(QStringLiteral("GENERIC_Text_Only"));
    // Clears the layout's mark first, so that finding it set afterwards can only come from this
    // print.
    layouts->esqueceUso(layout);
    EXPECT_TRUE(lista.PrintLayout(QStringLiteral("GENERIC"), QString(), layout, QStringLiteral("1")));
    EXPECT_TRUE(layouts->usado(layout));
    // Job numbers follow the order the labels were sent in.
    QStringList labels;
    const QString folder = cups::jobsFolder(QStringLiteral("GENERIC_Text_Only"));
    // The jobs arrive some time after PrintLayout returns, so the folder is read again up to 1000
    // times with 20 ms between tries, about 20 seconds at least before the test gives up.
    for (int tries = 0; tries < 1000 && labels.size() < 3; ++tries) {
        // Keyed by number and not by file name, so job 9 comes before job 10; as text the order
        // would be reversed.
        std::map<int, QString> byJob;
        for (const QString& name : cups::jobFiles(QStringLiteral("GENERIC_Text_Only"))) {
            const QByteArray bytes = readFile(folder + QLatin1Char('/') + name);
            // Only new files that start with this test's tag count, since other tests print on the
            // same queue. The tag and its blank are then cut off.
            if (!before.contains(name) && bytes.startsWith(tag + ' '))
                byJob[name.toInt()] = QString::fromUtf8(bytes.mid(tag.size() + 1));
        }
        // Rebuilt from the whole folder on each try, so labels found in an earlier try are not
        // counted twice.
        labels.clear();
        for (const auto& [job, text] : byJob)
            labels << text;
        if (labels.size() < 3) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }
    // Unformatted numbers and date-times come as the data layer writes them.
    EXPECT_EQ(labels, QStringList({"1|1234.5|05/03/2024 07:08:09|05/03/2024|",
                                   "2|1234.5|05/03/2024 07:08:09|05/03/2024|",
                                   "3|1234.5|05/03/2024 07:08:09|05/03/2024|"}));
}

// Nothing to print is not a label printed: the blank label is refused with
// the layout's message, before anything is marked or sent.
TEST_F(ZplLayout, ANoRowQueryOrATemplateOfAnUnknownResolutionIsABlankLabel) {
    // QUANTIDADE sets the number of rows: 0 asks for the series from 1 to 0, which is empty.
    const double layout =
        layouts->modelo(QStringLiteral("select n from generate_series(1, cast(:QUANTIDADE as integer)) n"),
                        QStringLiteral("<<N>>"));
    // Returns one row, but its blank value and the blank in the template give a label of two
    // spaces, which counts as nothing to print.
    const double espacos =
        layouts->modelo(QStringLiteral("select ' ' as n from dual"), QStringLiteral("<<N>> "));
    struct Case {
        const char* name;
        double layout;
        int linhas;
        QString codigo;
        QString erro;
    };
    const QString semLinhas = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (");
    // The code 4 case does have three rows, so only the resolution can be at fault. The messages
    // are compared by their beginning alone.
    const Case cases[] = {
        {"no row", layout, 0, QStringLiteral("1"), semLinhas},
        {"only blank texts", espacos, 1, QStringLiteral("1"), semLinhas},
        {"code 4", layout, 3, QStringLiteral("4"), QStringLiteral("Resolução de impressão da estação (4) ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layouts->esqueceUso(c.layout);
        TParametrosEtiquetaList lista;
        lista.Add(QStringLiteral("QUANTIDADE"), c.linhas, TipoDados::Inteiro);
        QString erro;
        try {
            lista.PrintLayout(port(), QString(), c.layout, c.codigo);
        } catch (const EtiquetaEmBranco& e) {
            erro = e.text();
        }
        EXPECT_TRUE(erro.startsWith(c.erro)) << erro.toStdString();
        EXPECT_FALSE(QFile::exists(port())) << "the port was never opened";
        EXPECT_FALSE(layouts->usado(c.layout));
    }
}

TEST_F(ZplLayout, AStationRowWithoutResolutionIsRefused) {
    data::Query q(QStringLiteral("su"));
    // The row leaves the resolution column out. Such a station is refused, unlike SEM-PARAMETRO in
    // the resolution test, which still prints.
    q.setSql(QStringLiteral(
        "INSERT INTO torel_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) "
        "VALUES (:id, 1, :estacao)"));
    // The process id keeps the station name apart from that of another run against the same
    // database.
    const QString nome = QStringLiteral("SEM-RESOLUCAO-%1").arg(QCoreApplication::applicationPid());
    q.setParam(QStringLiteral("id"), layouts->inexistente(), data::ParamType::Float);
    q.setParam(QStringLiteral("estacao"), nome);
    q.execSql();
    estacao(nome.toLatin1().constData());
    layouts->esqueceUso(3);
    // These checks are EXPECT and not ASSERT, so that the DELETE below still runs when one of them
    // fails.
    EXPECT_THROW(quantidade(QStringLiteral("1"), 1).PrintLayout(port(), QString(), 3, QString()),
                 EtiquetaEmBranco);
    EXPECT_FALSE(QFile::exists(port()));
    EXPECT_FALSE(layouts->usado(3));
    q.setSql(QStringLiteral("DELETE FROM torel_pcp.parametro_balanca WHERE id_parametro_balanca = :id"));
    // Has to be the same id as in the INSERT, or the row would stay in the database.
    q.setParam(QStringLiteral("id"), layouts->inexistente(), data::ParamType::Float);
    q.execSql();
}

TEST_F(ZplLayout, AFixedQueryReplacesTheLayoutsOwn) {
    const QString fixa = QStringLiteral("select 'FIXA-' || :NUMERO_CAIXA as pecas, 'Q' as quantidade, "
                                        "'D' as data_impressao from dual");
    // The fixed query supplies the columns that layout 3's template asks for, and the list's
    // parameters are bound to it as well: 5 becomes FIXA-5.
    EXPECT_TRUE(quantidade(QStringLiteral("5"), 1).PrintLayout(port(), fixa, 3, QStringLiteral("1")));
    EXPECT_TRUE(readFile(port()).contains("Peças por caixa: FIXA-5^FS"));
}

TEST_F(ZplLayout, RefusalsNameTheLayoutAndSendNothing) {
    const QString sql = QStringLiteral("select :NUMERO_CAIXA as n from dual");
    // Three kinds of blank template, one per resolution: a space, a null string and a lone line
    // break. Each must be reported as empty.
    const double semModelos = layouts->modelo(sql, QStringLiteral(" "), QString(), QStringLiteral("\n"));
    const double semSql = layouts->modelo(QStringLiteral("  "), QStringLiteral("<<N>>"));
    // NUMERO_CAIXA is in the list and FOO is not, so the message must name FOO.
    const double estranho = layouts->modelo(QStringLiteral("select :FOO as n, :NUMERO_CAIXA as m from dual"),
                                            QStringLiteral("<<N>>"));
    const double ausente = layouts->inexistente();
    // Converted to an integer first, because QString::number on a double keeps six digits by
    // default and would write 1234567 as 1.23457e+06.
    const auto n = [](double id) { return QString::number(static_cast<qint64>(id)); };
    struct Case {
        const char* name;
        double layout;
        QString codigo;
        QString sqlFixa;
        QString erro;
    };
    // Layout 1 gets the same message as an id that does not exist. A blank query is refused even
    // when a fixed query is passed that could have replaced it.
    const Case cases[] = {
        {"missing",
         ausente,
         "1",
         {},
         "Layout Etiqueta (" + n(ausente) + ") não localizado. Por favor verifique."},
        {"fixed-field layout", 1, "1", {}, "Layout Etiqueta (1) não localizado. Por favor verifique."},
        {"blank query, even with a fixed one", semSql, "1", sql,
         "O campo Comando SQL do Layout Etiqueta (" + n(semSql) + ") está vazio. Por favor verifique."},
        {"203 dpi",
         semModelos,
         "1",
         {},
         "O campo Código ZPL 203 dpi do Layout Etiqueta (" + n(semModelos) +
             ") está vazio. Por favor verifique."},
        {"300 dpi",
         semModelos,
         "2",
         {},
         "O campo Código ZPL 300 dpi do Layout Etiqueta (" + n(semModelos) +
             ") está vazio. Por favor verifique."},
        {"600 dpi",
         semModelos,
         "3",
         {},
         "O campo Código ZPL 600 dpi do Layout Etiqueta (" + n(semModelos) +
             ") está vazio. Por favor verifique."},
        {"undeclared parameter",
         estranho,
         "1",
         {},
         "Parâmetro (FOO) informado no SQL do Layout de Etiqueta (" + n(estranho) +
             ") não previsto na Rotina de Impressão"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TParametrosEtiquetaList lista;
        lista.Add(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("1"), TipoDados::Texto);
        // The whole message is compared, including the layout number, so a refusal for another
        // reason does not pass.
        EXPECT_EQ(errorOf([&] { lista.PrintLayout(port(), c.sqlFixa, c.layout, c.codigo); }), c.erro);
        EXPECT_FALSE(QFile::exists(port()));
    }
}

TEST_F(ZplLayout, FailuresOfBindingQueryAndPortAreRaised) {
    // ZERO decides the outcome: 1 makes the condition 1 / 1 > 0 true and gives one row, while 0
    // makes the database fail on the division.
    const double layout = layouts->modelo(
        QStringLiteral("select :QUANTIDADE as q from dual where 1 / :ZERO > 0"), QStringLiteral("<<Q>>"));
    TParametrosEtiquetaList ruim;
    // The text doze cannot be bound as a number. ZERO is valid here, so the binding of QUANTIDADE
    // is the only thing that can fail.
    ruim.Add(QStringLiteral("QUANTIDADE"), QStringLiteral("doze"), TipoDados::Numero);
    ruim.Add(QStringLiteral("ZERO"), 1, TipoDados::Inteiro);
    EXPECT_EQ(errorOf([&] { ruim.PrintLayout(port(), QString(), layout, QStringLiteral("1")); }),
              QStringLiteral("Atenção Problemas no parâmetro QUANTIDADE com valor doze e tipo de dados 6"));

    TParametrosEtiquetaList divisao;
    divisao.Add(QStringLiteral("QUANTIDADE"), 2, TipoDados::Numero);
    divisao.Add(QStringLiteral("ZERO"), 0, TipoDados::Inteiro);
    // Only the start is compared: 22012 is the standard SQL state for division by zero, and the
    // wording after it comes from the database.
    EXPECT_TRUE(errorOf([&] {
                    divisao.PrintLayout(port(), QString(), layout, QStringLiteral("1"));
                }).startsWith(QStringLiteral("SQLSTATE 22012")));

    TParametrosEtiquetaList boa;
    boa.Add(QStringLiteral("QUANTIDADE"), 2, TipoDados::Numero);
    boa.Add(QStringLiteral("ZERO"), 1, TipoDados::Inteiro);
    // The folder nao does not exist, so the file cannot be created and opening the port fails.
    const QString semPasta = settings.file(QStringLiteral("nao/existe"));
    // The same text as a fixed-field label's for the same failure.
    EXPECT_EQ(errorOf([&] { boa.PrintLayout(semPasta, QString(), layout, QStringLiteral("1")); }),
              QStringLiteral("Problemas ao abrir a porta ") + semPasta + QStringLiteral(" da impressora !"));
    // The same list prints after the failed attempt, so a port error leaves its parameters usable.
    // The row holds 2, and the port adds the line break.
    EXPECT_TRUE(boa.PrintLayout(port(), QString(), layout, QStringLiteral("1")));
    EXPECT_EQ(readFile(port()), QByteArray("2\r\n"));
}

} // namespace
