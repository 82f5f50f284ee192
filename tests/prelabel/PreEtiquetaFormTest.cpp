/*
 * Exercises two windows through their own widgets: the pre-label form with its port box and port
 * state, and the label preview, fed with label bytes built in the test. The language checks set
 * the active language on a dispatcher, let the event loop run so that the change reaches the
 * window, and then compare texts. Their last step sets language 1 again. The port state arrives
 * later than the edit that causes it, so it is polled while events are processed.
 */
#include "LoopbackPrinter.h"

#include "prelabel/TF_PreEtiqueta.h"
#include "prelabel/TF_PreEtiquetaProduto.h"
#include "prelabel/TF_VisualizaEtiqueta.h"
#include "session/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using prelabel::TF_PreEtiqueta;

TEST(PreLabelForm, OffersThePortsAndRetranslatesItsTexts) {
    session::LanguageDispatcher languages;
    TF_PreEtiqueta w;
    EXPECT_EQ(w.objectName(), "F_PreEtiqueta");
    ASSERT_EQ(w.ComboBox1->count(), 10);
    EXPECT_EQ(w.ComboBox1->itemText(0), "PRN");
    EXPECT_EQ(w.ComboBox1->itemText(9), "COM4");
    EXPECT_TRUE(w.ComboBox1->isEditable());
    // PRN being the first entry does not make it the chosen port.
    EXPECT_EQ(w.porta(), "") << "no port until one is chosen";
    EXPECT_EQ(w.idLinhaProducao(), 0) << "no line before the lines are read";
    // The tool tips name the commands' keys in every language.
    struct Case {
        int language;
        QString caption, line, port, product, refresh;
    };
    // Language 1 comes last, so its texts are checked as a return from a translation and not
    // merely as those the window opened with.
    const Case cases[] = {
        {2, "Pre Etiqueta", QString::fromUtf8("Línea de Producción"), "Puerto", "Etiqueta Producto (F6)",
         "Actualizar (F5)"},
        {3, "Pre-label", "Production Line", "Port", "Product Label (F6)", "Refresh (F5)"},
        {1, QString::fromUtf8("Pré Etiqueta"), QString::fromUtf8("Linha Produção"), "Porta",
         "Etiqueta Produto (F6)", "Atualizar (F5)"},
    };
    for (const Case& c : cases) {
        languages.setActiveLanguage(c.language);
        QCoreApplication::processEvents(); // the window's LanguageChange
        EXPECT_EQ(w.windowTitle(), c.caption) << c.language;
        EXPECT_EQ(w.Label20->text(), c.line) << c.language;
        EXPECT_EQ(w.Label1->text(), c.port) << c.language;
        EXPECT_EQ(w.B_Pesquisa_Principal->toolTip(), c.product) << c.language;
        // The product window belongs to the form and must follow the language too, although the
        // test never shows it.
        EXPECT_EQ(w.produto()->Atualizar1->toolTip(), c.refresh) << c.language;
        EXPECT_EQ(w.produto()->btnatualizar->toolTip(), c.refresh) << c.language;
    }
}

// The port's state beside the box, as the operator types: checked once the
// typing stops, off the GUI thread, in the session's language.
TEST(PreLabelForm, ShowsThePortsStateWhenItChanges) {
    session::LanguageDispatcher languages;
    TF_PreEtiqueta w;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("etiquetas.txt"));
    // The address is built once because it is used twice: typed as the port, and expected again
    // inside the refusal message.
    const QString recusa = QStringLiteral("127.0.0.1:%1").arg(testsupport::LoopbackPrinter::closedPort());
    struct Case {
        QString porta;
        QString estado;
    };
    // Each row expects a state different from the one before it, so a text left over from the
    // previous row cannot satisfy the wait. The empty port is last for that reason: as the first
    // row it could pass on a label that had not been filled yet.
    const Case cases[] = {
        {arquivo, QStringLiteral("Pronta")},
        {QStringLiteral("LTP1"), QStringLiteral("Não encontrada")},
        {recusa, QStringLiteral("Não está pronta: A impressora %1 recusou a conexão !").arg(recusa)},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        w.ComboBox1->setEditText(c.porta);
        // The wait keeps the event loop running, which the delayed check needs to deliver its
        // answer. The 20000 ms are a limit, not a pause: it returns as soon as the text matches.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.lblEstadoPorta->text() == c.estado; }, 20000))
            << c.porta.toStdString() << ": " << w.lblEstadoPorta->text().toStdString();
    }
    EXPECT_FALSE(QFile::exists(arquivo)) << "the check creates nothing";
    w.ComboBox1->setEditText(arquivo);
    // The last row left the label empty, so a text here comes from the new check. No port is typed
    // after this, and the later "Ready" shows that a state already on display is translated as
    // well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.lblEstadoPorta->text().isEmpty(); }, 20000));
    languages.setActiveLanguage(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.lblEstadoPorta->text(), QStringLiteral("Ready"));
    languages.setActiveLanguage(1);
    QCoreApplication::processEvents();
}

