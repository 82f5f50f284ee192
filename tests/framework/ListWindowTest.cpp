/*
 * Drives a list window the way an operator does, through its actions, shortcuts and column titles,
 * and checks the language switch, the printed listing and the filter. Each test builds its windows
 * locally on top of the database connection that the base fixture opens, so they are gone before
 * TearDown runs. Printing goes to a PDF through a replaced previewer, and the text is read back
 * from it. The filter dialog is modal, so a timer set up beforehand answers it from inside its own
 * loop.
 */
#include "FormsTestSupport.h"
#include "ProdutosWindow.h"
#include "framework/TF_FiltroGlobal2.h"
#include "framework/TF_Single_Form5.h"
#include "session/LanguageDispatcher.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using formstest::ProdutosWindow;

class ListWindowTest : public formstest::FormsDatabaseTest {
protected:
    // The previewer is global and a test's lambda holds references to that test's locals, so it is
    // cleared here before another test could print through it.
    void TearDown() override {
        framework::setReportPreviewer({});
        FormsDatabaseTest::TearDown();
    }
    session::LanguageDispatcher languages;
};

TEST_F(ListWindowTest, SwitchingTheLanguageRetranslatesOpenWindowsAtOnce) {
    ProdutosWindow w;
    framework::TF_Single_Form5 single;
    w.show();
    struct Case {
        int language;
        QStringList captions; // Novo, Altera, Exclui, Localiza, Filtro, Imprime, Sair
        QString listing;
        QString singleExit;
    };
    // Language 1 comes last, which leaves it active when the test ends.
    const Case cases[] = {
        {2,
         {"&Nuevo", "&Edita", "&Borra", "En&contra", "&Filtro", "&Imprime", "&Salir"},
         "Listado Produtos",
         "&Salir"},
        {3, {"&New", "&Edit", "&Delete", "&Find", "&Filter", "&Print", "E&xit"}, "Report Produtos", "E&xit"},
        {1,
         {"&Novo", "&Altera", "&Exclui", "&Localiza", "&Filtro", "&Imprime", "&Sair"},
         "Listagem Produtos",
         "&Sair"},
    };
    for (const Case& c : cases) {
        languages.setActiveLanguage(c.language);
        QCoreApplication::processEvents(); // the windows' LanguageChange events
        const QStringList buttons{w.B_Novo->text(),     w.B_Altera->text(), w.B_Exclui->text(),
                                  w.B_Localiza->text(), w.B_Filtro->text(), w.B_Print->text(),
                                  w.B_Sair->text()};
        // B_Localiza stands in both lists, so that the menu texts line up with the same seven
        // captions.
        const QStringList items{w.Novo1->text(),      w.Altera1->text(), w.Exclui1->text(),
                                w.B_Localiza->text(), w.Filtro1->text(), w.Imprime1->text(),
                                w.Sair1->text()};
        EXPECT_EQ(buttons, c.captions) << c.language;
        EXPECT_EQ(items, c.captions) << c.language;
        EXPECT_EQ(w.listingTitle(), c.listing);
        EXPECT_EQ(w.windowTitle(), "Produtos") << "the window keeps its own caption";
        // This second window is never shown, so its caption proves that the switch reaches hidden
        // windows too.
        EXPECT_EQ(single.B_Sair->text(), c.singleExit);
    }
}

