// The three pre-label windows on the ERP database, offscreen: what the
// operator sees and what reaches the printer port when the buttons are used.
#include "../framework/FormsTestSupport.h"
#include "PreLabelFixture.h"
#include "PreLabelWindowSupport.h"
#include "PreviewTestSupport.h"

#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "messages/Dialogs.h"
#include "prelabel/PreLabelTexts.h"
#include "prelabel/TF_PreEtiqueta.h"
#include "prelabel/TF_PreEtiquetaProduto.h"
#include "prelabel/TF_PreEtiquetaQuantidade.h"
#include "prelabel/TF_ProgressoImpressao.h"
#include "prelabel/TF_VisualizaEtiqueta.h"
#include "session/LanguageDispatcher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace prelabel;
using namespace prelabeltest;

namespace {

// In ZPL, ^XZ closes a label format, so the number of times this sequence occurs in the bytes a
// printer received is the number of labels that reached it.
const QByteArray kFimEtiqueta = "^XZ\r\n";

// Adds to the database fixture the main pre-label window and a dialog service that answers its
// boxes. The main window gets the fixture's recording starter, so each label job started can be
// read back from iniciador.registros, and each message shown from respostas.textos. The tests
// reach the product and quantity windows through produto() and quantidade() of the main one and
// mostly call show() on them directly, without going through its commands.
class Windows : public PreLabelDbTest {
protected:
    void SetUp() override {
        PreLabelDbTest::SetUp();
        // The operator of the tests' sessions works on three of the test's
        // lines besides the demo's.
        exec(QStringLiteral(
            "INSERT INTO torel_pcp.usuario_linha_producao (id_usuario_linha_producao, usuario,"
            " id_linha_producao) SELECT :b + n, 'operador', :b + n FROM generate_series(1, 3) n"));
        // From here on message boxes are recorded and answered by respostas instead of the
        // fixture's own dialogs, which lets a test compare the exact texts in their order.
        messages::setDialogs(&respostas);
        janela = std::make_unique<TF_PreEtiqueta>(nullptr, &iniciador);
    }
    // Undoes SetUp in reverse. The window goes while its dialogs and the database fixture are
    // still there, and the base TearDown comes last because exec() needs what it takes down.
    void TearDown() override {
        janela.reset();
        // respostas is a member and dies with the test, so the service must stop pointing at it
        // here. This also puts a service back after the test that sets none.
        messages::setDialogs(&dialogs);
        // The range covers the whole block of ids of this process, so it also removes the row :b +
        // 4 that some tests add for kResumo.
        exec(QStringLiteral("DELETE FROM torel_pcp.usuario_linha_producao WHERE id_usuario_linha_producao "
                            "BETWEEN :b AND :b + 99"));
        PreLabelDbTest::TearDown();
    }
    // Shows the main window (in a folder without "PORT.INI" unless given
    // one) and chooses a line and a port.
    void mostra(Linha l, const QString& porta, const QByteArray& portIni = {}) {
        // The folder is deleted when this helper returns. It is the current folder just while the
        // window shows itself and handles the events that follow, so a PORT.INI in the folder the
        // tests run from cannot fill in the port.
        QTemporaryDir pasta;
        const QString anterior = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        if (!portIni.isEmpty()) {
            QFile f(pasta.filePath(QStringLiteral("PORT.INI")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(portIni);
            f.close();
        }
        janela->show();
        QApplication::processEvents();
        // Restored before the temporary folder is removed, so the process is not left in a folder
        // that no longer exists.
        QDir::setCurrent(anterior);
        escolhe(l);
        // A null porta leaves the box as the window filled it, which is how a test sees the
        // remembered port. An empty but non-null text, as QString::fromUtf8("") gives, is written
        // into the box and so stands for an operator who cleared it.
        if (!porta.isNull())
            janela->ComboBox1->setEditText(porta);
    }
    // Chooses a line by the id stored with its list entry, not by its text. findData gives -1 for
    // a line the operator is not assigned to, and the assertion stops there. The helper returns
    // void because the ASSERT macros of GoogleTest need that.
    void escolhe(Linha l) {
        const int row = janela->DBLookupComboBox1->findData(linha(l));
        ASSERT_GE(row, 0);
        janela->DBLookupComboBox1->setCurrentIndex(row);
    }
    // Ticks product p in the product window's list and stores the row. Without gerar the count the
    // list already holds stays, be it the suggestion or the sum of the box sizes. A count of 0 is
    // not null and is written, so a ticked product with nothing to generate can be set up. The
    // query stays on that row.
    static void marca(data::Query& q, int p, const data::Variant& gerar = {}) {
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(p)));
        q.setValue(QStringLiteral("SEL"), 1);
        if (!gerar.isNull())
            q.setValue(QStringLiteral("GERAR"), gerar);
        q.post();
    }
    // The text a grid shows in a field's column for the query's current row.
    static QString mostrado(framework::DataGrid& grid, const QString& campo) {
        // Goes through the grid's model rather than the query, so the result is the formatted text
        // the operator reads. The query has to be on the wanted row already, since recNo() decides
        // which grid row is looked up, also in a grid that groups its rows.
        const QModelIndex i = grid.indexOfQueryRow(grid.dataset()->recNo(), grid.columnOfField(campo));
        return grid.model()->data(i).toString();
    }
    // Hands a key press, with no release, straight to the widget, whether or not it has the focus
    // or its window is active.
    static void tecla(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }

    // Declared before janela, so by the order of member destruction it would outlive the window
    // even if TearDown had not destroyed that first.
    Respostas respostas;
    std::unique_ptr<TF_PreEtiqueta> janela;
};

} // namespace

// Sets up three pre-labels over two products and checks what the main window derives from them,
// then which commands it offers for a line with a quantity layout and for one without.
TEST_F(Windows, MainWindowListsTheUsersLinesAndTheSummaryOfTheChosenOne) {
    preEtiqueta(kNormal, 1, 1, 2); // a leftover
    preEtiqueta(kNormal, 1, 1, 0);
    preEtiqueta(kNormal, 2, 1, 0);
    // The remembered port: seven characters of prefix, blanks around it.
    mostra(kNormal, QString(), "[PORTA]  LPT2  \r\nCOM1\r\n");

    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Pré Etiqueta"));
    EXPECT_TRUE(janela->windowState() & Qt::WindowMaximized);
    // Seven characters off the first line of the file leave "  LPT2  ", and the blanks around it
    // go as well. The second line, COM1, plays no part.
    EXPECT_EQ(janela->ComboBox1->currentText(), QStringLiteral("LPT2"));
    EXPECT_EQ(janela->DBLookupComboBox1->itemText(0), QStringLiteral("Linha A - Desossa Traseiro"))
        << "the demo's lines of the operator come first, by description";
    EXPECT_EQ(janela->DBLookupComboBox1->findText(QStringLiteral("Linha C - Miúdos")), -1)
        << "another user's line";
    EXPECT_EQ(janela->DBLookupComboBox1->findText(QStringLiteral("Linha E - Desativada")), -1);
    // The window builds on a general grid window; its commands for creating, changing, deleting
    // and printing records are hidden here.
    for (QAction* oculto : {janela->B_Novo, janela->B_Altera, janela->B_Exclui, janela->B_Print})
        EXPECT_FALSE(oculto->isVisible()) << oculto->objectName().toStdString();
    EXPECT_TRUE(janela->B_Pesquisa_Principal->isVisible());
    // The general window's search and filter actions are kept under new captions, as the commands
    // for the two kinds of pre-label.
    EXPECT_EQ(janela->B_Pesquisa_Principal->text(), QStringLiteral("Etiqueta Produto"));
    EXPECT_EQ(janela->B_Filtro->text(), QStringLiteral("Etiqueta Quantidade"));

    // The summary of the chosen line, one group per family.
    data::Query& resumo = janela->MainTable;
    // Three pre-labels make two rows because the summary has one row per product. Product 1 has
    // one from two days ago and one of today, so SOBRAS is 1, GERADAS_HOJE is 1 and SALDO is their
    // sum, 2.
    ASSERT_EQ(resumo.recordCount(), 2);
    ASSERT_TRUE(resumo.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(1)));
    EXPECT_EQ(resumo.value(QStringLiteral("SOBRAS")).toInt(), 1);
    EXPECT_EQ(resumo.value(QStringLiteral("GERADAS_HOJE")).toInt(), 1);
    EXPECT_EQ(resumo.value(QStringLiteral("SALDO")).toInt(), 2);
    framework::DataGrid& grid = *janela->cxGrid1DBTableView1;
    // Both products are of family 1, so the model has a single top-level row, the family's group,
    // while the query beneath it still has two records.
    EXPECT_EQ(grid.model()->rowCount(), 1) << "one family";
    EXPECT_EQ(mostrado(grid, QStringLiteral("TOTAL")), QStringLiteral("2"));

    // "Etiqueta Quantidade" follows the chosen line.
    struct {
        Linha linha;
        bool quantidade;
    } const casos[] = {{kNormal, true}, {kResumo, false}};
    // kResumo is not among the lines SetUp assigns. The id :b + 4 lies in the range TearDown
    // deletes, so the row needs no removal of its own.
    exec(QStringLiteral("INSERT INTO torel_pcp.usuario_linha_producao (id_usuario_linha_producao, usuario,"
                        " id_linha_producao) VALUES (:b + 4, 'operador', :b + 4)"));
    // The line list was read before that row existed, so the window refreshes and is shown anew.
    // Otherwise escolhe() would not find kResumo.
    janela->B_Localiza->trigger();
    janela->hide();
    mostra(kResumo, QStringLiteral("LPT1"));
    // The order of the cases matters: the last one leaves kResumo chosen, and the check after the
    // loop counts the rows of that line's summary.
    for (const auto& c : casos) {
        escolhe(c.linha);
        EXPECT_EQ(janela->B_Filtro->isEnabled(), c.quantidade) << c.linha;
        EXPECT_EQ(janela->Filtro1->isEnabled(), c.quantidade) << c.linha;
        EXPECT_EQ(janela->idLinhaProducao(), linha(c.linha));
    }
    EXPECT_EQ(resumo.recordCount(), 0) << "line " << kResumo << " has no pre-labels";
}

