/*
 * Works TF_PesquisaGlobal5 and TF_PesquisaGlobal2 as an operator would, over nine constant rows. A
 * test builds an Operate with the steps to perform, then calls Open, which runs those steps inside
 * the dialog and returns the chosen value, or null after Cancel. The newer dialog closes by itself
 * when a search finds exactly one row, while the older one waits for a choice. Many expectations
 * rest on that difference and on the order and ids of the rows in kRows, so changing a row there
 * affects several tests.
 */
#include "../framework/FormsTestSupport.h"
#include "../messages/ModalProbe.h"
#include "framework/ClauseMarkers.h"
#include "framework/DataGrid.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "ui_SearchDialog.h"

#include <QHeaderView>
#include <QTest>

#include <functional>
#include <ostream>

using search::pgSingle;
using search::pgWordSearch;
using search::SearchDialog;
using search::TF_PesquisaGlobal2;
using search::TF_PesquisaGlobal5;

namespace {

// Rows whose texts a search must take literally; "rowid" is the caller's
// own row identifier.
const QString kRows = QString::fromUtf8(
    "select id, descricao, 'r' || id as rowid from (values\n"
    "  (1, 'O''Brien'), (2, '100% puro'), (3, 'a_b'), (4, 'axb'), (5, 'Coração'),\n"
    "  (6, 'x;--y /* z */'), (7, 'CORAÇÃO'), (8, 'alcatra'), (9, 'Alcatra Fatiada')) v(id, descricao)");

// Works the dialog from inside its modal loop; whatever is left open is
// cancelled so that a failed expectation never leaves the test waiting.
template <class D> class Operate {
public:
    // The body runs in a lambda of its own, so an ASSERT that fails inside it returns from the
    // body alone and the visibility check still follows. A dialog that has already closed itself
    // is left alone, which keeps its chosen value.
    explicit Operate(std::function<void(D*)> body)
        : m_probe([body = std::move(body)](D* d) {
              body(d);
              if (d->isVisible())
                  d->ui->B_Cancela->click();
          }) {}
    int answered() const { return m_probe.answered(); }

private:
    ModalProbe<D> m_probe;
};

// Finds the operator by the item's data, not by its shown text. The mode is set on each call, with
// RadioIdentico as the default, so a mode from an earlier search does not carry over. The text
// goes in before the click because TF_PesquisaGlobal5 keeps its button disabled while the text is
// empty.
void typeSearch(SearchDialog* d, const QString& op, const QString& text, QRadioButton* mode = nullptr) {
    d->ui->ComboBox2->setCurrentIndex(d->ui->ComboBox2->findData(op));
    (mode ? mode : d->ui->RadioIdentico)->setChecked(true);
    d->ui->Word_Search->setText(text);
    d->searchButton()->click();
}

// Both dialogs are members, so each test starts with new ones and can still look at the query
// after Open returns.
class SearchDialogTest : public formstest::FormsDatabaseTest {
protected:
    formstest::ErrorCapture errors;
    TF_PesquisaGlobal5 five;
    TF_PesquisaGlobal2 two;
};

} // namespace

// The id is that of the one row the search must find. The tag becomes part of the test's name.
struct LiteralCase {
    const char* tag;
    const char* op;
    const char* text;
    int id;
};
// gtest shows a case by its words, not by a dump of its bytes.
void PrintTo(const LiteralCase& c, std::ostream* os) {
    *os << c.tag;
}

class SearchDialogLiteral : public SearchDialogTest, public ::testing::WithParamInterface<LiteralCase> {};

// The body neither moves in the grid nor presses OK. If the search found no row or several, the
// dialog would stay open, Operate would cancel it, and the null result would not equal the
// expected id.
TEST_P(SearchDialogLiteral, ASearchFindingOneRowChoosesItAndTypedTextIsTakenLiterally) {
    const LiteralCase& c = GetParam();
    Operate<TF_PesquisaGlobal5> op(
        [&](TF_PesquisaGlobal5* d) { typeSearch(d, c.op, QString::fromUtf8(c.text)); });
    // The first number is the result column counted from 1, so 1 returns the id and 2 would return
    // descricao.
    const data::Variant chosen = five.Open(kRows, 1, 2, 3, pgWordSearch);
    ASSERT_EQ(op.answered(), 1);
    EXPECT_EQ(chosen.toString(), QString::number(c.id)) << c.op << " " << c.text;
    EXPECT_FALSE(five.Query.isOpen());
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").toStdString();
}

