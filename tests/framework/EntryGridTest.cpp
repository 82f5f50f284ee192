/*
 * Runs list windows against the test database and checks what an operator meets there: which
 * buttons and menu items are on, how permissions, Enter, Escape and title clicks act, and what is
 * printed. Most tests build a ProdutosWindow, or the NavWindow derived from it, act on its query
 * or controls, then compare the enabled flags, the SQL text or the focus. The permission tests use
 * two connections, a superuser one that prepares roles and rows and a module one that the window
 * reads through as the user under test. The exception handler and the report previewer are global
 * and capture locals of the test, so each test that sets one clears it again.
 */
#include "FormsTestSupport.h"
#include "ProdutosWindow.h"
#include "framework/TF_Listagem5.h"
#include "messages/TF_Erro.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QWindow>

using formstest::ProdutosWindow;
using framework::DataGrid;

namespace {

// Enabled flags of the four buttons that the rules govern, held as one value so that a single
// comparison covers them. The tests fill it by position, so the field order is part of every
// expected value.
struct Buttons {
    bool novo, altera, exclui, print;
};

Buttons buttonsOf(const framework::TF_EntryGrid5& w) {
    return {w.B_Novo->isEnabled(), w.B_Altera->isEnabled(), w.B_Exclui->isEnabled(), w.B_Print->isEnabled()};
}

// Reads the menu items in the same order as buttonsOf reads the buttons, which lets one expected
// value check both.
Buttons menuOf(const framework::TF_EntryGrid5& w) {
    return {w.Novo1->isEnabled(), w.Altera1->isEnabled(), w.Exclui1->isEnabled(), w.Imprime1->isEnabled()};
}

// GoogleTest finds this operator through the argument's namespace, so it has to stay beside
// Buttons for EXPECT_EQ to compile.
bool operator==(const Buttons& a, const Buttons& b) {
    return a.novo == b.novo && a.altera == b.altera && a.exclui == b.exclui && a.print == b.print;
}

// Without this overload a failed comparison would print the struct as raw bytes. GoogleTest picks
// it up by name and argument type.
void PrintTo(const Buttons& b, std::ostream* os) {
    *os << "{novo " << b.novo << ", altera " << b.altera << ", exclui " << b.exclui << ", print " << b.print
        << "}";
}

} // namespace

class EntryGridTest : public formstest::FormsDatabaseTest {};