// A port box holding nothing and one holding blanks count alike as no port chosen. Each pass hides
// the main window at its end, so that the next mostra() shows it afresh.
TEST_F(Windows, NeitherCommandOpensAWindowWithoutAPort) {
    for (const char* porta : {"", "   "}) {
        mostra(kNormal, QString::fromUtf8(porta));
        respostas.textos.clear();
        janela->B_Pesquisa_Principal->trigger();
        janela->B_Filtro->trigger();
        // Two equal texts, one for each command: the second command checks the port for itself,
        // whatever the first has said.
        EXPECT_EQ(respostas.textos,
                  QStringList(2, QStringLiteral("A porta de impressão não foi selecionada!")));
        EXPECT_FALSE(janela->produto()->isVisible());
        EXPECT_FALSE(janela->quantidade()->isVisible());
        janela->hide();
    }
}

TEST_F(Windows, ProductWindowPrintsTheTickedProductsLabelsOnThePort) {
    // The port is the path of a named pipe with a reader behind it, so the test can see the bytes
    // a printer would get.
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    // Makes the recording starter pass its records on to the engine. Without it the jobs would be
    // recorded but no bytes would reach the pipe.
    iniciador.motor = true;
    mostra(kNormal, porta.path());
    TF_PreEtiquetaProduto& w = *janela->produto();
    // The window is shown without the main window's command, so the test hands it the chosen line
    // itself. This has to come before the refresh, which lists the products of that line.
    w.setLinhaProducao(janela->idLinhaProducao());
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(w.B_Print->isEnabled()) << "nothing listed before a refresh";
    EXPECT_FALSE(w.pnQuantidadePecas->isVisible());

    w.edtmargem->clear();
    w.btnatualizar->click();
    // An empty margin is refused with a message and the query stays closed, so B_Print has nothing
    // it could be enabled for.
    EXPECT_EQ(respostas.textos, QStringList{QStringLiteral("Preencher margem com valor numérico!")});
    EXPECT_FALSE(w.MainTable.isOpen());

    w.edtmargem->setText(QStringLiteral("10"));
    w.btnatualizar->click();
    // Products 1, 2 and 3 are planned on this line today. Product 4 is on the same line but
    // planned a week ahead, so it is not listed.
    ASSERT_EQ(w.MainTable.recordCount(), 3);
    EXPECT_TRUE(w.B_Print->isEnabled());
    // A margin that is no number closes the list instead of leaving the old
    // one printable.
    w.edtmargem->setText(QStringLiteral("1o"));
    w.btnatualizar->click();
    EXPECT_FALSE(w.MainTable.isOpen());
    EXPECT_FALSE(w.B_Print->isEnabled());
    w.edtmargem->setText(QStringLiteral("10"));
    w.btnatualizar->click();
    ASSERT_EQ(w.MainTable.recordCount(), 3);
    ASSERT_TRUE(w.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(1)));
    // 1000 kg at 20 kg a box are 50 boxes, and the margin of 10% makes them 55.
    EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("SUGERIDO")), QStringLiteral("55"));

    // Tick all, untick all, then only product 2 with 3 labels.
    w.b_SelecionarTodos->click();
    EXPECT_EQ(w.MainTable.value(QStringLiteral("SEL")).toInt(), 1);
    w.b_DesmarcarTodos->click();
    EXPECT_EQ(w.MainTable.value(QStringLiteral("SEL")).toInt(), 0);
    // Nothing to generate is no finished print run.
    marca(w.MainTable, 2, 0);
    // Cleared before each run whose messages are compared, since respostas keeps adding to the
    // same list.
    respostas.textos.clear();
    w.B_Print->trigger();
    EXPECT_EQ(respostas.textos.last(),
              QStringLiteral("Nenhuma etiqueta foi impressa: não havia etiquetas a gerar."));
    EXPECT_TRUE(preEtiquetas(kNormal).empty());
    marca(w.MainTable, 2, 3);

    respostas.textos.clear();
    w.B_Print->trigger();
    // Exactly two messages: the question, which respostas answers with Yes, and the closing one.
    // The question names the count, the product and the port as chosen in the main window.
    ASSERT_EQ(respostas.textos.size(), 2);
    EXPECT_TRUE(respostas.textos[0].startsWith(QStringLiteral("Imprimir 3 etiquetas de T")));
    EXPECT_TRUE(respostas.textos[0].endsWith(QStringLiteral(" Teste por caixa em %1?").arg(porta.path())))
        << respostas.textos[0].toStdString();
    EXPECT_EQ(respostas.textos[1], QStringLiteral("Impressão finalizada"));
    // waitFor returns the bytes once three labels have ended. Counting them again also catches a
    // fourth that had arrived by then.
    EXPECT_EQ(porta.waitFor(3, kFimEtiqueta).count(kFimEtiqueta), 3);
    const std::vector<PreEtiquetaRow> rows = preEtiquetas(kNormal);
    ASSERT_EQ(rows.size(), 3u);
    // This line uses numeric ids, so each row's id stands in plain digits in the data sent. The
    // cast to qint64 matters because QByteArray::number of a double keeps six significant digits
    // and may write an exponent.
    for (const PreEtiquetaRow& row : rows)
        EXPECT_TRUE(porta.received().contains(QByteArray::number(static_cast<qint64>(row.id))));
    // mostrado() reads the query's current row, so the product is located again after the run and
    // not assumed to be still in place.
    ASSERT_TRUE(w.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(2)));
    EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("IMPRESSAS")), QStringLiteral("3"));
    EXPECT_EQ(iniciador.registros.size(), 3u) << "the unticked products printed nothing";
    w.close();
}

TEST_F(Windows, ProductWindowInPiecesModeEditsTheBoxSizesAndPrintsOneLabelPerCount) {
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    iniciador.motor = true;
    mostra(kPecas, porta.path());
    TF_PreEtiquetaProduto& w = *janela->produto();
    w.setLinhaProducao(janela->idLinhaProducao());
    w.show();
    QApplication::processEvents();
    // kPecas works in pieces mode, which brings up the panel of box sizes. Adding a size stays
    // disabled until a refresh has listed a product it could belong to.
    EXPECT_TRUE(w.pnQuantidadePecas->isVisible());
    EXPECT_FALSE(w.btnAdicionar->isEnabled());
    w.btnatualizar->click();
    ASSERT_TRUE(w.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(5)));
    // The box sizes form a second query that follows the product list: with product 5 current it
    // holds that product's sizes.
    data::Query& pecas = w.model.Q_QtdePecas;
    ASSERT_EQ(pecas.recordCount(), 2) << "the box sizes of two days ago, copied";
    EXPECT_TRUE(w.btnAdicionar->isEnabled());
    EXPECT_TRUE(w.btnExcluir->isEnabled());

    // Typed in the pieces grid: each change reaches the server and "Gerar".
    const int etiquetas[] = {2, 1};
    for (int row = 0; row < 2; ++row) {
        pecas.moveTo(row);
        pecas.setValue(QStringLiteral("QUANTIDADE_ETIQUETAS"), etiquetas[row]);
        pecas.post();
    }
    // The date condition leaves out the sizes of two days ago, which are the source of the copies.
    // What remains are the two rows just stored, 2 + 1 = 3.
    EXPECT_EQ(valor(QStringLiteral("SELECT sum(quantidade_etiquetas) FROM torel_pcp.produto_pecas"
                                   " WHERE sequencial_produto = :b + 5 AND data_programacao >= current_date"))
                  .toInt(),
              3);
    EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("GERAR")), QStringLiteral("3"));
    // No count is given, so "Gerar" keeps the 3 that come from the box sizes.
    marca(w.MainTable, 5);
    w.btnAdicionar->click();
    EXPECT_EQ(pecas.state(), data::Query::State::Insert);
    EXPECT_EQ(pecas.value(QStringLiteral("QUANTIDADE_PECAS")).toInt(), 0) << "a new box size starts empty";
    // A box size still being typed when "&Imprimir" is pressed prints too.
    pecas.setValue(QStringLiteral("QUANTIDADE_PECAS"), 4);
    // Deliberately not posted: the row is still in the Insert state when the print command is
    // triggered, which has to store it before it reads the sizes.
    pecas.setValue(QStringLiteral("QUANTIDADE_ETIQUETAS"), 1);

    w.B_Print->trigger();
    EXPECT_EQ(respostas.textos.last(), QStringLiteral("Impressão finalizada"));
    EXPECT_EQ(porta.waitFor(4, kFimEtiqueta).count(kFimEtiqueta), 4);
    std::vector<int> pecasImpressas;
    for (const PreEtiquetaRow& row : preEtiquetas(kPecas))
        pecasImpressas.push_back(row.pecas.toInt());
    // Sorted because the order in which the sizes are printed is not what is tested. Two labels of
    // 12, one of 6 and the late one of 4 give 4, 6, 12, 12.
    std::sort(pecasImpressas.begin(), pecasImpressas.end());
    EXPECT_EQ(pecasImpressas, (std::vector<int>{4, 6, 12, 12}));
    w.close();
}