// Each text must lead to exactly one row. Underscore uses "=" because as a LIKE pattern a_b would
// also match axb and leave two rows. Accents runs in the identical mode, so row 7, the same word
// in capitals, does not count as a second match.
INSTANTIATE_TEST_SUITE_P(SearchDialogTest, SearchDialogLiteral,
                         ::testing::Values(LiteralCase{"Quote", "=", "O'Brien", 1},
                                           LiteralCase{"Percent", "Contendo", "0% p", 2},
                                           LiteralCase{"Underscore", "=", "a_b", 3},
                                           LiteralCase{"Comments", "=", "x;--y /* z */", 6},
                                           LiteralCase{"CommentEnd", "Finalizado", "*/", 6},
                                           LiteralCase{"Accents", "=", "Coração", 5}),
                         [](const ::testing::TestParamInfo<LiteralCase>& shown) {
                             // gtest accepts only letters, digits and underscores in these names
                             // and wants them unique, so the tag is used instead of the typed
                             // text.
                             return std::string(shown.param.tag);
                         });

TEST_F(SearchDialogTest, SeveralRowsStayForTheOperatorAndTheStatementKeepsItsShape) {
    Operate<TF_PesquisaGlobal5> op([&](TF_PesquisaGlobal5* d) {
        typeSearch(d, "Contendo", "a_b"); // "_" is a wildcard in the LIKE forms
        ASSERT_TRUE(d->isVisible());
        // The pattern matches a_b and axb, rows 3 and 4, and two rows are enough to keep the
        // dialog open.
        EXPECT_EQ(d->Query.recordCount(), 2);
        EXPECT_EQ(d->Query.recNo(), 0);
        // The first three entries are the opening of the inline view, the caller's whole statement
        // and the closing of the view. The condition must stand between the two markers, where the
        // next search can replace it.
        EXPECT_EQ(d->Query.sql().mid(3), (QStringList{framework::clauses::kWhereMarker,
                                                      R"(WHERE "descricao"::text LIKE '%a_b%' ESCAPE '' )",
                                                      framework::clauses::kOrderByMarker}));
        // Maiúsculas changes only ASCII letters: "coração" becomes "CORAçãO",
        // which no upper-cased field holds.
        typeSearch(d, "=", QString::fromUtf8("coração"), d->ui->RadioMaiuscula);
        // No match keeps the dialog open as well, so the operator can correct the text.
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->Query.recordCount(), 0);
        // Lower-casing both sides turns the search into 'alcatra%', which finds rows 8 and 9.
        typeSearch(d, "Iniciado", "ALCATRA", d->ui->RadioMinuscula);
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->Query.recordCount(), 2);
        // Positions count from 0, so this is the second match, row 9, whose descricao Open
        // returns.
        d->Query.moveTo(1);
        d->ui->B_OK->click();
    });
    EXPECT_EQ(five.Open(kRows, 2, 2, 3, pgWordSearch).toString(), "Alcatra Fatiada");
    EXPECT_EQ(op.answered(), 1);
}

// The statement has three columns, with rowid last. TF_PesquisaGlobal5 leaves rowid out of the
// field list and hides its grid column, yet the column stays in the query.
TEST_F(SearchDialogTest, RowidIsNeitherOfferedNorShownAndTheDefaultsCountIt) {
    Operate<TF_PesquisaGlobal5> op([&](TF_PesquisaGlobal5* d) {
        EXPECT_EQ(d->windowTitle(), "Pesquisa ");
        QStringList offered;
        for (int i = 0; i < d->ui->ComboBox1->count(); ++i)
            offered << d->ui->ComboBox1->itemText(i);
        EXPECT_EQ(offered, (QStringList{"ID", "DESCRICAO"}));
        // Grid columns count from 0, so 2 is rowid and 1 is descricao.
        EXPECT_TRUE(d->ui->DBGrid1->isColumnHidden(2));
        EXPECT_FALSE(d->ui->DBGrid1->isColumnHidden(1));
        EXPECT_EQ(d->ui->ComboBox1->currentText(), "DESCRICAO");
        EXPECT_EQ(d->ui->ComboBox2->currentText(), "Contendo");
        EXPECT_FALSE(d->ui->B_Localiza->isEnabled()) << "no search without text";
        EXPECT_EQ(d->focusWidget(), d->ui->Word_Search);
        d->ui->Word_Search->setText("x");
        EXPECT_TRUE(d->ui->B_Localiza->isEnabled());
    });
    EXPECT_TRUE(five.Open(kRows, 1, 2, 3, pgWordSearch).isNull()) << "Cancel gives null";
    EXPECT_EQ(op.answered(), 1);

    // TF_PesquisaGlobal2 treats it like any field and searches without text.
    Operate<TF_PesquisaGlobal2> op2([&](TF_PesquisaGlobal2* d) {
        EXPECT_EQ(d->ui->ComboBox1->count(), 3);
        EXPECT_FALSE(d->ui->DBGrid1->isColumnHidden(2));
        EXPECT_EQ(d->ui->ComboBox2->currentText(), "Iniciado");
        EXPECT_TRUE(d->ui->B_Pesquisa->isEnabled());
        EXPECT_FALSE(d->ui->B_Localiza->isVisible());
    });
    two.Open(kRows, 1, 3, 2, pgWordSearch);
    EXPECT_EQ(op2.answered(), 1);
}