// The preview dialog without a database: the picture of the bytes it is
// given, the preview's warnings and the stand-ins, in each language.
TEST(ViewLabel, ListsWhatThePictureMayNotShowInTheSessionsLanguage) {
    session::LanguageDispatcher languages;
    prelabel::PreviaEtiqueta previa;
    // PW and LL set the label to 600 by 300 dots, the numbers the size check uses. ZZ is there to
    // produce exactly one warning.
    previa.etiqueta.bytes = "^XA^PW600^LL300^FO10,10^A0N,30,30^FDx^FS^ZZ^XZ\r\n";
    previa.etiqueta.modelo = true;
    previa.etiqueta.dpi = 300;
    previa.ficticios = {{prelabel::ValorFicticio::Tipo::NumeroPreEtiqueta, QStringLiteral("000")}};
    prelabel::TF_VisualizaEtiqueta d(previa);
    // The 32 is the margin of both sides together. The 300 dpi do not scale the picture: 600 dots
    // stay 600 pixels.
    EXPECT_EQ(d.imagem().size(), QSize(600 + 32, 300 + 32))
        << "the label at one pixel per dot, with a margin";
    EXPECT_TRUE(d.pnlPaginas->isHidden()) << "one label: no page control";
    struct Case {
        int language;
        QString titulo, fechar, ficticio, aviso;
    };
    const Case cases[] = {
        {2, "Visualizar Etiqueta", "&Cerrar", "ficticio (000)", "El comando ^ZZ"},
        {3, "Label Preview", "&Close", "Stand-in pre-label number (000)", "Command ^ZZ"},
        {1, "Visualizar Etiqueta", "&Fechar", QString::fromUtf8("fictício (000)"), "Comando ^ZZ"},
    };
    for (const Case& c : cases) {
        languages.setActiveLanguage(c.language);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), c.titulo) << c.language;
        EXPECT_EQ(d.btnFechar->text(), c.fechar) << c.language;
        EXPECT_TRUE(d.lblFicticios->text().contains(c.ficticio)) << d.lblFicticios->text().toStdString();
        // The list is indexed next, so a wrong count has to stop the test. One warning after every
        // change also shows that the texts are replaced and not added to.
        ASSERT_EQ(d.avisos().size(), 1) << c.language;
        EXPECT_TRUE(d.avisos()[0].startsWith(c.aviso)) << d.avisos()[0].toStdString();
        EXPECT_EQ(d.lstAvisos->item(0)->text(), d.avisos()[0]);
    }
}

// A file of several labels: one shown at a time, each drawn when it is shown
// and not kept once another is, with the warnings of the one shown; the page
// control works from the keyboard and the dialog fits a 1024x768 screen.
TEST(ViewLabel, ShowsOneLabelAtATimeDrawnWhenShown) {
    prelabel::PreviaEtiqueta previa;
    // The widths differ (400, 500, 600) so that the size of the picture tells which label is
    // shown. Only the second holds the command that gives a warning.
    previa.etiqueta.bytes = "^XA^PW400^LL300^FO10,10^FDa^FS^XZ\r\n"
                            "^XA^PW500^LL300^FO10,10^FDb^FS^ZZ^XZ\r\n"
                            "^XA^PW600^LL300^FO10,10^FDc^FS^XZ\r\n";
    previa.etiqueta.modelo = true;
    previa.etiqueta.dpi = 203;
    prelabel::TF_VisualizaEtiqueta d(previa);
    EXPECT_LE(d.minimumSizeHint().width(), 1024);
    EXPECT_LE(d.minimumSizeHint().height(), 768);
    EXPECT_TRUE(d.btnProxima->focusPolicy() & Qt::TabFocus);

    struct Passo {
        QPushButton* botao; // pressed with the space bar; none: as opened
        int largura;        // of the label shown, in dots
        QString pagina;
        bool aviso; // the label's own: ^ZZ
        bool anterior, proxima;
        // Counted since the dialog opened, not per step. Going back to label 2 makes it 4; a kept
        // picture would leave it at 3.
        int desenhos;
    };
    const Passo passos[] = {
        {nullptr, 400, "Etiqueta 1 de 3", false, false, true, 1},
        {d.btnProxima, 500, "Etiqueta 2 de 3", true, true, true, 2},
        {d.btnProxima, 600, "Etiqueta 3 de 3", false, true, false, 3},
        {d.btnAnterior, 500, "Etiqueta 2 de 3", true, true, true, 4},
    };
    // The steps build on one another: each presses a button that the step before it left enabled.
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.pagina.toStdString());
        if (p.botao) {
            p.botao->setFocus();
            QTest::keyClick(p.botao, Qt::Key_Space);
        }
        EXPECT_EQ(d.imagem().size(), QSize(p.largura + 32, 300 + 32));
        EXPECT_EQ(d.lblPagina->text(), p.pagina);
        EXPECT_EQ(d.avisos().size(), p.aviso ? 1 : 0);
        EXPECT_EQ(d.btnAnterior->isEnabled(), p.anterior);
        EXPECT_EQ(d.btnProxima->isEnabled(), p.proxima);
        EXPECT_EQ(d.desenhos(), p.desenhos) << "each label drawn when shown, none kept";
    }
    // isHidden tells whether the panel itself was hidden. isVisible would be false in any case
    // here, as the dialog is never shown.
    EXPECT_FALSE(d.pnlPaginas->isHidden());
}
