// The question before a print run names what prints and where, and a count
// far above what the plan suggests is asked about so that Enter says No.
#include "messages/Dialogs.h"
#include "prelabel/PlanoImpressao.h"
#include "prelabel/PreLabelWindowTexts.h"
#include "session/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

using prelabel::ItemPlano;
using prelabel::PlanoImpressao;
using prelabel::TextosJanelas;

namespace {

// Acts as the dialog service while it lives and keeps the last text and button set it was given,
// which the tests compare with the expected question.
class Pergunta : public messages::DialogService {
public:
    Pergunta() { messages::setDialogs(this); }
    ~Pergunta() override { messages::setDialogs(nullptr); }
    messages::DialogResult messageBox(const QString& text, messages::DialogIcon,
                                      messages::DialogButtons buttons) override {
        texto = text;
        botoes = buttons;
        // A notice gets OK and a question gets Yes, whichever button is the default, so a true
        // result below means that a question was asked and its Yes was passed on.
        return buttons == messages::DialogButtons::Ok ? messages::DialogResult::Ok
                                                      : messages::DialogResult::Yes;
    }
    void standardMessage(const QString&, int, bool) override {}
    QString texto;
    messages::DialogButtons botoes = messages::DialogButtons::Ok;
};

const QString kAcem = QStringLiteral("2001 Acém Bovino Resfriado");

} // namespace

TEST(Confirmation, NamesTheCountTheProductsAndThePort) {
    // Each item holds the product text, the count to print and the suggested count, which may be
    // absent. Several products are summed in the heading, 3 + 2 = 5, and then listed one per line,
    // and the percent sign in a product name must come through unchanged. The default moves to No
    // when the count passes the suggestion, 100000 against 55, or, without one, when it passes
    // 500: 501 warns and 500 does not.
    const struct {
        const char* caso;
        PlanoImpressao plano;
        QString texto;
        messages::DialogButtons botoes;
    } casos[] = {
        {"one product",
         {{{kAcem, 3, 10}}},
         "Imprimir 3 etiquetas de 2001 Acém Bovino Resfriado em LPT1?",
         messages::DialogButtons::YesNo},
        {"one label",
         {{{kAcem, 1, 10}}},
         "Imprimir 1 etiqueta de 2001 Acém Bovino Resfriado em LPT1?",
         messages::DialogButtons::YesNo},
        {"two products",
         {{{kAcem, 3, 10}, {QStringLiteral("2002 Fraldinha 10%"), 2, std::nullopt}}},
         "Imprimir 5 etiquetas em LPT1?\r2001 Acém Bovino Resfriado: 3\r2002 Fraldinha 10%: 2",
         messages::DialogButtons::YesNo},
        {"above Sugerido",
         {{{kAcem, 100000, 55}}},
         "Atenção: 100000 etiquetas de 2001 Acém Bovino Resfriado, acima do sugerido (55).\r\r"
         "Imprimir 100000 etiquetas de 2001 Acém Bovino Resfriado em LPT1?",
         messages::DialogButtons::YesNoDefaultNo},
        {"above 500 without Sugerido",
         {{{kAcem, 501, std::nullopt}}},
         "Atenção: 501 etiquetas de 2001 Acém Bovino Resfriado, mais de 500 sem sugerido.\r\r"
         "Imprimir 501 etiquetas de 2001 Acém Bovino Resfriado em LPT1?",
         messages::DialogButtons::YesNoDefaultNo},
        {"500 without Sugerido",
         {{{kAcem, 500, std::nullopt}}},
         "Imprimir 500 etiquetas de 2001 Acém Bovino Resfriado em LPT1?",
         messages::DialogButtons::YesNo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new recorder for each case, so a text left by the previous one cannot satisfy this
        // one.
        Pergunta pergunta;
        // The port is passed with blanks around it, while the expected texts name it without them.
        EXPECT_TRUE(TextosJanelas::confirmaImpressao(c.plano, QStringLiteral(" LPT1 ")));
        EXPECT_EQ(pergunta.texto, c.texto);
        EXPECT_EQ(pergunta.botoes, c.botoes);
    }
}

TEST(Confirmation, NamesTenProductsAndCountsTheRest) {
    // Twelve products of one label each, with a suggestion of 1, so no warning lines come before
    // the heading.
    PlanoImpressao plano;
    for (int i = 1; i <= 12; ++i)
        plano.itens.push_back({QStringLiteral("P%1").arg(i), 1, 1});
    Pergunta pergunta;
    EXPECT_TRUE(TextosJanelas::confirmaImpressao(plano, QStringLiteral("LPT1")));
    const QStringList linhas = pergunta.texto.split(QLatin1Char('\r'));
    // One heading, ten products and one closing line make twelve. The closing line counts what was
    // left out: 12 - 10 = 2.
    ASSERT_EQ(linhas.size(), 12);
    EXPECT_EQ(linhas[0], QStringLiteral("Imprimir 12 etiquetas em LPT1?"));
    EXPECT_EQ(linhas[10], QStringLiteral("P10: 1"));
    EXPECT_EQ(linhas[11], QStringLiteral("... e mais 2."));
}

TEST(Confirmation, NothingToPrintIsSaidInsteadOfAsked) {
    Pergunta pergunta;
    // An empty plan must return false so that the caller does not print, and its box offers OK
    // alone because there is nothing to decide.
    EXPECT_FALSE(TextosJanelas::confirmaImpressao(PlanoImpressao{}, QStringLiteral("LPT1")));
    EXPECT_EQ(pergunta.texto, QStringLiteral("Nenhuma etiqueta foi impressa: não havia etiquetas a gerar."));
    EXPECT_EQ(pergunta.botoes, messages::DialogButtons::Ok);
}

TEST(Confirmation, SpeaksTheSessionsLanguage) {
    session::LanguageDispatcher languages;
    const PlanoImpressao plano{{{kAcem, 3, 10}}};
    const struct {
        int idioma;
        QString texto;
    } casos[] = {
        {2, "¿Imprimir 3 etiquetas de 2001 Acém Bovino Resfriado en LPT1?"},
        {3, "Print 3 labels of 2001 Acém Bovino Resfriado on LPT1?"},
    };
    for (const auto& c : casos) {
        // Set before the question is built, since the text is put together in the language active
        // at that moment.
        languages.setActiveLanguage(c.idioma);
        Pergunta pergunta;
        TextosJanelas::confirmaImpressao(plano, QStringLiteral("LPT1"));
        EXPECT_EQ(pergunta.texto, c.texto) << c.idioma;
    }
    // The other tests here expect Portuguese, so language 1 is made active again before leaving.
    languages.setActiveLanguage(1);
}