TEST_F(ListWindowTest, ADerivedListWindowSortsPrintsItsListingToPdfAndSwitchesLanguage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("listagem.pdf");
    // Writes the file in place of a preview. It has to be complete when the key click below
    // returns, because the text is read straight afterwards.
    framework::setReportPreviewer(
        [&](framework::TF_Relatorio_Default5& report, QWidget*) { report.writePdf(pdf); });
    ProdutosWindow w;
    formstest::showActive(w);
    ASSERT_EQ(w.MainTable.recordCount(), 12);

    // The two title clicks leave the descriptions in descending order: "Traseiro" comes first here
    // and ahead of "Acém" in the PDF.
    w.view->setFocusedColumn(1);
    emit w.view->header()->sectionClicked(1);
    emit w.view->header()->sectionClicked(1);
    EXPECT_EQ(w.column(2).first(), QString::fromUtf8("Traseiro Bovino (Matéria-Prima)"));

    languages.setActiveLanguage(2);
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier); // Imprime1's shortcut
    const QString text = formstest::pdfText(pdf);
    EXPECT_TRUE(text.contains("Listado Produtos")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Descrição")));
    // indexOf gives -1 for a missing text, and any position found for "Acém" would beat that, so
    // the order is compared only once this one is known to be there.
    const qsizetype traseiro = text.indexOf("Traseiro Bovino");
    ASSERT_GE(traseiro, 0) << text.toStdString();
    EXPECT_GT(text.indexOf("Acém Bovino"), traseiro) << "in the order on screen";
    EXPECT_TRUE(text.contains(QRegularExpression("1001\\s+Picanha Bovina Resfriada\\s+18\\b")));
    languages.setActiveLanguage(1);
}

namespace {
// Answers the next criteria dialog from inside its modal loop; answered()
// tells whether a dialog came to be answered.
class FilterAnswer {
public:
    // Must be built before the dialog is opened, since the call that opens it returns only when
    // the dialog closes. Ticks that find no visible criteria dialog do nothing and wait for the
    // next one.
    explicit FilterAnswer(std::function<void(framework::TF_FiltroGlobal2&)> answer) {
        QObject::connect(&m_probe, &QTimer::timeout, &m_probe, [this, answer = std::move(answer)] {
            auto* dialog = qobject_cast<framework::TF_FiltroGlobal2*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before answering, so that a tick during the answer cannot answer a second
            // time.
            m_probe.stop();
            m_answered = true;
            answer(*dialog);
        });
        m_probe.start(5);
    }
    bool answered() const { return m_answered; }

private:
    QTimer m_probe;
    bool m_answered = false;
};
} // namespace

TEST_F(ListWindowTest, FilterAppliesTheCriteriaAndRemembersThemOnlyWhenApplied) {
    ProdutosWindow w;
    formstest::showActive(w);
    FilterAnswer first([](framework::TF_FiltroGlobal2& d) {
        EXPECT_EQ(d.Q_Criterio.recordCount(), 0);
        // The criterion is posted before OK is clicked; it cuts the 12 products to 4.
        d.Q_Criterio.append();
        d.Q_Criterio.setValue("CONECTOR", "E");
        d.Q_Criterio.setValue("CAMPO", "DESCRICAO");
        d.Q_Criterio.setValue("OPERADOR", "CONTENDO");
        d.Q_Criterio.setValue("VALOR1", "Bovina");
        d.Q_Criterio.post();
        d.B_OK->click();
    });
    w.B_Filtro->trigger();
    ASSERT_TRUE(first.answered());
    EXPECT_TRUE(w.F_FiltroGlobal2.isNull()) << "the dialog is released";
    EXPECT_EQ(w.column(2).size(), 4); // products 1, 2, 3 and 7
    for (const QString& name : w.column(2))
        EXPECT_TRUE(name.contains("Bovina")) << name.toStdString();
    EXPECT_EQ(w.Q_Criterio_Filtro2.recordCount(), 1);

    // The next Filter shows them again; a cancel keeps them and the rows.
    FilterAnswer second([](framework::TF_FiltroGlobal2& d) {
        EXPECT_EQ(d.Q_Criterio.recordCount(), 1);
        d.B_Cancela->click();
    });
    formstest::showActive(w); // offscreen, no window manager gives the window back its focus
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(second.answered()) << "Ctrl+F opens the dialog";
    EXPECT_EQ(w.column(2).size(), 4);
    EXPECT_EQ(w.Q_Criterio_Filtro2.recordCount(), 1);

    // A title click after the filter keeps it.
    w.view->setFocusedColumn(0);
    // Sorting must keep the criterion: without it all 12 rows would be back.
    emit w.view->header()->sectionClicked(0);
    EXPECT_EQ(w.column(2).size(), 4);

    // Closing first matters: the showActive call above, on a window already visible, left the one
    // criterion in place.
    w.close();
    w.show(); // a new showing forgets the criteria
    EXPECT_EQ(w.Q_Criterio_Filtro2.recordCount(), 0);
}
