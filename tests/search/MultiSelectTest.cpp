/*
 * Drives the search dialog through its real widgets against database rows and checks what it
 * returns, which statement it last ran and what it paints. Each test hands a body to the fixture's
 * open(), which sets the parameters, lets the body work the modal dialog and passes back the
 * chosen values, or no value after Cancel or a failure. One dialog object serves every open() of a
 * test, and it puts its parameters back to their defaults when it ends. A test that needs another
 * result field must therefore set it again before the next open().
 */
#include "../framework/FormsTestSupport.h"
#include "../messages/ModalProbe.h"
#include "data/StatementLog.h"
#include "framework/DataGrid.h"
#include "search/TF_PesquisaGlobal5Report.h"
#include "ui_SearchDialog.h"
#include "ui_TF_PesquisaGlobal5Report.h"

#include <QHeaderView>
#include <QTest>

#include <functional>

using search::TF_PesquisaGlobal5Report;

namespace {

// "SEL" first, as callers write it; "ativo" is the active flag.
const QString kRows = QString::fromUtf8(
    "select 0 as sel, codigo, descricao, ativo from (values\n"
    "  ('A1', 'Alcatra', 1), ('A2', 'Acém', 1), ('A3', 'Alcatra Velha', 0), ('B1', 'Bisteca', 1)) v(codigo, "
    "descricao, ativo)");

class MultiSelectTest : public formstest::FormsDatabaseTest {
protected:
    // Opens the dialog while `body` works it; whatever is left open is
    // cancelled.
    std::optional<QStringList> open(bool multi, const std::function<void(TF_PesquisaGlobal5Report*)>& body,
                                    const QString& sql = kRows) {
        // Set on every call, because the dialog clears its parameters when it closes and a second
        // open() would otherwise start with no statement.
        dialog.parametrosPesquisa.Sql = sql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = multi;
        // The probe has to exist before Open(), which does not return until the dialog is
        // finished; the body runs in between.
        ModalProbe<TF_PesquisaGlobal5Report> probe([&](TF_PesquisaGlobal5Report* d) {
            body(d);
            // A body may already have closed the dialog by choosing rows, and its result must not
            // be followed by a Cancel.
            if (d->isVisible())
                d->ui->B_Cancela->click();
        });
        auto chosen = dialog.Open();
        // Stays 0 when the dialog never appeared, which is how a test tells a failure inside
        // Open() from a cancelled dialog.
        answered = probe.answered();
        return chosen;
    }
    void searchFor(TF_PesquisaGlobal5Report* d, const QString& text) {
        d->ui->Word_Search->setText(text);
        d->ui->B_Localiza->click();
    }
    formstest::ErrorCapture errors;
    TF_PesquisaGlobal5Report dialog;
    int answered = 0;
};

} // namespace