TEST_F(SearchDialogTest, TheOlderDialogNeverChoosesByItselfAndEnterInTheGridChooses) {
    Operate<TF_PesquisaGlobal2> op([&](TF_PesquisaGlobal2* d) {
        typeSearch(d, "=", "O'Brien");
        ASSERT_TRUE(d->isVisible()) << "one row found, still open";
        EXPECT_EQ(d->Query.recordCount(), 1);
        // An empty text gives the pattern '%%', which brings back all nine rows after the search
        // that left one.
        typeSearch(d, "Contendo", "");
        EXPECT_EQ(d->Query.recordCount(), 9);
        // Position 4 is the fifth row, id 5, as long as the rows come in the order written in
        // kRows.
        d->Query.moveTo(4);
        d->ui->DBGrid1->setFocus();
        QTest::keyClick(d->ui->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(two.Open(kRows, 2, 2, 1, pgWordSearch).toString(), QString::fromUtf8("Coração"));
    EXPECT_EQ(op.answered(), 1);
}

TEST_F(SearchDialogTest, SingleStyleHasNoPanelButSortsAndChoosesByDoubleClick) {
    Operate<TF_PesquisaGlobal5> op([&](TF_PesquisaGlobal5* d) {
        EXPECT_FALSE(d->ui->Panel1->isVisible());
        EXPECT_FALSE(d->ui->B_Localiza->isVisible());
        EXPECT_FALSE(d->Pesquisar1->isEnabled());
        EXPECT_EQ(d->Query.value(0).toInt(), 2) << "initial sort by descricao: \"100% puro\" first";
        // Every title click sorts ascending again.
        for (int click = 0; click < 2; ++click) {
            emit d->ui->DBGrid1->titleClicked(0);
            // The last entry is replaced by the new sort, so the initial order by descricao no
            // longer applies and the second click gives the same line.
            EXPECT_EQ(d->Query.sql().last(), R"(ORDER BY "id")");
            EXPECT_EQ(d->Query.value(0).toInt(), 1);
        }
        d->Query.moveTo(2);
        // The double click lands on the descricao column, but the result is still column 1 of that
        // row. Sorted by id, position 2 holds id 3.
        emit d->ui->DBGrid1->doubleClicked(d->ui->DBGrid1->indexOfQueryRow(2, 1));
    });
    // The blanks around the sort field are trimmed before it is quoted; otherwise the name would
    // match no column.
    EXPECT_EQ(five.Open(kRows, 1, 1, 1, pgSingle, " descricao ").toInt(), 3);
    EXPECT_EQ(op.answered(), 1);
}

TEST_F(SearchDialogTest, AStatementThatDoesNotRunReachesTheErrorHandler) {
    Operate<TF_PesquisaGlobal5> op([&](TF_PesquisaGlobal5* d) {
        d->ui->ComboBox1->setCurrentIndex(0); // ID, a number
        // In the identical mode "<" compares the integer column without a cast, so PostgreSQL
        // tries to read 'abc' as an integer and reports 22P02. The dialog stays open and Operate
        // cancels it, hence the null.
        typeSearch(d, "<", "abc");
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(five.Open(kRows, 1, 1, 1, pgWordSearch).isNull());
    EXPECT_EQ(op.answered(), 1);
    // Stops the test here if no error arrived, because the next line reads the first entry.
    ASSERT_EQ(errors.errors.size(), 1);
    EXPECT_TRUE(errors.errors[0].contains("22P02")) << errors.errors[0].toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is restored";
}

// A suffix search casts the field to text, which lets LIKE and Upper work on an integer. Only id 9
// ends in 9, so the dialog chooses that row by itself in both modes.
TEST_F(SearchDialogTest, NumbersAreSearchedAsTextInEveryCaseMode) {
    for (const bool upper : {true, false}) {
        Operate<TF_PesquisaGlobal5> op([&](TF_PesquisaGlobal5* d) {
            d->ui->ComboBox1->setCurrentIndex(0); // ID, a number
            typeSearch(d, "Finalizado", "9", upper ? d->ui->RadioMaiuscula : d->ui->RadioIdentico);
        });
        EXPECT_EQ(five.Open(kRows, 2, 1, 1, pgWordSearch).toString(), "Alcatra Fatiada");
        EXPECT_EQ(op.answered(), 1);
    }
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").toStdString();
}