// Each save of a box size gives its row a new id: a row another station saved
// after this window read it is no longer there. The change typed here is not
// saved; the operator is told, and the list and "Gerar" show the other
// station's counts, which are the ones the run prints.
TEST_F(Windows, ABoxSizeAnotherStationChangedIsNotSavedAndTheListReloads) {
    mostra(kPecas, QStringLiteral("LPT1"));
    TF_PreEtiquetaProduto& w = *janela->produto();
    w.setLinhaProducao(janela->idLinhaProducao());
    w.show();
    w.btnatualizar->click();
    ASSERT_TRUE(w.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(5)));
    data::Query& pecas = w.model.Q_QtdePecas;
    ASSERT_EQ(pecas.recordCount(), 2);
    // The other station saves the row this one has in view.
    auto outraEstacao = [&](int row, int etiquetas) {
        exec(QStringLiteral("UPDATE torel_pcp.produto_pecas SET id_produto_pecas ="
                            " nextval('torel_pcp.sq_produto_pecas'), quantidade_etiquetas = :e"
                            " WHERE id_produto_pecas = :id"),
             {{QStringLiteral("e"), etiquetas},
              {QStringLiteral("id"),
               pecas.valueAt(row, pecas.fieldIndex(QStringLiteral("ID_PRODUTO_PECAS")))}});
    };
    // The sizes planned from today on as the server has them, written pieces:labels and ordered by
    // the number of pieces.
    auto noServidor = [&] {
        return valor(
                   QStringLiteral("SELECT string_agg(quantidade_pecas || ':' || quantidade_etiquetas, ' '"
                                  " ORDER BY quantidade_pecas) FROM torel_pcp.produto_pecas"
                                  " WHERE sequencial_produto = :b + 5 AND data_programacao >= current_date"))
            .toString();
    };
    respostas.textos.clear();

    // Row 0 is the box of 12, so the server now has 5 labels for it under an id this window does
    // not know.
    outraEstacao(0, 5);
    framework::DataGrid& grade = *w.view_QtdePecas;
    const QModelIndex celula =
        grade.indexOfQueryRow(0, grade.columnOfField(QStringLiteral("QUANTIDADE_ETIQUETAS")));
    // Written through the model in the edit role, the way a cell editor hands in its value. The
    // save looks for the old id, finds no row and so cannot overwrite the 5 with a 2.
    grade.model()->setData(celula, 2, Qt::EditRole);
    EXPECT_EQ(respostas.textos, QStringList{framework::rowChangedText()});
    EXPECT_EQ(noServidor(), QStringLiteral("6:0 12:5"));
    QStringList listadas;
    for (int row = 0; row < pecas.recordCount(); ++row)
        listadas
            << pecas.valueAt(row, pecas.fieldIndex(QStringLiteral("QUANTIDADE_PECAS"))).toString() + ":" +
                   pecas.valueAt(row, pecas.fieldIndex(QStringLiteral("QUANTIDADE_ETIQUETAS"))).toString();
    // This sort compares text, where "12:5" comes before "6:0", while the server orders by number.
    // That is why the same two sizes are expected in the opposite order here.
    listadas.sort();
    EXPECT_EQ(listadas.join(QLatin1Char(' ')), QStringLiteral("12:5 6:0"));
    // The total follows the reloaded sizes, 5 + 0, and not the 2 that was typed.
    EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("GERAR")), QStringLiteral("5"));

    // Deleting a row the other station saved meanwhile removes nothing.
    respostas.textos.clear();
    // Located by its pieces, because the reload need not have kept the rows in their earlier
    // order.
    ASSERT_TRUE(pecas.locate(QStringLiteral("QUANTIDADE_PECAS"), 6));
    outraEstacao(pecas.recNo(), 1);
    w.btnExcluir->click();
    // The question comes first and is answered with Yes; the delete then meets a row whose id has
    // changed and reports it the same way as a failed save.
    EXPECT_EQ(respostas.textos,
              QStringList({QStringLiteral("Deseja excluir o registro?"), framework::rowChangedText()}));
    EXPECT_EQ(noServidor(), QStringLiteral("6:1 12:5"));
    EXPECT_EQ(pecas.recordCount(), 2);
    // After the second reload the sizes are 12 with 5 labels and 6 with 1, so "Gerar" is 6.
    EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("GERAR")), QStringLiteral("6"));
    w.close();
}

TEST_F(Windows, ProductWindowEndsTheRunOnAnInactiveLayout) {
    // /dev/null can be opened and takes whatever is written, so the port cannot be the reason why
    // this run ends.
    mostra(kInativo, QStringLiteral("/dev/null"));
    TF_PreEtiquetaProduto& w = *janela->produto();
    w.setLinhaProducao(janela->idLinhaProducao());
    w.show();
    w.btnatualizar->click();
    marca(w.MainTable, 2);
    respostas.textos.clear();
    w.B_Print->trigger();
    // The question and then the layout's message, with no closing message after it. The layout is
    // checked before a row is written or a job started, as the two empty lists below show.
    ASSERT_EQ(respostas.textos.size(), 2);
    EXPECT_TRUE(respostas.textos[1].startsWith(QStringLiteral("Layout (4) encontra-se Inativo!")))
        << respostas.textos[1].toStdString();
    EXPECT_TRUE(iniciador.registros.empty());
    EXPECT_TRUE(preEtiquetas(kInativo).empty());
    w.close();
}

// A typed path is taken as typed: Enter keeps it out of the list, and a
// later text that begins like an earlier one is not completed to it.
TEST_F(Windows, PortBoxTakesATypedPathAsTyped) {
    // The null port leaves the box untouched, and the current folder has no PORT.INI, so the
    // typing does not meet a remembered port.
    mostra(kNormal, QString());
    QComboBox& porta = *janela->ComboBox1;
    porta.setFocus();
    QTest::keyClicks(&porta, QStringLiteral("/tmp/etiquetas-linha2x.txt"));
    // By default an editable QComboBox adds the text to its list on Return. The unchanged count of
    // 10 shows that this box does not.
    QTest::keyClick(&porta, Qt::Key_Return);
    EXPECT_EQ(porta.count(), 10) << "nothing typed joins the list";
    porta.lineEdit()->clear();
    // The text is the beginning of the path typed before. A box that completes from its history
    // would turn it into the longer one, with "x.txt" at its end.
    QTest::keyClicks(&porta, QStringLiteral("/tmp/etiquetas-linha2"));
    EXPECT_EQ(janela->porta(), QStringLiteral("/tmp/etiquetas-linha2"));
    porta.lineEdit()->clear();
    QTest::keyClicks(&porta, QStringLiteral("LP"));
    EXPECT_EQ(janela->porta(), QStringLiteral("LP")) << "not completed to LPT1";
    EXPECT_GE(porta.minimumSizeHint().width(),
              porta.fontMetrics().horizontalAdvance(QStringLiteral("/var/spool/etiquetas/l2.txt")))
        << "wide enough for a path";
}

