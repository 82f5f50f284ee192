// Whole label jobs that fail, in a session switched to Spanish and to English
// as the module switches it: the operator reads the engine's message in the
// session's language, while the reason codes stored with a cancelled lot
// entry stay as other programs read them.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"
#include "LoopbackPrinter.h"
#include "LotEntryFixtures.h"

#include "data/NumericPicture.h"
#include "session/LanguageDispatcher.h"

#include <gtest/gtest.h>

using namespace labels;
using namespace layouttest;
using testsupport::LoopbackPrinter;

namespace {

class EngineLanguage : public LayoutJobTest {
protected:
    session::LanguageDispatcher languages;
};

// A text with the port as %1, the box as %2 and the layout as %3.
QString preenchido(QString texto, const QString& porta, const QString& caixa, const QString& layout) {
    // Each marker is replaced wherever it occurs, so the port can appear twice in one text, and a
    // marker that is absent changes nothing. The replacements run one after another over the same
    // text, so a port must not itself contain %2 or %3.
    return texto.replace(QLatin1String("%1"), porta)
        .replace(QLatin1String("%2"), caixa)
        .replace(QLatin1String("%3"), layout);
}

// Runs each failing case in each language, one job at a time, and checks two things: the single
// message the operator reads, and the reason stored for the box.
TEST_F(EngineLanguage, TheOperatorReadsEachFailureOfAJobInTheSessionsLanguage) {
    const double fixo = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                             {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    const QString zpl = QStringLiteral("^XA^FD<<CAIXA>>^FS^XZ");
    // The condition 1 = 0 leaves the query valid but without rows. The same template goes into all
    // three arguments, so the outcome does not depend on which of them the job takes.
    const double vazio =
        layouts->modelo(QStringLiteral("select :NUMERO_CAIXA as caixa from dual where 1 = 0"), zpl, zpl, zpl);
    // The label is 400 dots wide and the bar code starts at 300, which leaves 100. At 4 dots a
    // module, the start, check and stop characters of Code 128 alone take 11 + 11 + 13 = 35
    // modules, or 140 dots, so it runs over whatever the box number is.
    const QString foraDaEtiqueta =
        QStringLiteral("^XA^PW400^LL300^FO300,40^BY4^BCN,100,Y,N,N^FD<<CAIXA>>^FS^XZ");
    const double largo = layouts->modelo(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                         foraDaEtiqueta, foraDaEtiqueta, foraDaEtiqueta);
    const QString faltando = settings.file(QStringLiteral("nao/existe"));
    // A loopback port without a listener refuses the connection at once, so this case does not
    // have to wait for a time-out.
    const QString recusada = QStringLiteral("127.0.0.1:%1").arg(LoopbackPrinter::closedPort());

    // What the lot entry should hold afterwards: no reason, the fixed code 04, or code 02 followed
    // by the message itself.
    enum Motivo { Nenhum, FalhaNaImpressao, Recusa };
    struct Caso {
        const char* nome;
        double layout;
        QString porta;
        bool numerar;      // a box number drawn on the demo's line without a factory code
        // Ordered by language number, so language 1 is at index 0. The markers are filled in by
        // preenchido once the box is known.
        QString textos[3]; // Portuguese, Spanish, English
        Motivo motivo;
    };
    const Caso casos[] = {
        {"a port in a missing folder",
         fixo,
         faltando,
         false,
         {"Problemas ao abrir a porta %1 da impressora !",
          "¡Problemas al abrir el puerto %1 de la impresora !", "Problems opening printer port %1 !"},
         FalhaNaImpressao},
        {"a network printer that refuses the connection",
         fixo,
         recusada,
         false,
         {"Problemas ao abrir a porta %1 da impressora !\rA impressora %1 recusou a conexão !",
          "¡Problemas al abrir el puerto %1 de la impresora !\r¡La impresora %1 rechazó la conexión !",
          "Problems opening printer port %1 !\rThe printer %1 refused the connection !"},
         FalhaNaImpressao},
        {"a template without rows",
         vazio,
         port(),
         false,
         {"Etiqueta não impressa, faça a pesagem novamente.Layout (%3) ! Parametros: NUMERO_CAIXA = %2\r"
          "Total parametros: 1",
          "Etiqueta no impresa, haga el pesaje nuevamente.Layout (%3) ! Parámetros: NUMERO_CAIXA = %2\r"
          "Total parámetros: 1",
          "Label not printed, weigh again.Layout (%3) ! Parameters: NUMERO_CAIXA = %2\rTotal parameters: 1"},
         Recusa},
        {"a bar code the preflight finds off the label",
         largo,
         port(),
         false,
         {"Etiqueta não enviada: o código de barras Code 128 (^BC em 300,40) passa da largura da etiqueta "
          "(^PW400).",
          "Etiqueta no enviada: el código de barras Code 128 (^BC en 300,40) sobrepasa el ancho de la "
          "etiqueta (^PW400).",
          "Label not sent: the bar code Code 128 (^BC at 300,40) runs past the label's width (^PW400)."},
         FalhaNaImpressao},
        {"a box number that cannot be drawn",
         fixo,
         port(),
         true,
         {"Número da caixa não gerado!\rA linha de produção 7 não tem Código de Fábrica, que a empresa "
          "imprime no número da caixa.",
          "¡Número de caja no generado!\rLa línea de producción 7 no tiene Código de Fábrica, que la "
          "empresa imprime en el número de la caja.",
          "Box number not generated!\rProduction line 7 has no Factory Code, which the company prints in "
          "the box number."},
         Nenhum},
    };
    // Counts on through all languages and is not reset: five cases in three languages give fifteen
    // different boxes. Reasons are looked up by box, so a repeated number would bring in those of
    // an earlier round.
    int n = 0;
    // Portuguese last: switching back shows the source texts again.
    for (const int idioma : {2, 3, 1}) {
        languages.setActiveLanguage(idioma);
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", language " << idioma);
            // The same dialogs object serves every round, and the check below expects exactly one
            // message.
            dialogs.clear();
            const QString caixa = lottest::caixa("IDIOMA") + QString::number(++n);
            TEtiqueta etq = lottest::registro(caixa);
            etq.idLayoutImpressao = c.layout;
            etq.portaImpressora = c.porta;
            if (c.numerar) {
                etq.numeroCaixa.clear();
                etq.idLinhaProducao = 7;
            }
            TGeraEtiquetaTesteira::CriarEtq(etq, false);
            // The message and the stored reason are complete only once the job has ended, so both
            // are read after this.
            ASSERT_TRUE(labeltest::waitForJobs());

            // Language 2 takes textos[1], the Spanish text. The layout id is formatted with
            // formatGeneral, so that it reads as it does in the message.
            const QString esperado =
                preenchido(c.textos[idioma - 1], c.porta, caixa, data::formatGeneral(c.layout));
            EXPECT_EQ(dialogs.texts(), QStringList{esperado});
            const QStringList motivos = lottest::motivos(caixa);
            switch (c.motivo) {
            case Nenhum:
                EXPECT_TRUE(motivos.isEmpty()) << motivos.join(QLatin1Char('|')).toStdString();
                break;
            // The same Portuguese text is expected in all three languages, since other programs
            // read it.
            case FalhaNaImpressao:
                EXPECT_EQ(motivos, QStringList{QStringLiteral("04-Falha na impressão")});
                break;
            // Here only the 02- prefix is fixed. The rest is the message as shown, so the stored
            // reason follows the session's language.
            case Recusa:
                EXPECT_EQ(motivos, QStringList{QStringLiteral("02-") + esperado});
                break;
            }
        }
    }
}

} // namespace
