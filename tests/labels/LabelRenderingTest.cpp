// A label rendered without a job: the bytes are those a print job of the same
// record sends to its port, the resolution is the station's, the failures
// carry the job's texts, and nothing is printed, marked or left behind.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"
#include "labels/EtiquetaZPL.h"

#include "labels/LabelRendering.h"
#include "session/ModuleError.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace labels;
using namespace labeltest;
using namespace layouttest;

namespace {

// Layout ids travel as doubles; the cast to an integer keeps the number plain in the expected
// texts. QString::number on the double itself uses six significant digits, so 1234567 would come
// out as 1.23457e+06.
QString n(double id) {
    return QString::number(static_cast<qint64>(id));
}

// The tests below render through semRastro only, so a successful rendering is also checked for
// side effects each time.
class Rendering : public LayoutJobTest {
protected:
    // Renders and checks that no trace is left: no port output, no label
    // file, the layout not marked used.
    EtiquetaRenderizada semRastro(const TEtiqueta& etq, const QString& resolucao = QStringLiteral("1")) {
        // Clears the mark first: one left by an earlier use of the layout would make the last
        // check fail although the rendering did nothing.
        layouts->esqueceUso(etq.idLayoutImpressao);
        // An exception from the rendering goes straight on to the caller, which the failure tests
        // rely on; the checks below follow a rendering that succeeded.
        const EtiquetaRenderizada r = renderLabel(etq, resolucao);
        // Holds only if the caller has removed what an earlier job sent to this port.
        EXPECT_FALSE(QFile::exists(port()));
        EXPECT_EQ(temporarios(), QStringList{});
        EXPECT_FALSE(layouts->usado(etq.idLayoutImpressao));
        return r;
    }
};

TEST_F(Rendering, GivesTheBytesTheJobSendsToThePort) {
    struct Case {
        const char* name;
        // A function, not an id: the layout is created when its case runs, under that case's
        // trace.
        std::function<double(TestLayouts&)> layout;
        bool modelo;
    };
    const Case cases[] = {
        {"template",
         [](TestLayouts& l) {
             // The accented text makes the comparison of bytes cover characters outside ASCII as
             // well.
             return l.modelo(QStringLiteral("select :NUMERO_CAIXA as numero, 'Ação' as texto from dual"),
                             QStringLiteral("^XA^FO10,10^FD<<NUMERO>> <<TEXTO>>^FS^XZ"));
         },
         true},
        {"fixed-field lines",
         [](TestLayouts& l) {
             return l.camposFixos(
                 QStringLiteral("select :NUMERO_CAIXA as numero, 'Ação' as texto from dual"),
                 {{1, 1, {{"C", "CAIXA", {}, 8}, {"V", "NUMERO", {}, 6}}}, {2, 0, {{"V", "TEXTO"}}}});
         },
         false},
        {"fixed-field direct mode",
         [](TestLayouts& l) {
             return l.camposFixos(
                 QStringLiteral("select :NUMERO_CAIXA as numero, '41004200' as hex from dual"),
                 {{1, 0, {{"V", "NUMERO"}, {"U", "HEX"}}}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TEtiqueta etq = printOnly(c.layout(*layouts), port(), QStringLiteral("42"));
        // The rendering comes before the job, because semRastro expects no file at the port and
        // the job leaves one there.
        const EtiquetaRenderizada r = semRastro(etq);
        EXPECT_EQ(r.modelo, c.modelo);
        // semRastro passes the code 1 by default, which selects 203 dpi.
        EXPECT_EQ(r.dpi, 203);
        // Needed for the comparison further down: readFile gives empty bytes for a missing file,
        // so an empty rendering would match a job that sent nothing.
        ASSERT_FALSE(r.bytes.isEmpty());
        EXPECT_TRUE(r.bytes.contains("42"));

        // The same record now goes through a real job, whose output is the reference for the
        // rendered bytes.
        runRender(etq);
        EXPECT_EQ(readFile(port()), r.bytes) << "the job's own output";
        EXPECT_TRUE(layouts->usado(etq.idLayoutImpressao)) << "the job, unlike the rendering, marks it";
        // The next case starts with semRastro, which fails if this output is still there.
        QFile::remove(port());
    }
}

TEST_F(Rendering, UsesTheTemplateOfTheStationsResolution) {
    // The three templates differ only in the number they print, so the bytes show which one was
    // chosen.
    const double layout =
        layouts->modelo(QStringLiteral("select 1 as um from dual"), QStringLiteral("^XA^FD203^FS^XZ"),
                        QStringLiteral("^XA^FD300^FS^XZ"), QStringLiteral("^XA^FD600^FS^XZ"));
    const TEtiqueta etq = printOnly(layout, port(), QStringLiteral("1"));
    struct Case {
        const char* estacao; // ClientName, which names the station
        const char* codigo;  // given; empty: the station's
        int dpi;
        QByteArray bytes;
    };
    // An empty code leaves the choice to the station named by ClientName; a given code decides by
    // itself, as 3 gives 600 dpi with no station named. The expected bytes end in a CR LF that the
    // templates do not contain.
    const Case cases[] = {
        {"", "", 203, "^XA^FD203^FS^XZ\r\n"},
        {"ESTACAO-300DPI", "", 300, "^XA^FD300^FS^XZ\r\n"},
        {"ESTACAO-600DPI", "", 600, "^XA^FD600^FS^XZ\r\n"},
        {"ESTACAO-NENHUMA", "", 203, "^XA^FD203^FS^XZ\r\n"}, // a station without a row
        {"", "3", 600, "^XA^FD600^FS^XZ\r\n"},
    };
    // The variable belongs to the whole process, so its value is kept and put back after the loop
    // for the tests that follow.
    const QByteArray anterior = qgetenv("ClientName");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.estacao) + " " + c.codigo);
        qputenv("ClientName", c.estacao);
        const EtiquetaRenderizada r = semRastro(etq, QString::fromLatin1(c.codigo));
        EXPECT_EQ(r.dpi, c.dpi);
        EXPECT_EQ(r.bytes, c.bytes);
    }
    qputenv("ClientName", anterior);
    EXPECT_THROW(semRastro(etq, QStringLiteral("4")), EtiquetaEmBranco) << "a code no template has";
}

TEST_F(Rendering, FailuresCarryTheJobsTexts) {
    // The condition 1 = 0 is false for any data, so the query is valid but gives no row.
    const QString semLinha = QStringLiteral("select 'a' as a from dual where 1 = 0");
    struct Case {
        const char* name;
        std::function<double(TestLayouts&)> layout;
        // Takes the id because the text quotes it and it is known only once the layout has been
        // created.
        std::function<QString(double)> texto; // the whole text, or its start
    };
    const Case cases[] = {
        {"unknown layout", [](TestLayouts& l) { return l.inexistente(); },
         [](double id) {
             return QStringLiteral("Verifique a existência do Layout Informado(%1)!").arg(n(id));
         }},
        {"inactive fixed-field layout",
         [](TestLayouts& l) {
             return l.camposFixos(QStringLiteral("select 1 as a from dual"), {{1, 0, {{"V", "A"}}}}, 0);
         },
         [](double id) {
             return QStringLiteral("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!")
                 .arg(n(id));
         }},
        {"fixed-field query without rows",
         [&](TestLayouts& l) {
             // The added condition gives the query a parameter, so that the message has one to
             // list: the box number 7 appears as NUMERO_CAIXA = 7, with a total of 1.
             return l.camposFixos(semLinha + QStringLiteral(" and :NUMERO_CAIXA = 'x'"),
                                  {{1, 0, {{"V", "A"}}}});
         },
         [](double id) {
             return QStringLiteral(
                        "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: "
                        "NUMERO_CAIXA = 7\rTotal parametros: 1")
                 .arg(n(id));
         }},
        {"fixed-field rendering error",
         [](TestLayouts& l) {
             // The query gives only the column A, so the field FALTA has nothing to take its value
             // from.
             return l.camposFixos(QStringLiteral("select 1 as a from dual"), {{1, 0, {{"V", "FALTA"}}}});
         },
         [](double id) {
             return QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r%1 - Layout "
                                   "de teste!\r\r")
                 .arg(n(id));
         }},
        {"template without the resolution's code",
         [](TestLayouts& l) { return l.modelo(QStringLiteral("select 1 as a from dual"), QString()); },
         [](double id) {
             return QStringLiteral(
                        "O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.")
                 .arg(n(id));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created outside the try block, so that an error in the preparation is not taken for the
        // failure under test.
        const double layout = c.layout(*layouts);
        try {
            semRastro(printOnly(layout, port(), QStringLiteral("7")));
            // Reached only when nothing was thrown; without it a rendering that succeeds would
            // pass the case unnoticed.
            ADD_FAILURE() << "rendered";
        } catch (const session::ModuleError& e) {
            EXPECT_TRUE(e.text().startsWith(c.texto(layout))) << e.text().toStdString();
        }
    }
}

} // namespace