// A port that names nothing ("LTP1", a typo of LPT1, is a bare name) refuses
// the run of either window before anything is written or started.
TEST_F(Windows, NeitherWindowRunsOnAPortTheEngineCannotOpen) {
    const QString recusa = QStringLiteral("Problemas ao abrir a porta LTP1 da impressora !");
    // The blanks around the name are there on purpose: the question and the refusal both show LTP1
    // without them.
    mostra(kNormal, QStringLiteral(" LTP1 "));
    TF_PreEtiquetaProduto& produto = *janela->produto();
    produto.setLinhaProducao(janela->idLinhaProducao());
    produto.show();
    produto.btnatualizar->click();
    marca(produto.MainTable, 2, 3);
    respostas.textos.clear();
    produto.B_Print->trigger();
    // The port is tried after the question has been answered, so both texts appear, and before the
    // first row is written, so no pre-label is left behind.
    ASSERT_EQ(respostas.textos.size(), 2);
    EXPECT_TRUE(respostas.textos[0].endsWith(QStringLiteral(" Teste por caixa em LTP1?")));
    EXPECT_EQ(respostas.textos[1], recusa);
    EXPECT_TRUE(preEtiquetas(kNormal).empty());
    EXPECT_EQ(produto.MainTable.value(QStringLiteral("IMPRESSAS")).toInt(), 0);
    produto.close();

    TF_PreEtiquetaQuantidade& quantidade = *janela->quantidade();
    quantidade.show();
    // The quantity window opens with a new row in the Insert state, so the values go straight into
    // it without an append.
    quantidade.MainTable.setValue(QStringLiteral("NUMERO"), 12);
    quantidade.MainTable.setValue(QStringLiteral("GERAR"), 3);
    quantidade.MainTable.post();
    respostas.textos.clear();
    // One row of this window is one label that carries the count 3, not three labels; hence "1
    // etiqueta" beside "Gerar 3" in the question.
    quantidade.B_Print->trigger();
    EXPECT_EQ(
        respostas.textos,
        QStringList({QStringLiteral("Imprimir 1 etiqueta de Número Peças 12, Gerar 3 em LTP1?"), recusa}));
    // "Não enviado" is the status of a row whose run was refused up front, as opposed to "Falha no
    // envio" for one whose label was started and then failed.
    EXPECT_EQ(mostrado(*quantidade.cxGrid1DBTableView1, QStringLiteral("SITUACAO")),
              QStringLiteral("Não enviado"));
    quantidade.close();
    EXPECT_TRUE(iniciador.registros.empty()) << "no label job started";
}

TEST_F(Windows, QuantityWindowSendsEachRowAndOffersPrintingOnlyWhileBrowsing) {
    testsupport::FifoPrinter porta(settings.file(QStringLiteral("lpt")));
    iniciador.motor = true;
    // The blank after the path must not hinder the run: the pipe is opened only if the port is
    // taken without it.
    mostra(kNormal, porta.path() + QStringLiteral(" "));
    TF_PreEtiquetaQuantidade& w = *janela->quantidade();
    w.show();
    QApplication::processEvents();
    data::Query& lista = w.MainTable;
    // The window starts by typing: its list opens on a new row, and printing stays disabled until
    // that row is stored or dropped.
    EXPECT_EQ(lista.state(), data::Query::State::Insert);
    EXPECT_FALSE(w.B_Print->isEnabled()) << "a row is being typed";
    EXPECT_TRUE(w.B_Print->isVisible());
    EXPECT_FALSE(w.B_Localiza->isVisible());

    lista.setValue(QStringLiteral("NUMERO"), 12);
    lista.setValue(QStringLiteral("GERAR"), 3);
    lista.post();
    EXPECT_TRUE(w.B_Print->isEnabled());
    // Below the last stored row the down arrow begins another, which disables printing again until
    // it is posted.
    tecla(w.cxGrid1DBTableView1, Qt::Key_Down); // below the last row: a new one
    EXPECT_EQ(lista.state(), data::Query::State::Insert);
    EXPECT_FALSE(w.B_Print->isEnabled());
    lista.setValue(QStringLiteral("NUMERO"), 6);
    lista.setValue(QStringLiteral("GERAR"), 1);
    lista.post();

    respostas.textos.clear();
    w.B_Print->trigger();
    EXPECT_EQ(respostas.textos.last(), QStringLiteral("Impressão finalizada"));
    // Two rows, two labels, although their counts add up to 4.
    const QByteArray bytes = porta.waitFor(2, kFimEtiqueta);
    EXPECT_EQ(bytes.count(kFimEtiqueta), 2);
    ASSERT_EQ(iniciador.registros.size(), 2u);
    // NUMERO goes into the record as text in numeroCaixa and GERAR as the number qtdPC. The jobs
    // start in the order in which the rows were typed.
    EXPECT_EQ(iniciador.registros[0].numeroCaixa, QStringLiteral("12"));
    EXPECT_EQ(iniciador.registros[0].qtdPC, 3);
    EXPECT_EQ(iniciador.registros[1].numeroCaixa, QStringLiteral("6"));
    EXPECT_EQ(iniciador.registros[1].qtdPC, 1);
    // mostrado() reads the current row, so the loop moves the query through the list to see each
    // row's own status.
    for (lista.first(); !lista.eof(); lista.next())
        EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("SITUACAO")), QStringLiteral("Impresso"));

    // Insert opens a new row and Escape drops it while it is still empty. The list is back at two
    // rows and browsing, so printing is offered again.
    tecla(w.cxGrid1DBTableView1, Qt::Key_Insert);
    tecla(w.cxGrid1DBTableView1, Qt::Key_Escape);
    EXPECT_EQ(lista.recordCount(), 2) << "the row dropped";
    EXPECT_TRUE(w.B_Print->isEnabled());
    w.close();
}

// The rows typed as an operator types them: the arrows and Tab move between
// the cells, each stored as it is left, and change no value; the down arrow
// on the row being typed stores it; Escape in a cell restores it.
TEST_F(Windows, QuantityWindowTakesRowsTypedWithTheArrowsAndTab) {
    mostra(kNormal, QStringLiteral("LPT1"));
    TF_PreEtiquetaQuantidade& w = *janela->quantidade();
    // The key helpers used below name no widget, so this window has to be the active one for the
    // keys to reach its grid.
    formstest::showActive(w);
    data::Query& lista = w.MainTable;
    // Gives the whole list as text, such as "12x3 6x1" for two rows. It reads by row number and so
    // does not move the query, whose position is checked at the end.
    auto linhas = [&] {
        QStringList out;
        for (int r = 0; r < lista.recordCount(); ++r)
            out << lista.valueAt(r, lista.fieldIndex(QStringLiteral("NUMERO"))).toString() + "x" +
                       lista.valueAt(r, lista.fieldIndex(QStringLiteral("GERAR"))).toString();
        return out.join(QLatin1Char(' '));
    };

    formstest::typeKeys(QStringLiteral("12"));
    formstest::pressKey(Qt::Key_Right);
    formstest::typeKeys(QStringLiteral("3"));
    formstest::pressKey(Qt::Key_Down);
    formstest::pressKey(Qt::Key_Return);
    EXPECT_EQ(lista.state(), data::Query::State::Browse) << "the row is stored";
    // The Return after the down arrow adds no row and changes no value: the list holds just the
    // row that was typed.
    EXPECT_EQ(linhas(), QStringLiteral("12x3"));

    formstest::pressKey(Qt::Key_Down); // below the last row: a new one
    ASSERT_EQ(lista.state(), data::Query::State::Insert);
    formstest::typeKeys(QStringLiteral("6"));
    formstest::pressKey(Qt::Key_Tab);
    formstest::typeKeys(QStringLiteral("1"));
    formstest::pressKey(Qt::Key_Down);
    EXPECT_EQ(lista.state(), data::Query::State::Browse);
    EXPECT_EQ(linhas(), QStringLiteral("12x3 6x1"));

    // Typing over a cell starts an edit, and Escape gives the 6x1 row its old value back. The
    // query returns to Browse, so the moves below begin from a stored row.
    formstest::typeKeys(QStringLiteral("9"));
    formstest::pressKey(Qt::Key_Escape);
    formstest::pressKey(Qt::Key_Up);
    // F2 opens the cell's editor, and the next arrow has to leave the cell. An editor that took
    // the arrows itself, as a spin box does, would step the number and the list would no longer
    // read 12x3 6x1.
    formstest::pressKey(Qt::Key_F2);
    formstest::pressKey(Qt::Key_Down);
    formstest::pressKey(Qt::Key_F2);
    formstest::pressKey(Qt::Key_Up);
    EXPECT_EQ(linhas(), QStringLiteral("12x3 6x1"));
    // Up from row 1 to row 0, down to 1 and up again ends on row 0.
    EXPECT_EQ(lista.recNo(), 0);
    EXPECT_EQ(lista.state(), data::Query::State::Browse);
    w.close();
}