TEST_F(MultiSelectTest, OpensOnActiveRowsWithTheFlagAndSelHiddenFromTheFieldList) {
    auto chosen = open(true, [&](TF_PesquisaGlobal5Report* d) {
        EXPECT_TRUE(d->panels->pnlAtivo->isVisible());
        EXPECT_TRUE(d->panels->pnlMultiplasSelecao->isVisible());
        // The statement has four fields; sel and ativo are left out, so codigo and descricao
        // remain.
        EXPECT_EQ(d->ui->ComboBox1->count(), 2);
        EXPECT_EQ(d->ui->ComboBox1->currentText(), "DESCRICAO");
        EXPECT_EQ(d->ui->ComboBox2->currentData().toString(), "Contendo");
        EXPECT_EQ(d->Query.recordCount(), 3) << "only active rows at first";
        EXPECT_EQ(d->Query.sql().last(), R"( AND "ativo" = 1 )");
        d->panels->chkInativos->click(); // both ticked: every row
        EXPECT_EQ(d->Query.recordCount(), 4);
        // Only A3 has ativo = 0. The dialog closes by itself on that single row, so open() finds
        // it hidden and does not cancel.
        d->panels->chkAtivos->click(); // only inactive: one row, chosen at once
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_TRUE(chosen.has_value());
    // ResultField is at its default of 1 here, and in multiple mode sel is not counted, so field 1
    // is codigo.
    EXPECT_EQ(*chosen, QStringList{"A3"}) << "the only row, though not marked";
    EXPECT_EQ(dialog.parametrosPesquisa.Sql, "") << "defaults restored after OK";
    EXPECT_TRUE(dialog.parametrosPesquisa.nomeCampoAtivo.isEmpty());
}

// Row numbers start at 0. All four rows are marked and then inverted to none; row 1 (A2) is marked
// by writing SEL, and the double click on row 3 (B1) marks that row too and accepts, which gives
// A2 and B1.
TEST_F(MultiSelectTest, ReturnsTheMarkedRowsAndAnEmptyListWhenNoneIsMarked) {
    auto marked = open(true, [&](TF_PesquisaGlobal5Report* d) {
        d->panels->chkInativos->click();
        d->markRows(TF_PesquisaGlobal5Report::Marking::All);
        d->Query.moveTo(1);
        d->markRows(TF_PesquisaGlobal5Report::Marking::Invert); // none marked
        EXPECT_EQ(d->Query.recNo(), 1) << "back on the remembered row";
        d->Query.edit();
        d->Query.setValue("SEL", 1);
        d->Query.post();
        d->Query.moveTo(3);
        emit d->ui->DBGrid1->doubleClicked(d->ui->DBGrid1->indexOfQueryRow(3, 1)); // marks and chooses
    });
    ASSERT_TRUE(marked.has_value());
    EXPECT_EQ(*marked, (QStringList{"A2", "B1"}));
    EXPECT_EQ(answered, 1);

    auto none = open(true, [&](TF_PesquisaGlobal5Report* d) {
        d->markRows(TF_PesquisaGlobal5Report::Marking::All);
        d->markRows(TF_PesquisaGlobal5Report::Marking::None);
        d->ui->B_OK->click();
    });
    // OK with nothing marked must stay distinct from Cancel, which returns no value at all.
    ASSERT_TRUE(none.has_value()) << "an empty list, not none";
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").toStdString();
}

TEST_F(MultiSelectTest, NeitherSituationTickedAsksAndRunsNothing) {
    open(true, [&](TF_PesquisaGlobal5Report* d) {
        // Active rows are ticked when the dialog opens, so this one click leaves both boxes empty.
        d->panels->chkAtivos->click(); // neither ticked now
        EXPECT_EQ(dialogs.texts,
                  QStringList{QString::fromUtf8("Informe uma das situações, \"Ativo\" ou \"Inativo\" !")});
        EXPECT_EQ(d->Query.recordCount(), 3) << "the last result stays";
        EXPECT_EQ(d->Query.sql().last(), R"( AND "ativo" = 1 )");
    });
    EXPECT_EQ(answered, 1);
}

TEST_F(MultiSelectTest, SingleModeReturnsTheCurrentRowAndCancelGivesNone) {
    auto chosen = open(false, [&](TF_PesquisaGlobal5Report* d) {
        EXPECT_FALSE(d->panels->pnlMultiplasSelecao->isVisible());
        d->Query.moveTo(1);
        d->ui->B_OK->click();
    });
    ASSERT_TRUE(chosen.has_value());
    // Field 1 is sel itself in single mode, and its value in every row is 0.
    EXPECT_EQ(*chosen, QStringList{"0"}) << "ResultField 1 counts every field in single mode";
    // These are set only now because the first open() has already reset the parameters; the second
    // one is cancelled by the fixture, its body being empty.
    dialog.parametrosPesquisa.ResultField = 2;
    dialog.parametrosPesquisa.nomeCampoAtivo = "ATIVO";
    EXPECT_FALSE(open(false, [](TF_PesquisaGlobal5Report*) {}).has_value());
    EXPECT_EQ(dialog.parametrosPesquisa.ResultField, 1) << "defaults restored after Cancel";
}

TEST_F(MultiSelectTest, AFailureInsideOpenIsSwallowedAndTheDefaultsRestored) {
    dialog.parametrosPesquisa.ResultField = 4;
    // The server rejects the unknown column, so the dialog must not appear and the body reports a
    // failure if it runs.
    auto chosen = open(
        true, [](TF_PesquisaGlobal5Report*) { ADD_FAILURE() << "no dialog on failure"; },
        "select 0 as sel, no_such_column from (values (1)) v(x)");
    EXPECT_FALSE(chosen.has_value());
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(dialog.parametrosPesquisa.ResultField, 1);
    EXPECT_FALSE(dialog.Query.isOpen());
    EXPECT_TRUE(errors.errors.isEmpty()) << "not shown";
    // A wait cursor left behind by the failed call would stay over the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The view sorts the rows it holds: a title click sends nothing to the
// server, and a second click on the same column sorts it the other way.
TEST_F(MultiSelectTest, ATitleClickSortsTheRowsShownWithoutAStatement) {
    open(true, [&](TF_PesquisaGlobal5Report* d) {
        d->panels->chkInativos->click(); // every row
        framework::DataGrid& grid = *d->ui->DBGrid1;
        // Reads the codes by row number at the moment of the call, so each call gives the order
        // after the latest sort.
        auto codes = [&] {
            QStringList list;
            for (int row = 0; row < d->Query.recordCount(); ++row)
                list
                    << grid.model()->data(grid.indexOfQueryRow(row, grid.columnOfField("CODIGO"))).toString();
            return list;
        };
        auto clickTitle = [&](const char* field) {
            const int column = grid.columnOfField(field);
            const QRect title(grid.header()->sectionViewportPosition(column), 0,
                              grid.header()->sectionSize(column), grid.header()->height());
            // The click goes to the header's viewport, since that is the widget that receives the
            // mouse and the one the section positions are measured in.
            QTest::mouseClick(grid.header()->viewport(), Qt::LeftButton, {}, title.center());
        };
        ASSERT_EQ(codes(), QStringList({"A1", "A2", "A3", "B1"}));
        // Taken after the tick box has run its own statement, so only the title clicks are
        // measured.
        const auto sent = data::statementsSent();
        clickTitle("DESCRICAO");
        EXPECT_EQ(codes(), QStringList({"A2", "A1", "A3", "B1"})) << "Acém, Alcatra, Alcatra Velha, Bisteca";
        clickTitle("DESCRICAO");
        EXPECT_EQ(codes(), QStringList({"B1", "A3", "A1", "A2"}));
        EXPECT_EQ(data::statementsSent(), sent);
    });
}

// Nine data fields show; one more lands on the hidden column; a statement
// with still more cannot be shown.
TEST_F(MultiSelectTest, OneFieldBeyondNineIsHeldHiddenAndMoreCannotBeShown) {
    // Builds a statement of two equal rows; statement(2) selects 0 as sel, 'v1' as f1 and 'v2' as
    // f2. A single arg() call fills both places marked %1.
    auto statement = [](int fields) {
        QStringList list{"0 as sel"};
        for (int f = 1; f <= fields; ++f)
            list << QStringLiteral("'v%1' as f%1").arg(f);
        return "select " + list.join(", ") + " from generate_series(1, 2)";
    };
    // Points at f10, as sel is not counted in multiple mode. The first open() resets it to 1, so
    // the second runs with the default.
    dialog.parametrosPesquisa.ResultField = 10;
    auto chosen = open(
        true,
        [&](TF_PesquisaGlobal5Report* d) {
            framework::DataGrid& grid = *d->ui->DBGrid1;
            EXPECT_TRUE(grid.isColumnHidden(grid.columnOfField("F10")));
            EXPECT_FALSE(grid.isColumnHidden(grid.columnOfField("F9")));
            d->panels->b_SelecionarTodos->click();
            d->ui->B_OK->click();
        },
        statement(10));
    // One value for each of the two marked rows, both alike because the rows are.
    EXPECT_EQ(chosen, QStringList({"v10", "v10"})) << "the hidden field as the result";
    chosen = open(
        true, [](TF_PesquisaGlobal5Report*) { ADD_FAILURE() << "shown"; }, statement(11));
    EXPECT_FALSE(chosen.has_value());
}

namespace {
// Pixels of a grid cell, as painted, that are plainly red, white, or the
// chosen row's dark blue.
struct CellInk {
    int red = 0, white = 0, blue = 0;
};
// The viewport is grabbed rather than the whole grid because visualRect() answers in viewport
// coordinates; the picture and the rectangle then share one origin. The row must be scrolled into
// view to be counted.
CellInk inkOf(framework::DataGrid& grid, int row, const QString& field) {
    const QImage shot = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.indexOfQueryRow(row, grid.columnOfField(field)));
    CellInk ink;
    // QRect's bottom() and right() are the last pixels inside the cell, hence the inclusive
    // comparisons.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Red and white accept a range, since the edges of letters are blended with the
            // background; the blue of the background must match exactly.
            ink.red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
            ink.white += c.red() > 240 && c.green() > 240 && c.blue() > 240;
            ink.blue += c == QColor(10, 36, 106);
        }
    return ink;
}
} // namespace

TEST_F(MultiSelectTest, InactiveRowsAreWrittenInRedAndTheChosenRowWhiteOnDarkBlue) {
    open(true, [&](TF_PesquisaGlobal5Report* d) {
        d->panels->chkInativos->click(); // every row; A3 is the inactive one
        framework::DataGrid& grid = *d->ui->DBGrid1;
        d->Query.moveTo(1);
        // Lets events posted by the move be handled before the grid is painted into a picture.
        QCoreApplication::processEvents();
        for (int row = 0; row < 4; ++row) {
            const CellInk ink = inkOf(grid, row, "DESCRICAO");
            if (row == 1) {
                EXPECT_GT(ink.blue, 0) << "the chosen row on dark blue";
                EXPECT_GT(ink.white, 0) << "in white";
                EXPECT_EQ(ink.red, 0);
            } else {
                EXPECT_EQ(ink.blue, 0) << row;
                // Row 2 is A3. The comparison demands red there and forbids it in the other rows,
                // so it checks both directions.
                EXPECT_EQ(ink.red > 0, row == 2) << "only the inactive row in red, row " << row;
            }
        }
    });
    // Without an active flag there is no active panel, and no red row.
    open(
        true,
        [&](TF_PesquisaGlobal5Report* d) {
            // Row 0 becomes the chosen row and is left out of the loop, because its own colours
            // would hide a red text. The field situacao is 0 in every row, yet must not be taken
            // for the active flag.
            d->Query.moveTo(0);
            QCoreApplication::processEvents();
            for (int row = 1; row < d->Query.recordCount(); ++row)
                EXPECT_EQ(inkOf(*d->ui->DBGrid1, row, "DESCRICAO").red, 0) << row;
        },
        "select 0 as sel, codigo, descricao, 0 as situacao from (values ('A1', 'Alcatra'), ('A3', 'Alcatra "
        "Velha')) v(codigo, descricao)");
}