// Each row of the table is one state of a window, and the same expectation is applied to buttons
// and menu items. For example, "no delete with records" expects {1, 1, 0, 1}, while an open query
// without records leaves at most the insert button on.
TEST_F(EntryGridTest, EnablingRulesFollowProhibitionsRecordsAndHiddenButtons) {
    struct Case {
        const char* name;
        // rows chooses between a query that finds records and one that finds none, open tells
        // whether it is opened at all, and hideEditDelete hides the edit and delete buttons before
        // the rules run.
        bool noInsert, noDelete, rows, open, hideEditDelete;
        Buttons expected;
    };
    const Case cases[] = {
        {"all allowed with records", false, false, true, true, false, {true, true, true, true}},
        {"no delete with records", false, true, true, true, false, {true, true, false, true}},
        {"no insert, empty", true, false, false, true, false, {false, false, false, false}},
        {"empty follows insert only", false, false, false, true, false, {true, false, false, false}},
        {"closed query counts as empty", false, false, true, false, false, {true, false, false, false}},
        // hidden buttons (and so their items) are off while hidden, and keep
        // what they had for when they are shown again: here the opposite of the rule
        {"hidden with records", false, false, true, true, true, {true, false, false, true}},
        {"hidden, empty", false, true, false, true, true, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        ProdutosWindow w;
        // WHERE false gives a query that is open but empty, a state kept apart from the closed
        // one, where the same statement could have found records but was not run.
        w.MainTable.setSql(
            QString("SELECT codigo_produto FROM torel_ven.produto WHERE %1").arg(c.rows ? "true" : "false"));
        if (c.hideEditDelete) {
            // The buttons get the opposite of what the records would suggest: off when there are
            // records, on when there are none. If the rules wrote to a hidden button, its state
            // after being shown again would differ from this value.
            w.B_Altera->setEnabled(!c.rows);
            w.B_Exclui->setEnabled(!c.rows);
            w.B_Altera->setVisible(false);
            w.B_Exclui->setVisible(false);
        }
        // Both prohibitions must be in place before open(), because the after-open handler reads
        // them as it runs the rules.
        w.NO_Insert = c.noInsert;
        w.NO_Delete = c.noDelete;
        if (c.open)
            w.MainTable.open(); // runs the rules through the after-open handler
        else
            w.Ativa_Desativa_Botoes();
        EXPECT_EQ(buttonsOf(w), c.expected) << c.name;
        EXPECT_EQ(menuOf(w), c.expected) << c.name << ": the menu items follow their buttons";
        // Filter, find and exit do not depend on records or prohibitions and stay on even with a
        // closed query.
        EXPECT_TRUE(w.B_Filtro->isEnabled() && w.B_Localiza->isEnabled() && w.B_Sair->isEnabled()) << c.name;
        if (c.hideEditDelete) {
            // While hidden, the buttons read as disabled whatever they were given, so the kept
            // state can be seen only after they are shown again.
            w.B_Altera->setVisible(true);
            w.B_Exclui->setVisible(true);
            EXPECT_EQ(w.B_Altera->isEnabled(), !c.rows) << c.name << ": left as it was";
            EXPECT_EQ(w.B_Exclui->isEnabled(), !c.rows) << c.name << ": left as it was";
        }
    }
}

// Follows one record through the window: with 1 record delete is on, after deleteRecord there are
// 0 and it goes off, and after the posted append there is 1 again and it comes back. The test
// never calls the rules itself, so the query's events must do it.
TEST_F(EntryGridTest, AfterPostAndAfterDeleteApplyTheRulesAgain) {
    ProdutosWindow w;
    w.MainTable.setSql("SELECT codigo_produto FROM torel_ven.produto WHERE sequencial_produto = 1");
    // The delete statement is nothing but an SQL comment, so the record leaves the query while the
    // demo product stays in the table for the other tests.
    w.MainTable.setUpdateSql(data::Query::UpdateKind::Delete, {"/* cache only */"});
    w.MainTable.open();
    ASSERT_TRUE(w.B_Exclui->isEnabled());
    w.MainTable.deleteRecord();
    EXPECT_FALSE(w.B_Exclui->isEnabled());
    w.MainTable.append();
    w.MainTable.setValue("CODIGO_PRODUTO", "X");
    w.MainTable.post();
    EXPECT_TRUE(w.B_Exclui->isEnabled());
}

TEST_F(EntryGridTest, TearingDownAShownWindowCallsNoListenerOfItsDestroyedPart) {
    // The base destructor closes the query; by then the derived window is
    // gone, so neither its listeners nor its grid may hear of it.
    struct Window : ProdutosWindow {
        // The counter belongs to the test and not to the window, since it is read after the window
        // has been destroyed.
        explicit Window(int& heard) {
            for (auto e : {framework::DataSource::Event::Closed, framework::DataSource::Event::StateChanged})
                DS_MainTable.listen(e, this, [&heard] { ++heard; });
        }
    };
    int heard = 0;
    // Allocated on the heap so that the test decides when the destructor runs and can look at the
    // outcome afterwards.
    auto* w = new Window(heard);
    formstest::showActive(*w);
    ASSERT_TRUE(w->MainTable.isOpen());
    // Opening the query on show may already have raised events, so counting starts again just
    // before the delete.
    heard = 0;
    // A QPointer turns null when its object is destroyed, so the grid's end can be checked without
    // touching freed memory.
    QPointer<framework::DataGrid> grid = w->view;
    delete w; // the window's own destructor does nothing; all runs in the base's
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(grid.isNull());
}

// Nothing here opens a query by hand: show() alone must open the criteria table, with its five
// fields and no rows, and then the window's own query with its 12 products.
TEST_F(EntryGridTest, ShowingReadsTheCriteriaTablePermissionsAndOpensTheQuery) {
    ProdutosWindow w;
    w.show();
    EXPECT_TRUE(w.Q_Criterio_Filtro2.isOpen());
    EXPECT_EQ(w.Q_Criterio_Filtro2.fieldCount(), 5);
    EXPECT_EQ(w.Q_Criterio_Filtro2.recordCount(), 0);
    EXPECT_TRUE(w.MainTable.isOpen());
    EXPECT_EQ(w.MainTable.recordCount(), 12);
    EXPECT_EQ(buttonsOf(w), (Buttons{true, true, true, true}));
    w.close();
    EXPECT_FALSE(w.Q_Criterio_Filtro2.isOpen()) << "closing forgets the remembered criteria";
}

TEST_F(EntryGridTest, MenuItemsClickTheirButtonsOnlyWhileEnabled) {
    ProdutosWindow w;
    // The spy listens to the button and not to the menu item, so the count rises only when the
    // item has passed the click on.
    QSignalSpy novo(w.B_Novo, &QAction::triggered);
    w.Novo1->trigger();
    EXPECT_EQ(novo.count(), 1);
    w.NO_Insert = true;
    w.Ativa_Desativa_Botoes();
    w.Novo1->trigger();
    // A disabled QAction ignores trigger() by itself. Calling the slot directly goes round that,
    // and must still not reach the button.
    w.Novo1Click();
    EXPECT_EQ(novo.count(), 1);
    EXPECT_EQ(w.Novo1->shortcut(), QKeySequence("Ins"));
    EXPECT_EQ(w.Exclui1->shortcut(), QKeySequence("Ctrl+Del"));
    EXPECT_EQ(w.Filtro1->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(w.Imprime1->shortcut(), QKeySequence("Ctrl+P"));
    // Each button's tool tip names its item's key.
    EXPECT_EQ(w.B_Print->toolTip(), QString::fromUtf8("Imprime relatório de conferência (Ctrl+P)"));
    EXPECT_EQ(w.B_Novo->toolTip(), QString::fromUtf8("Cria um novo registro (Ins)"));
    EXPECT_EQ(w.B_Sair->toolTip(), QString::fromUtf8("Fechar a janela (Alt+F4)"));
    EXPECT_FALSE(w.B_Pesquisa_Principal->isVisible());
    const QList<QAction*> menu = w.PopupMenu1->actions();
    // Separators count as actions too: eight entries, with a separator at index 3 and the exit
    // item last.
    ASSERT_EQ(menu.size(), 8);
    EXPECT_EQ(menu[0], w.Novo1);
    EXPECT_TRUE(menu[3]->isSeparator());
    EXPECT_EQ(menu[7], w.Sair1);
    // A hidden button's item leaves the menu, and comes back with it.
    w.B_Filtro->setVisible(false);
    EXPECT_FALSE(w.Filtro1->isVisible());
    w.B_Filtro->setVisible(true);
    EXPECT_TRUE(w.Filtro1->isVisible());
    EXPECT_TRUE(w.Filtro1->isEnabled());
}

// Escape that no control takes closes a window another one opened, as a
// dialog; the first window stays.
TEST_F(EntryGridTest, EscapeClosesAWindowAnotherOneOpened) {
    ProdutosWindow primeira;
    // The first window is passed as the one that opened this one. That is the only difference
    // between the two, and it decides which of them Escape closes.
    ProdutosWindow aberta(&primeira);
    for (ProdutosWindow* w : {&primeira, &aberta}) {
        w->show();
        QApplication::setActiveWindow(w);
        // The key goes to the native window and not to a widget, so Qt routes it like a real key
        // press. windowHandle() is null until the window has been created, which is why show()
        // comes first.
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    }
    EXPECT_TRUE(primeira.isVisible());
    EXPECT_FALSE(aberta.isVisible());
}

// --- permissions read from the ERP's package, per logged-in user

class PermissionsTest : public ::testing::Test {
protected:
    // Prepares everything through the superuser connection, in an order that matters: the lock
    // first, then the roles, then the permission rows. The lock has to be held before shared rows
    // are touched.
    void SetUp() override {
        admin = testsupport::openSuperuserDatabase("forms_admin");
        // The permission rows and roles are shared by every test of this
        // fixture, which ctest may run side by side: one at a time.
        data::Query lock("forms_admin");
        // This advisory lock belongs to the session, not to the query object, so it outlives the
        // local variable and is held until TearDown releases it or the connection ends. A second
        // process waits here.
        lock.setSql("SELECT pg_advisory_lock(720410)");
        lock.open();
        // PostgreSQL has no CREATE ROLE IF NOT EXISTS, so a DO block looks each role up first.
        // Roles belong to the whole server and TearDown leaves them there, so later runs find
        // them.
        run("DO $$ BEGIN"
            "  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 't_forms_um') THEN"
            "    CREATE ROLE t_forms_um LOGIN IN ROLE operador; END IF;"
            "  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 't_forms_dois') THEN"
            "    CREATE ROLE t_forms_dois LOGIN IN ROLE operador; END IF;"
            "  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 't_forms_sem_linha') THEN"
            "    CREATE ROLE t_forms_sem_linha LOGIN IN ROLE operador; END IF;"
            "  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 't_forms_estranho') THEN"
            "    CREATE ROLE t_forms_estranho LOGIN; END IF;"
            "END $$");
        // A user outside the operators who may still read the error catalogue.
        run("GRANT USAGE ON SCHEMA torel, pkg_erro TO t_forms_estranho");
        run("GRANT SELECT ON torel.erro_catalogo TO t_forms_estranho");
        run("GRANT EXECUTE ON FUNCTION pkg_erro.mensagem_erro(text) TO t_forms_estranho");
        // Clears rows that an interrupted run may have left, so the insert below starts clean. In
        // LIKE the underscore matches any single character, so the pattern is slightly wider than
        // the literal prefix.
        run("DELETE FROM torel.permissao_usuario WHERE usuario LIKE 't_forms_%'");
        // Covers the value 1, another number and null. The other two roles get no row on purpose.
        run("INSERT INTO torel.permissao_usuario (usuario, no_insert, no_update, no_delete) VALUES"
            " ('t_forms_um', 1, 1, 1), ('t_forms_dois', 2, NULL, 1)");
    }
    // The user's connection goes first, then the rows, and the lock last, so that no other test
    // sees the rows half removed. The unlock must use the same session that took the lock.
    void TearDown() override {
        module.reset();
        run("DELETE FROM torel.permissao_usuario WHERE usuario LIKE 't_forms_%'");
        data::Query unlock("forms_admin");
        unlock.setSql("SELECT pg_advisory_unlock(720410)");
        unlock.open();
    }
    // Runs a statement that returns no rows on the superuser connection. The lock calls are
    // SELECTs and use open() instead.
    void run(const QString& sql) {
        data::Query q("forms_admin");
        q.setSql(sql);
        q.execSql();
    }
    // The module's connection as another user (the application role enabled
    // when the user may enable it).
    void connectAs(const QString& user) {
        // Dropped before the new one is built. Assigning alone would construct the second
        // "Data_Base" while the first still existed.
        module.reset();
        module = std::make_unique<data::Database>("Data_Base");
        module->setParams(QStringList{"user=" + user});
        // Registered before open(), since it runs once the connection is made and enables the
        // application role for the session. The password travels as a bound parameter, not in the
        // SQL text.
        module->setAfterConnect([](data::Database& d) {
            data::Query q(d.name());
            q.setSql("SELECT torel.habilitar_papel('TOREL_USER', :senha)");
            q.setParam("senha", testsupport::rolePassword());
            try {
                q.open();
            } catch (...) {
                // a user outside the operators cannot: the window's queries will say so
            }
        });
        module->open();
    }
    std::unique_ptr<data::Database> admin;
    std::unique_ptr<data::Database> module;
    formstest::RecordingDialogs dialogs;
};

TEST_F(PermissionsTest, OnlyTheValueOneProhibits) {
    struct Case {
        const char* user;
        bool noInsert, noUpdate, noDelete;
    };
    const Case cases[] = {
        {"t_forms_um", true, true, true},
        {"t_forms_dois", false, false, true}, // 2 and null allow
        {"t_forms_sem_linha", false, false, false},
    };
    for (const Case& c : cases) {
        connectAs(c.user);
        // Declared inside the loop so that the window is destroyed before the next connectAs
        // replaces the connection its queries use.
        ProdutosWindow w;
        w.show();
        EXPECT_EQ(w.NO_Insert, c.noInsert) << c.user;
        EXPECT_EQ(w.NO_Update, c.noUpdate) << c.user;
        EXPECT_EQ(w.NO_Delete, c.noDelete) << c.user;
        EXPECT_EQ(w.B_Novo->isEnabled(), !c.noInsert) << c.user;
        EXPECT_EQ(w.B_Exclui->isEnabled(), !c.noDelete) << c.user;
    }
}

namespace {
// Replaces the step that would show the error window with one that keeps the technical message, so
// the test can read it and nothing waits for an operator.
class InspectedErro : public messages::TF_Erro {
public:
    QStringList shown;

protected:
    void ShowErrorWindow() override { shown << sMensagemTecnica; }
};
} // namespace

TEST_F(PermissionsTest, AFailingPermissionQueryReachesTheErrorWindowAndLeavesTheButtonsAsDesigned) {
    connectAs("t_forms_estranho"); // no access to the permission package
    InspectedErro erro;
    framework::setExceptionHandler(
        [&](QObject* sender, const QString& text) { erro.Translate(sender, text); });
    ProdutosWindow w;
    w.B_Exclui->setEnabled(false); // as a derived window might have designed it
    w.show();
    // Cleared before the ASSERT below, which returns early on failure; the handler holds a
    // reference to erro, a local of this test.
    framework::setExceptionHandler({});
    ASSERT_EQ(erro.shown.size(), 1);
    EXPECT_TRUE(erro.shown[0].contains("pkg_torel")) << erro.shown[0].toStdString();
    EXPECT_FALSE(w.MainTable.isOpen());
    // Edit and print are still on although the query is closed. Had the rules run, they would be
    // off, as in the "closed query" case above, so the failure stopped the window before that
    // step.
    EXPECT_EQ(buttonsOf(w), (Buttons{true, true, false, true}));
}

// --- Enter-key navigation

namespace {
// A list window with two edits around a DB grid.
class NavWindow : public ProdutosWindow {
public:
    // Puts the grid and a last edit below the window's own controls and fixes the tab order as
    // edtBusca, view, grid, edtFim. The Enter tests rely on that sequence.
    NavWindow() {
        grid = new framework::DBGrid(ClientArea);
        grid->setObjectName("Grid");
        grid->setDataSource(&DS_MainTable);
        // Both grids show the same columns of the same data source, so a column number means the
        // same field in either.
        grid->setColumns(view->gridColumns());
        edtFim = new QLineEdit(ClientArea);
        edtFim->setObjectName("edtFim");
        ClientArea->layout()->addWidget(grid);
        ClientArea->layout()->addWidget(edtFim);
        QWidget::setTabOrder(edtBusca, view);
        QWidget::setTabOrder(view, grid);
        QWidget::setTabOrder(grid, edtFim);
        // Grid, with a capital, is the inherited member; only the case of the letter tells it from
        // this class's own grid.
        Grid = grid;
    }
    framework::DBGrid* grid;
    QLineEdit* edtFim;
};
} // namespace

TEST_F(EntryGridTest, EnterWithoutKeyPreviewActsOnlyWhenNoControlHasTheFocus) {
    NavWindow w;
    formstest::showActive(w);
    w.edtFim->setFocus();
    QTest::keyClick(w.edtFim, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.edtFim) << "the window does not see the edit's key";

    w.B_Localiza->trigger(); // Find clears the focus
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    // No widget has the focus at this point, so the key is sent to the window itself.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.edtBusca) << "the first control in tab order";
}

// Enter steps from the edit to the view and from the view to the DB grid, but inside the DB grid
// it moves along the columns: 1 to 2, then from 2 back to 0, on the same record 0.
TEST_F(EntryGridTest, EnterWithKeyPreviewMovesThroughControlsAndAlongADbGridsColumns) {
    NavWindow w;
    w.setKeyPreview(true);
    formstest::showActive(w);
    w.edtBusca->setFocus();
    QTest::keyClick(w.edtBusca, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.view);
    QTest::keyClick(w.view, Qt::Key_Return); // a table view is not a DB grid
    EXPECT_EQ(QApplication::focusWidget(), w.grid);

    w.grid->setCurrentIndex(w.grid->indexOfQueryRow(0, 1));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->focusedColumn(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w.grid);
    // The keypad's Enter is a key code of its own in Qt, so it is tried separately from Return.
    QTest::keyClick(w.grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.grid->focusedColumn(), 0) << "from the last column to the first";
    EXPECT_EQ(w.MainTable.recNo(), 0);
}

TEST_F(EntryGridTest, EnterInASingleFormsMemoStaysThere) {
    framework::TF_Single_Form5 w;
    auto* layout = new QVBoxLayout(w.ClientArea);
    auto* edit = new QLineEdit(w.ClientArea);
    auto* memo = new QPlainTextEdit(w.ClientArea);
    auto* last = new QLineEdit(w.ClientArea);
    layout->addWidget(edit);
    layout->addWidget(memo);
    layout->addWidget(last);
    formstest::showActive(w);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    memo->setPlainText("a");
    // setPlainText leaves the cursor at the start, where Enter would give "\na" instead of the
    // expected "a\n".
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), "a\n");
    EXPECT_EQ(w.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    w.Sair1->trigger();
    EXPECT_FALSE(w.isVisible());
}

// --- title-click sorting on the demo products

TEST_F(EntryGridTest, TitleClickOnADbGridSortsByTheColumnsField) {
    NavWindow w;
    // The statement has no clause markers, so the click must add both of them as well as the ORDER
    // BY line, leaving the two original lines as they were.
    w.MainTable.setSql(QStringList{"SELECT sequencial_produto, codigo_produto, descricao, peso_liquido",
                                   "  FROM torel_ven.produto WHERE sequencial_produto <= 12"}); // no markers
    w.MainTable.open();
    w.CliqueTitulo(*w.grid, 1 /* Descrição */);
    EXPECT_EQ(w.MainTable.sql(),
              (QStringList{"SELECT sequencial_produto, codigo_produto, descricao, peso_liquido",
                           "  FROM torel_ven.produto WHERE sequencial_produto <= 12", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "ORDER BY \"descricao\""}));
    // column() counts the query's fields from zero, so 2 is descricao, while the clicked grid
    // column for the same field is 1.
    EXPECT_EQ(w.column(2),
              (QStringList{QString::fromUtf8("Acém Bovino Resfriado"), "Alcatra Bovina Resfriada",
                           QString::fromUtf8("Contra Filé Bovino Resfriado"),
                           QString::fromUtf8("Coxão Mole Bovino Resfriado"), "Cupim Bovino Resfriado",
                           QString::fromUtf8("Dianteiro Bovino (Matéria-Prima)"), "Maminha Bovina Resfriada",
                           QString::fromUtf8("Músculo Dianteiro Resfriado"), "Paleta Bovina Resfriada",
                           "Peito Bovino Resfriado", "Picanha Bovina Resfriada",
                           QString::fromUtf8("Traseiro Bovino (Matéria-Prima)")}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EntryGridTest, TitleClickOnATableViewFlipsTheDirectionOfItsFocusedColumn) {
    ProdutosWindow w;
    w.show();
    const QStringList before = w.MainTable.sql();
    // Clearing the current index leaves the view without a focused column, the one case in which a
    // title click must leave the SQL alone.
    w.view->setCurrentIndex({});
    w.CliqueTituloCxGrid(*w.view, 0);
    EXPECT_EQ(w.MainTable.sql(), before) << "no focused column: nothing to sort by";

    w.view->setFocusedColumn(0);
    w.CliqueTituloCxGrid(*w.view, 2); // the focused column counts, not the one named
    // mid(2) skips the first two lines of the statement, so only the markers and the sort clause
    // are compared.
    EXPECT_EQ(w.MainTable.sql().mid(2), (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                                     "ORDER BY \"codigo_produto\" ASC"}));
    EXPECT_EQ(w.view->sortIndicator(0), DataGrid::SortIndicator::Ascending);
    EXPECT_EQ(w.column(1).first(), "1001");

    // Emitting the header's signal goes through the window's connected handler, unlike the direct
    // calls above. The same column again turns ASC into DESC.
    emit w.view->header()->sectionClicked(0); // the operator clicks the title again
    EXPECT_EQ(w.MainTable.sql().last(), "ORDER BY \"codigo_produto\" DESC");
    EXPECT_EQ(w.view->sortIndicator(0), DataGrid::SortIndicator::Descending);
    EXPECT_EQ(w.column(1).first(), "9002");

    emit w.view->header()->sectionClicked(1); // a click focuses the clicked column
    // A different column starts at ASC again and does not inherit the DESC of the last one, and
    // the old column loses its indicator.
    EXPECT_EQ(w.MainTable.sql().last(), "ORDER BY \"descricao\" ASC");
    EXPECT_EQ(w.view->sortIndicator(0), DataGrid::SortIndicator::None);
}

TEST_F(EntryGridTest, AFailedReopenAfterATitleClickPropagatesWithTheCursorRestored) {
    NavWindow w;
    // The divisor lets the same statement succeed and fail: with 1.0 it opens, with 0.0 the server
    // reports a division by zero. Changing it after open() makes the reopen caused by the sort the
    // step that fails.
    w.MainTable.setSql(
        QStringList{"SELECT codigo_produto, descricao FROM torel_ven.produto", " WHERE 1 / :divisor > 0"});
    w.MainTable.setParam("divisor", 1.0);
    w.MainTable.open();
    w.MainTable.setParam("divisor", 0.0);
    EXPECT_THROW(w.CliqueTitulo(*w.grid, 0), std::exception);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.MainTable.sql().last(), "ORDER BY \"codigo_produto\"") << "the rewritten clause stays";
}

// --- the listing of the window's grid

TEST_F(EntryGridTest, PrintListsTheWindowsGridUnderItsTitle) {
    QStringList titles;
    QList<QList<QString>> fields;
    // Takes the place of the preview and notes the report's title and the fields of its detail
    // band. It holds references to the two local lists.
    framework::setReportPreviewer([&](framework::TF_Relatorio_Default5& report, QWidget*) {
        titles << report.QRLabel1().caption;
        // A cast to a reference throws std::bad_cast if the report is of another type, so a wrong
        // report cannot pass unnoticed.
        auto& listing = dynamic_cast<framework::TF_Listagem5&>(report);
        QList<QString> f;
        for (const auto& e : listing.DetailBand1.elements())
            f << e.field;
        fields << f;
    });
    {
        // The plain base window names no grid to list, and its print slot has to return without
        // building a report.
        framework::TF_EntryGrid5 bare;
        bare.B_PrintClick();
        EXPECT_TRUE(titles.isEmpty()) << "no grid named: no report";
    }
    ProdutosWindow w;
    w.show();
    w.B_Print->trigger();
    framework::setReportPreviewer({});
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0], "Listagem Produtos");
    EXPECT_EQ(fields[0], (QList<QString>{"CODIGO_PRODUTO", "DESCRICAO", "PESO_LIQUIDO"}));
}