// A port that takes no data (a device that is full): each label fails with
// the port's message, and the run says so instead of "Impressão finalizada".
// No pre-label stays for a label that never printed, and nothing counts as
// printed.
TEST_F(Windows, ARunWhoseLabelsDoNotPrintLeavesNoRowAndSaysHowManyPrinted) {
    // On Linux /dev/full can be opened but fails each write for lack of space. The run therefore
    // gets past the check of the port that stops LTP1 and fails label by label.
    const QString porta = QStringLiteral("/dev/full");
    const QString causa = QStringLiteral("Problemas ao enviar dados para a impressora !");
    // The engine has to take part here, since the failure arises when it writes to the port.
    iniciador.motor = true;
    mostra(kNormal, porta);
    {
        SCOPED_TRACE("by product");
        TF_PreEtiquetaProduto& w = *janela->produto();
        w.setLinhaProducao(janela->idLinhaProducao());
        w.show();
        QApplication::processEvents();
        w.edtmargem->setText(QStringLiteral("10"));
        w.btnatualizar->click();
        marca(w.MainTable, 2, 2);
        respostas.textos.clear();
        w.B_Print->trigger();
        // Four texts for two labels: the question, the cause once for each label, and the closing
        // count, which repeats the cause on a line of its own.
        ASSERT_EQ(respostas.textos.size(), 4) << respostas.textos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(respostas.textos[1], causa);
        EXPECT_EQ(respostas.textos[2], causa);
        EXPECT_EQ(respostas.textos[3], QStringLiteral("Etiquetas impressas: 0 de 2.\r") + causa);
        EXPECT_TRUE(preEtiquetas(kNormal).empty()) << "no row for a label that never printed";
        ASSERT_TRUE(w.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(2)));
        EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("IMPRESSAS")), QStringLiteral("0"));
        w.close();
    }
    {
        SCOPED_TRACE("by quantity");
        TF_PreEtiquetaQuantidade& w = *janela->quantidade();
        w.show();
        QApplication::processEvents();
        w.MainTable.setValue(QStringLiteral("NUMERO"), 12);
        w.MainTable.setValue(QStringLiteral("GERAR"), 3);
        w.MainTable.post();
        respostas.textos.clear();
        w.B_Print->trigger();
        // The quantity run has one row and so one label: the question, one cause and the closing
        // count make three.
        ASSERT_EQ(respostas.textos.size(), 3) << respostas.textos.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(respostas.textos[2], QStringLiteral("Etiquetas impressas: 0 de 1.\r") + causa);
        w.MainTable.first();
        EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("SITUACAO")),
                  QStringLiteral("Falha no envio"));
        w.close();
    }
}

// Both print windows hide the filter button: neither its menu item nor its
// Ctrl+F reaches it (the criteria dialog would reopen the quantity window's
// list, and the product window has no list to filter before a refresh),
// while "&Imprimir", shown, keeps its Ctrl+P.
TEST_F(Windows, AHiddenButtonTakesNoShortcutNorMenuItem) {
    mostra(kNormal, QStringLiteral("/dev/null"));
    TF_PreEtiquetaProduto& produto = *janela->produto();
    produto.setLinhaProducao(janela->idLinhaProducao());
    TF_PreEtiquetaQuantidade& quantidade = *janela->quantidade();
    // The quantity window gets its stored row before the loop, so that a filter command that
    // reopened its list would lose the row and show in the count after the loop.
    quantidade.show();
    QApplication::processEvents();
    quantidade.MainTable.setValue(QStringLiteral("NUMERO"), 12);
    quantidade.MainTable.setValue(QStringLiteral("GERAR"), 3);
    quantidade.MainTable.post();

    // The casts give both pointers the common base type; a braced list of two different pointer
    // types has no type the loop could deduce.
    for (framework::TF_EntryGrid5* w : {static_cast<framework::TF_EntryGrid5*>(&quantidade),
                                        static_cast<framework::TF_EntryGrid5*>(&produto)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        QApplication::processEvents();
        QApplication::setActiveWindow(w);
        EXPECT_FALSE(w->Filtro1->isEnabled()) << "the menu item of the hidden button";
        respostas.textos.clear();
        // Whatever dialog a command opens is closed again, so that the test
        // goes on to say so.
        bool aberto = false;
        // Closes whatever modal dialog is on top and notes that there was one. A dialog would
        // block the test in its own event loop, and a timer set beforehand still fires there.
        auto fecha = [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                aberto = true;
                modal->close();
            }
        };
        // Set anew before each of the three ways to the command, which are the key, the menu item
        // and the button's action, because a single-shot timer serves for one of them.
        QTimer::singleShot(0, w, fecha);
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        QTimer::singleShot(0, w, fecha);
        w->Filtro1->trigger();
        QTimer::singleShot(0, w, fecha);
        w->B_Filtro->trigger();
        // Where no dialog opened, the timers are still pending. They run here, before aberto is
        // read and before it goes out of scope, since the lambda holds it by reference.
        QApplication::processEvents();
        EXPECT_FALSE(aberto);
        EXPECT_TRUE(respostas.textos.isEmpty()) << respostas.textos.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(quantidade.MainTable.recordCount(), 1) << "the typed row stays";

    QApplication::setActiveWindow(&quantidade);
    // The loop left the message list empty, so the two texts checked next both come from this key
    // press.
    QTest::keyClick(&quantidade, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(respostas.textos.size(), 2);
    EXPECT_TRUE(respostas.textos[0].startsWith(QStringLiteral("Imprimir 1 etiqueta de Número Peças ")));
    EXPECT_EQ(respostas.textos[1], QStringLiteral("Impressão finalizada"));
    EXPECT_EQ(iniciador.registros.size(), 1u);
    produto.close();
    quantidade.close();
}

// "Status" is the print run's: neither a click, nor the arrows, nor the
// column-by-column move of the Enter key puts the focused cell on it.
TEST_F(Windows, QuantityWindowsStatusTakesNoFocus) {
    mostra(kNormal, QStringLiteral("LPT1"));
    TF_PreEtiquetaQuantidade& w = *janela->quantidade();
    w.show();
    QApplication::processEvents();
    QApplication::setActiveWindow(&w);
    framework::DataGrid& grade = *w.cxGrid1DBTableView1;
    const int gerar = grade.columnOfField(QStringLiteral("GERAR"));
    const int status = grade.columnOfField(QStringLiteral("SITUACAO"));
    // The status cell of the row that has the focus, so the click tests the column and not a
    // change of row.
    const QModelIndex celula = grade.currentIndex().sibling(grade.currentIndex().row(), status);
    ASSERT_TRUE(celula.isValid());

    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(celula).center());
    EXPECT_NE(grade.focusedColumn(), status) << "a click";
    // The focus is put back on "Gerar" before each way of moving, so each starts from the column
    // just before the status.
    grade.setFocusedColumn(gerar);
    QTest::keyClick(&grade, Qt::Key_Right);
    EXPECT_NE(grade.focusedColumn(), status) << "the right arrow";
    grade.setFocusedColumn(gerar);
    grade.moveToNextColumn();
    // With the status passed over, "Gerar" is the last stop and the move wraps round to column 0.
    EXPECT_EQ(grade.focusedColumn(), 0) << "on from the last column that takes the focus";
    w.close();
}

// Needs neither database nor window, as tintaPecas is a static function of a colour and a flag.
// Red and green are already at 255 and stay there; blue is lifted from 128 towards white, to 206
// with impar set and to 234 without, so the two kinds of row differ in strength. One step either
// way is allowed for rounding.
TEST(PiecesGrid, CellsAreATintOfTheHeaderColour) {
    const QColor cabecalho(255, 255, 128);
    struct {
        bool impar;
        int azul;
    } const casos[] = {{true, 206}, {false, 234}};
    for (const auto& c : casos) {
        const QColor tinta = TF_PreEtiquetaProduto::tintaPecas(cabecalho, c.impar);
        EXPECT_EQ(tinta.red(), 255);
        EXPECT_EQ(tinta.green(), 255);
        EXPECT_NEAR(tinta.blue(), c.azul, 1) << c.impar;
    }
}

TEST_F(Windows, ProductWindowShowsTheLabelItWouldPrintAndPrintsNothing) {
    mostra(kNormal, QStringLiteral("LPT1"));
    TF_PreEtiquetaProduto& w = *janela->produto();
    w.setLinhaProducao(janela->idLinhaProducao());
    w.show();
    QApplication::processEvents();

    // On the tool bar before "&Imprimir", in the menu after it, with a key.
    QAction* acao = w.B_Visualizar;
    EXPECT_EQ(acao->text(), QStringLiteral("Visualizar"));
    EXPECT_EQ(acao->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    const QList<QAction*> barra = w.ToolBar1->actions();
    // Equal positions after adding one mean that the two actions are direct neighbours on the tool
    // bar, with no separator between them.
    EXPECT_EQ(barra.indexOf(acao) + 1, barra.indexOf(w.B_Print));
    const QList<QAction*> menu = w.PopupMenu1->actions();
    EXPECT_EQ(menu.indexOf(acao), menu.indexOf(w.Imprime1) + 1);
    EXPECT_FALSE(acao->isEnabled()) << "no product before a refresh";

    w.btnatualizar->click();
    EXPECT_TRUE(acao->isEnabled());
    ASSERT_TRUE(w.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(2)));
    // The preview is asked for by its key below, and a shortcut needs the active window.
    QApplication::setActiveWindow(&w);
    w.cxGrid1DBTableView1->setFocus();

    // Filled inside the callback and checked afterwards, because the helper closes the dialog with
    // Escape before it returns.
    QImage imagem;
    QString ficticios;
    QStringList avisos;
    bool ajustado = false;
    QSize real;
    const bool aberto = comDialogo(
        w,
        [&] { QTest::keyClick(w.cxGrid1DBTableView1, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier); },
        [&](TF_VisualizaEtiqueta& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Visualizar Etiqueta"));
            EXPECT_TRUE(d.isModal() || QApplication::activeModalWidget() == &d);
            imagem = d.imagem();
            ficticios = d.lblFicticios->text();
            avisos = d.avisos();
            // Fitted: the picture fills the area across or down.
            const QSize area = d.scrImagem->viewport()->size() - QSize(2, 2);
            const QSize visto = d.lblImagem->pixmap().size();
            // boundedTo(area) leaves a size unchanged if it fits within the area, so this asks for
            // a picture that fits and also touches the limit in at least one direction.
            ajustado = d.ajustado() && visto.boundedTo(area) == visto &&
                       (visto.width() == area.width() || visto.height() == area.height());
            // Space presses the focused button, which switches from the fitted view to the real
            // size. The pixmap is then measured again.
            d.btnTamanhoReal->setFocus();
            QTest::keyClick(d.btnTamanhoReal, Qt::Key_Space);
            real = d.lblImagem->pixmap().size();
        });
    ASSERT_TRUE(aberto) << respostas.textos.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ajustado) << "fitted to the window at first";
    EXPECT_EQ(real, imagem.size()) << "one pixel per printer dot";
    EXPECT_TRUE(ficticios.contains(QStringLiteral("fictício"))) << ficticios.toStdString();
    EXPECT_EQ(avisos, QStringList{});
    EXPECT_EQ(previewtest::texts(previewtest::decodeAll(imagem)), std::vector<std::string>{"0"})
        << "the stand-in pre-label's number, as the layout's query gives it";
    // A preview leaves no trace: no job started, no pre-label written, and no message shown.
    EXPECT_TRUE(iniciador.registros.empty());
    EXPECT_TRUE(preEtiquetas(kNormal).empty());
    EXPECT_TRUE(respostas.textos.isEmpty());
    w.close();
}

