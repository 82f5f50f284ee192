#include "prelabel/TF_PreEtiqueta.h"
#include "session/LanguageDispatcher.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using prelabel::TF_PreEtiqueta;

TEST(PreEtiquetaForm, OffersThePortsAndRetranslatesItsTexts) {
    session::LanguageDispatcher languages;
    TF_PreEtiqueta w;
    EXPECT_EQ(w.objectName(), "F_PreEtiqueta");
    ASSERT_EQ(w.ComboBox1->count(), 10);
    EXPECT_EQ(w.ComboBox1->itemText(0), "PRN");
    EXPECT_EQ(w.ComboBox1->itemText(9), "COM4");
    EXPECT_TRUE(w.ComboBox1->isEditable());
    EXPECT_EQ(w.porta(), "") << "no port until one is chosen";
    EXPECT_EQ(w.idLinhaProducao(), 0) << "no line before the lines are read";
    struct Case {
        int language;
        QString caption, line, port;
    };
    const Case cases[] = {
        {2, "Pre Etiqueta", QString::fromUtf8("Línea de Producción"), "Puerto"},
        {3, "Pre-label", "Production Line", "Port"},
        {1, QString::fromUtf8("Pré Etiqueta"), QString::fromUtf8("Linha Produção"), "Porta"},
    };
    for (const Case& c : cases) {
        languages.setActiveLanguage(c.language);
        QCoreApplication::processEvents(); // the window's LanguageChange
        EXPECT_EQ(w.windowTitle(), c.caption) << c.language;
        EXPECT_EQ(w.Label20->text(), c.line) << c.language;
        EXPECT_EQ(w.Label1->text(), c.port) << c.language;
    }
}