TEST_F(Windows, QuantityWindowGivesThePrintRunsWarningsInsteadOfADialog) {
    mostra(kInativo, QStringLiteral("LPT1"));
    TF_PreEtiquetaQuantidade& w = *janela->quantidade();
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.B_Visualizar->isEnabled()) << "also for the row being typed";
    // The row is left unposted on purpose: the preview has to take its values from the row as
    // typed so far.
    w.MainTable.setValue(QStringLiteral("NUMERO"), 12);
    w.MainTable.setValue(QStringLiteral("GERAR"), 1);

    EXPECT_FALSE(comDialogo(w, [&] { w.B_Visualizar->trigger(); }));
    // The preview runs into the same inactive layout as a print run and shows its message in place
    // of the dialog.
    EXPECT_EQ(respostas.textos, QStringList{Textos::layoutInativo(QStringLiteral("4"))});

    respostas.textos.clear();
    // The quantity window stays open while the port, and further down the line, change in the main
    // window. The preview reads both at the moment of the command, so each change counts at once.
    janela->ComboBox1->setEditText(QStringLiteral("  "));
    EXPECT_FALSE(comDialogo(w, [&] { w.B_Visualizar->trigger(); }));
    EXPECT_EQ(respostas.textos, QStringList{QStringLiteral("A porta de impressão não foi selecionada!")});

    respostas.textos.clear();
    escolhe(kNormal);
    janela->ComboBox1->setEditText(QStringLiteral("LPT1"));
    QImage imagem;
    EXPECT_TRUE(comDialogo(
        w, [&] { w.B_Visualizar->trigger(); },
        [&](TF_VisualizaEtiqueta& d) {
            imagem = d.imagem();
            // No notice of made-up values here, unlike in the product window: what the label shows
            // comes from the typed row, 12 being its NUMERO.
            EXPECT_FALSE(d.lblFicticios->isVisible());
        }));
    EXPECT_EQ(previewtest::texts(previewtest::decodeAll(imagem)), std::vector<std::string>{"12"});
    EXPECT_EQ(w.MainTable.state(), data::Query::State::Insert) << "the typed row stays as it was";
    EXPECT_TRUE(iniciador.registros.empty());
    w.close();
}

// A long run shows its progress, and the operator stops it, with Escape on
// the progress or by closing the window, after the labels already sent: the
// rest is never written, and the end says so. A closed window goes once the
// run has ended.
TEST_F(Windows, ARunShowsItsProgressAndStopsOnEscapeOrWhenTheWindowCloses) {
    const struct {
        const char* nome;
        bool fechando;
    } casos[] = {{"Escape", false}, {"closing", true}};
    // Without the engine each label counts as taken 10 ms after its start, which gives the run of
    // 40 a length in which it can be stopped.
    iniciador.atrasoMs = 10;
    mostra(kNormal, QStringLiteral("/dev/null"));
    TF_PreEtiquetaProduto& w = *janela->produto();
    w.setLinhaProducao(janela->idLinhaProducao());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The second pass starts from no rows and no records, so that both passes can expect
        // exactly 3. The window reads its list again after this.
        exec(QStringLiteral("DELETE FROM torel_pcp.pre_etiqueta WHERE id_linha_producao = :b + 1"));
        iniciador.registros.clear();
        w.show();
        w.btnatualizar->click();
        marca(w.MainTable, 2, 40);
        QString progresso;
        bool abertaDurante = false;
        // Called by the starter after each start, so the test acts from inside the run. It waits
        // for the third start and needs the progress dialog on screen by then.
        iniciador.aoIniciar = [&](int) {
            auto* dialogo = w.findChild<TF_ProgressoImpressao*>();
            if (iniciador.registros.size() != 3 || !dialogo || !dialogo->isVisible())
                return;
            progresso = dialogo->lblProgresso->text();
            if (c.fechando) {
                // Closing in mid-run asks the run to stop. The window has to be still visible
                // straight after, as the labels already sent have yet to report back.
                w.close();
                abertaDurante = w.isVisible();
            } else {
                QTest::keyClick(dialogo, Qt::Key_Escape);
            }
        };
        respostas.textos.clear();
        w.B_Print->trigger();
        // The callback refers to locals of this pass, which end with it, so it is taken out before
        // they do.
        iniciador.aoIniciar = nullptr;
        EXPECT_TRUE(progresso.startsWith(QStringLiteral("Impressas: "))) << progresso.toStdString();
        EXPECT_TRUE(progresso.contains(QStringLiteral("Restantes: "))) << progresso.toStdString();
        // The third label had been started when the stop came, so it is finished and keeps its
        // row. Labels 4 to 40 are neither written nor started.
        EXPECT_EQ(iniciador.registros.size(), 3u);
        EXPECT_EQ(preEtiquetas(kNormal).size(), 3u);
        EXPECT_EQ(respostas.textos.last(),
                  QStringLiteral("Etiquetas impressas: 3 de 40.\rImpressão interrompida "
                                 "pelo operador; as etiquetas já enviadas terminaram."));
        EXPECT_EQ(w.findChild<TF_ProgressoImpressao*>(), nullptr);
        QApplication::processEvents();
        if (c.fechando) {
            EXPECT_TRUE(abertaDurante) << "the window stays while the labels sent end";
        }
        // After Escape the window stays open for further work; after a close during the run it is
        // gone once the run and the pending events are through.
        EXPECT_EQ(w.isVisible(), !c.fechando);
        w.close();
    }
}

// A count above "Sugerido" is named in the question, whose Enter answers No;
// No writes nothing.
TEST_F(Windows, ACountAboveTheSuggestedOneIsAskedAboutAndNoWritesNothing) {
    mostra(kNormal, QStringLiteral("/dev/null"));
    TF_PreEtiquetaProduto& w = *janela->produto();
    w.setLinhaProducao(janela->idLinhaProducao());
    w.show();
    w.btnatualizar->click();
    // The suggestion is 40 boxes plus the margin of 10%, which makes 44.
    marca(w.MainTable, 2, 100000); // 100 times 1000, Sugerido 44
    respostas.resposta = messages::DialogResult::No;
    respostas.textos.clear();
    w.B_Print->trigger();
    // The question is the one message: a No ends the command without a closing text.
    ASSERT_EQ(respostas.textos.size(), 1);
    EXPECT_TRUE(respostas.textos[0].startsWith(QStringLiteral("Atenção: 100000 etiquetas de T")));
    EXPECT_TRUE(respostas.textos[0].contains(QStringLiteral(" Teste por caixa, acima do sugerido (44).\r\r"
                                                            "Imprimir 100000 etiquetas de T")));
    EXPECT_EQ(respostas.botoes.last(), messages::DialogButtons::YesNoDefaultNo);
    EXPECT_TRUE(preEtiquetas(kNormal).empty());
    EXPECT_TRUE(iniciador.registros.empty());
    w.close();
}

// Arrowing through the lines with the drop-down open moves freely; the
// summary is the line's the drop-down closes on.
TEST_F(Windows, LineListRefreshesWhenItsDropDownCloses) {
    exec(QStringLiteral("INSERT INTO torel_pcp.usuario_linha_producao (id_usuario_linha_producao, usuario,"
                        " id_linha_producao) VALUES (:b + 4, 'operador', :b + 4)"));
    // One pre-label for kResumo and none for kInativo, so the number of rows in the summary tells
    // which of the two lines it belongs to.
    preEtiqueta(kResumo, 2, 1, 0);
    mostra(kInativo, QStringLiteral("LPT1"));
    QApplication::setActiveWindow(janela.get());
    QComboBox& linhas = *janela->DBLookupComboBox1;
    const int inicio = linhas.findData(linha(kInativo));
    ASSERT_EQ(linhas.findData(linha(kResumo)), inicio + 3) << "the test's lines, in order of description";
    linhas.setFocus();
    // Keys reach whatever has the focus, as the operator's do.
    auto seta = [](QWindow* onde, int vezes) {
        for (int passo = 0; passo < vezes; ++passo)
            QTest::keyClick(onde, Qt::Key_Down);
    };
    // With the drop-down closed each line's summary shows at once, and the
    // list keeps the focus for the next arrow.
    seta(janela->windowHandle(), 3);
    EXPECT_EQ(janela->idLinhaProducao(), linha(kResumo));
    EXPECT_EQ(janela->MainTable.recordCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &linhas);

    // Back to the line without pre-labels, so that the same three steps can be made again with the
    // list open.
    linhas.setCurrentIndex(inicio);
    linhas.showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(linhas.view()->isVisible());
    // The open list is a window of its own, and the arrows have to go there; sent to the main
    // window they would miss it.
    QWindow* popup = QApplication::activePopupWidget()->windowHandle();
    seta(popup, 3);
    EXPECT_TRUE(linhas.view()->isVisible());
    // Three arrows on, the highlight is on kResumo, but the summary is still the empty one of
    // kInativo.
    EXPECT_EQ(janela->MainTable.recordCount(), 0) << "the summary waits for the drop-down to close";
    // Return takes the highlighted line and closes the list, and with that the summary is read for
    // kResumo.
    QTest::keyClick(popup, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(linhas.view()->isVisible());
    EXPECT_EQ(janela->idLinhaProducao(), linha(kResumo));
    ASSERT_EQ(janela->MainTable.recordCount(), 1);
    EXPECT_EQ(janela->MainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble(), produto(2));
    EXPECT_FALSE(janela->B_Filtro->isEnabled()) << "the line uses no quantity pre-labels";
}

// Every command of the three windows has a key, a context-menu item and a
// tool tip that names the key; a disabled command takes no key. Without a
// port, the commands that open or print stop at the port's message.
TEST_F(Windows, EveryCommandHasAKeyAMenuItemAndAToolTipThatNamesIt) {
    mostra(kPecas, QString());
    TF_PreEtiquetaProduto& produto = *janela->produto();
    produto.setLinhaProducao(janela->idLinhaProducao());
    TF_PreEtiquetaQuantidade& quantidade = *janela->quantidade();
    // The rows depend on their order, for the windows keep their state from one to the next. The
    // product window's F5 reads the list, so the same Ctrl+P and Ins that do nothing before it
    // work after it. Ins comes last because it leaves a box size being typed.
    struct {
        framework::TF_EntryGrid5* janela;
        QAction* botao; // on the tool bar or beside a list
        QAction* item;  // in the menu, with the key
        const char* tecla;
        bool ativo;
    } const casos[] = {
        {janela.get(), janela->B_Localiza, janela->B_Localiza, "F5", true},
        {janela.get(), janela->B_Pesquisa_Principal, janela->B_Pesquisa_Principal, "F6", true},
        {janela.get(), janela->B_Filtro, janela->Filtro1, "F7", true},
        // the product window before its list is read
        {&produto, produto.B_Print, produto.Imprime1, "Ctrl+P", false},
        {&produto, produto.Adicionar1, produto.Adicionar1, "Ins", false},
        {&produto, produto.Atualizar1, produto.Atualizar1, "F5", true},
        // and with it, in pieces mode
        {&produto, produto.SelecionarTodos1, produto.SelecionarTodos1, "Ctrl+T", true},
        {&produto, produto.DesmarcarTodos1, produto.DesmarcarTodos1, "Ctrl+Shift+T", true},
        {&produto, produto.Excluir1, produto.Excluir1, "Ctrl+Del", true},
        {&produto, produto.B_Print, produto.Imprime1, "Ctrl+P", true},
        {&produto, produto.B_Visualizar, produto.B_Visualizar, "Ctrl+Shift+P", true},
        {&produto, produto.Adicionar1, produto.Adicionar1, "Ins", true},
        // the quantity window while its first row is typed
        {&quantidade, quantidade.B_Print, quantidade.Imprime1, "Ctrl+P", false},
        {&quantidade, quantidade.B_Visualizar, quantidade.B_Visualizar, "Ctrl+Shift+P", true},
    };
    for (const auto& c : casos) {
        const QKeySequence tecla(QString::fromLatin1(c.tecla));
        SCOPED_TRACE(c.janela->objectName().toStdString() + " " + c.tecla);
        // Each window is shown at its first row in the table and stays open, so what the earlier
        // keys did is still in effect for the later ones.
        if (!c.janela->isVisible()) {
            c.janela->show();
            QApplication::processEvents();
        }
        QApplication::setActiveWindow(c.janela);
        EXPECT_TRUE(c.botao->toolTip().endsWith(QStringLiteral(" (%1)").arg(tecla.toString())))
            << c.botao->toolTip().toStdString();
        EXPECT_TRUE(c.janela->PopupMenu1->actions().contains(c.item));
        EXPECT_TRUE(c.item->isVisible());
        // The key is held by the menu's item. For some commands that is another action than the
        // one on the tool bar, such as Imprime1 beside B_Print, so the tool tip is read from one
        // and the shortcut from the other.
        EXPECT_TRUE(c.item->shortcuts().contains(tecla));
        QSignalSpy disparos(c.item, &QAction::triggered);
        // Sent to the window, so Qt's own shortcut handling decides whether the action fires. A
        // disabled action leaves the spy at 0.
        QTest::keySequence(c.janela->windowHandle(), tecla);
        EXPECT_EQ(disparos.count(), c.ativo ? 1 : 0);
    }
    EXPECT_TRUE(produto.MainTable.isOpen()) << "F5 read the list";
    EXPECT_EQ(produto.model.Q_QtdePecas.state(), data::Query::State::Insert) << "Ins added a box size";

    // Icons that say what they do: unticking is no bin, adding no new folder.
    auto imagem = [](const QIcon& icone) { return icone.pixmap(16, 16).toImage(); };
    QStyle& estilo = *produto.style();
    EXPECT_NE(imagem(produto.DesmarcarTodos1->icon()), imagem(estilo.standardIcon(QStyle::SP_TrashIcon)));
    EXPECT_NE(imagem(produto.DesmarcarTodos1->icon()), imagem(produto.Excluir1->icon()));
    EXPECT_NE(imagem(produto.DesmarcarTodos1->icon()),
              imagem(estilo.standardIcon(QStyle::SP_DialogDiscardButton)))
        << "a desktop's theme draws it as a bin";
    EXPECT_NE(imagem(produto.Adicionar1->icon()),
              imagem(estilo.standardIcon(QStyle::SP_FileDialogNewFolder)));
    produto.close();
    quantidade.close();
}

// A typical request with the keyboard alone: the product window opened by its
// key, listed by Enter in "Margem", a product ticked in the grid, the run
// confirmed in the real question box and the window closed with Escape.
TEST_F(Windows, ATypicalRequestNeedsNoMouse) {
    // With no service set the real message boxes appear, and the test has to answer them with
    // keys. TearDown puts the fixture's dialogs back.
    messages::setDialogs(nullptr);
    mostra(kNormal, QStringLiteral("/dev/null"));
    QApplication::setActiveWindow(janela.get());
    TF_PreEtiquetaProduto& w = *janela->produto();
    QStringList perguntas; // the texts of the boxes, each answered with Enter
    QTimer respostaPorTecla;
    // Looks at each tick for a message box on top, notes its text and accepts its default button
    // with Enter. It works because the timer keeps firing in the box's own event loop.
    QObject::connect(&respostaPorTecla, &QTimer::timeout, &w, [&] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            perguntas << caixa->text();
            QTest::keyClick(caixa, Qt::Key_Return);
        }
    });
    bool aberta = false;
    // F6 does not return until the product window is closed, so everything done in that window is
    // queued beforehand and runs while the key press below is still being handled.
    QTimer::singleShot(0, &w, [&] {
        aberta = w.isVisible();
        QApplication::setActiveWindow(&w);
        QWindow* teclado = w.windowHandle();
        QTest::keyClick(teclado, Qt::Key_Return); // in "Margem"
        ASSERT_TRUE(w.MainTable.isOpen());
        QTest::keyClick(teclado, Qt::Key_Tab);
        QTest::keyClick(teclado, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w.cxGrid1DBTableView1);
        // The order of the products is not assumed: the arrow moves down until product 2 is
        // current. The limit of four steps ends the loop if it is not found.
        for (int i = 0; i < 4 && w.MainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")) != produto(2); ++i)
            QTest::keyClick(teclado, Qt::Key_Down);
        QTest::keyClick(teclado, Qt::Key_Space);
        // Started before Ctrl+P, because that key press comes back only when the question and the
        // closing message have both been answered.
        respostaPorTecla.start(10);
        QTest::keyClick(teclado, Qt::Key_P, Qt::ControlModifier);
        respostaPorTecla.stop();
        QTest::keyClick(teclado, Qt::Key_Escape);
    });
    QTest::keyClick(janela->windowHandle(), Qt::Key_F6);
    EXPECT_TRUE(aberta);
    EXPECT_FALSE(w.isVisible()) << "Escape closed it";
    ASSERT_EQ(perguntas.size(), 2);
    // The count is the suggestion as it stands, 40 boxes and 10%, since nothing was typed over it.
    EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("Imprimir 44 etiquetas de T")))
        << perguntas[0].toStdString();
    EXPECT_EQ(perguntas[1], QStringLiteral("Impressão finalizada"));
    const std::vector<PreEtiquetaRow> rows = preEtiquetas(kNormal);
    EXPECT_EQ(rows.size(), 44u) << "product 2's suggestion, 40 boxes and 10%";
    for (const PreEtiquetaRow& row : rows)
        EXPECT_EQ(row.produto, produto(2));
}

namespace {

// The three windows as the operator opens them on a line: the main one, and
// the product and quantity windows shown from it.
std::vector<framework::TF_EntryGrid5*> tresJanelas(TF_PreEtiqueta& janela) {
    TF_PreEtiquetaProduto& produto = *janela.produto();
    produto.setLinhaProducao(janela.idLinhaProducao());
    produto.show();
    janela.quantidade()->show();
    QApplication::processEvents();
    return {&janela, &produto, janela.quantidade()};
}

// Whether a column lies whole within the grid's viewport, unscrolled.
bool colunaVisivel(framework::DataGrid& grade, const QString& campo) {
    const int c = grade.columnOfField(campo);
    const int x = grade.header()->sectionViewportPosition(c);
    return c >= 0 && !grade.isColumnHidden(c) && x >= 0 &&
           x + grade.header()->sectionSize(c) <= grade.viewport()->width();
}

} // namespace

// On a 1024x768 screen the product window, opened maximised, shows "Gerar"
// and "Impressos" without scrolling, also beside the pieces panel; so do the
// other windows their "Saldo" and "Status".
TEST_F(Windows, TheWatchedColumnsAreInViewAt1024x768) {
    for (Linha l : {kNormal, kPecas}) {
        SCOPED_TRACE(l);
        mostra(l, QStringLiteral("LPT1"));
        const std::vector<framework::TF_EntryGrid5*> janelas = tresJanelas(*janela);
        TF_PreEtiquetaProduto& produto = *janela->produto();
        EXPECT_TRUE(produto.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(produto.frameGeometry(), produto.screen()->availableGeometry())
            << "maximised to the screen";
        produto.btnatualizar->click();
        ASSERT_GT(produto.MainTable.recordCount(), 0);
        for (framework::TF_EntryGrid5* w : janelas) {
            // The maximised state is taken off first, so that the size set next is the one the
            // window gets. The size check below would show a window that refuses it.
            w->setWindowState(Qt::WindowNoState);
            w->resize(1024, 768);
        }
        QApplication::processEvents();
        EXPECT_EQ(produto.size(), QSize(1024, 768)) << "the product window can be resized";
        EXPECT_EQ(produto.pnQuantidadePecas->isVisible(), l == kPecas);
        for (const char* campo : {"GERAR", "IMPRESSAS"})
            EXPECT_TRUE(colunaVisivel(*produto.cxGrid1DBTableView1, QLatin1String(campo))) << campo;
        EXPECT_TRUE(colunaVisivel(*janela->cxGrid1DBTableView1, QStringLiteral("SALDO")));
        EXPECT_TRUE(colunaVisivel(*janela->quantidade()->cxGrid1DBTableView1, QStringLiteral("SITUACAO")));
        // Closed at the end of each pass, so that the next line starts with windows shown anew.
        for (framework::TF_EntryGrid5* w : janelas)
            w->close();
    }
}

// In each language every column's title is whole on its header, every
// tool-bar caption whole under its icon, and rows are tall enough to hit:
// at least the font's height plus 8 pixels, and never under 24.
TEST_F(Windows, TitlesCaptionsAndRowsFitInEveryLanguage) {
    session::LanguageDispatcher idiomas;
    // The row heights are measured on row 0 of each grid, so each grid needs at least one row:
    // this one for the summary, and product 5 below for the box sizes.
    preEtiqueta(kPecas, 5, 1, 0); // a row in the summary
    mostra(kPecas, QStringLiteral("LPT1"));
    const std::vector<framework::TF_EntryGrid5*> janelas = tresJanelas(*janela);
    janela->produto()->btnatualizar->click();
    ASSERT_TRUE(janela->produto()->MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(5)))
        << "the product with box sizes";
    for (int idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        idiomas.setActiveLanguage(idioma);
        QApplication::processEvents();
        // The layouts the new texts asked for, as the window shows them next.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (framework::TF_EntryGrid5* w : janelas) {
            SCOPED_TRACE(w->objectName().toStdString());
            // Collects the grids by type, so the box sizes' grid is measured together with the
            // main one of its window.
            for (framework::DataGrid* grade : w->findChildren<framework::DataGrid*>()) {
                QHeaderView& titulos = *grade->header();
                // The style keeps this margin free on both sides of a title, so the section has to
                // hold the text and twice the margin. With a margin of 4, a title of 60 pixels
                // needs 68.
                const int margem =
                    2 * titulos.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &titulos);
                for (int c = 0; c < titulos.count(); ++c) {
                    if (titulos.isSectionHidden(c))
                        continue;
                    const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
                    EXPECT_LE(titulos.fontMetrics().horizontalAdvance(titulo) + margem,
                              titulos.sectionSize(c))
                        << titulo.toStdString();
                }
                // Uses the column that lies at the left edge of the header, because a hidden
                // column would give an empty rectangle with no height to measure.
                const QModelIndex linha = grade->model()->index(0, titulos.logicalIndexAt(0));
                ASSERT_TRUE(linha.isValid()) << grade->objectName().toStdString();
                // With a font 14 pixels high the sum is 22 and the floor of 24 applies; with one
                // of 18 the row needs 26.
                EXPECT_GE(grade->visualRect(linha).height(), std::max(24, grade->fontMetrics().height() + 8))
                    << grade->objectName().toStdString();
            }
            for (QAction* acao : w->ToolBar1->actions()) {
                auto* botao = qobject_cast<QToolButton*>(w->ToolBar1->widgetForAction(acao));
                // Separators and other widgets on the bar give no QToolButton, and hidden commands
                // have no caption to fit.
                if (!botao || !acao->isVisible())
                    continue;
                // The ampersand marks the mnemonic and is not drawn as a character, so it must not
                // count towards the width.
                const QString legenda = QString(acao->text()).remove(QLatin1Char('&'));
                EXPECT_LE(botao->fontMetrics().horizontalAdvance(legenda), botao->width())
                    << legenda.toStdString();
                // Measured against the button's own hint, which has room for the icon as well: a
                // caption narrow enough could still be cut off if the button were squeezed in
                // height.
                EXPECT_GE(botao->height(), botao->sizeHint().height()) << legenda.toStdString();
                EXPECT_GE(botao->width(), botao->sizeHint().width()) << legenda.toStdString();
            }
        }
    }
    idiomas.setActiveLanguage(1);
    for (framework::TF_EntryGrid5* w : janelas)
        w->close();
}

// Weights read as the session's language writes numbers: a planned 1000 kg
// at 20 kg a box is "1.000" and "20,00" in Portuguese and Spanish, "1,000"
// and "20.00" in English.
TEST_F(Windows, WeightsFollowTheSessionsLanguage) {
    session::LanguageDispatcher idiomas;
    mostra(kNormal, QStringLiteral("LPT1"));
    TF_PreEtiquetaProduto& w = *janela->produto();
    w.setLinhaProducao(janela->idLinhaProducao());
    w.show();
    QApplication::processEvents();
    w.btnatualizar->click();
    ASSERT_TRUE(w.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(1)));
    struct {
        int idioma;
        const char* programado;
        const char* peso;
    } const casos[] = {{1, "1.000", "20,00"}, {2, "1.000", "20,00"}, {3, "1,000", "20.00"}};
    for (const auto& c : casos) {
        // The list is not read again between the languages, so the new separators have to come
        // from the grid's formatting of the values it already has.
        idiomas.setActiveLanguage(c.idioma);
        QApplication::processEvents();
        EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("QUANTIDADE_PRODUZIR")), c.programado)
            << c.idioma;
        EXPECT_EQ(mostrado(*w.cxGrid1DBTableView1, QStringLiteral("PESO_MEDIO")), c.peso) << c.idioma;
    }
    idiomas.setActiveLanguage(1);
    w.close();
}
