/*
 * Runs the search dialog TF_PesquisaGlobal through its modal loop, with statements that read three
 * constant rows. A test sets the statement and options on the dialog and builds a ModalProbe
 * before calling Open. The probe's lambda then works the controls while Open waits, and what Open
 * returns is checked after the dialog closes. One test covers a search followed by two sorts, the
 * other a sort whose statement fails.
 */
#include "../framework/FormsTestSupport.h"
#include "../messages/ModalProbe.h"
#include "framework/DataGrid.h"
#include "search/TF_PesquisaGlobal.h"
#include "ui_TF_PesquisaGlobal.h"

using search::TF_PesquisaGlobal;

namespace {

// The argument becomes the alias of the second column, so a test chooses the field name that a
// title click sorts by. The condition compares upper-cased text, so the WordSearch value must be
// upper case to match.
QString rows(const QString& descricao) {
    return "select id, descricao as " + descricao +
           " from (values (1, 'Alcatra'), (2, 'Acem'), (3, 'Bisteca')) v(id, descricao)\n"
           "where upper(descricao) like :WordSearch";
}

class OldestSearchTest : public formstest::FormsDatabaseTest {
protected:
    formstest::ErrorCapture errors;
    TF_PesquisaGlobal dialog;
};

} // namespace

TEST_F(OldestSearchTest, SearchesThroughTheParameterAndTheSecondTitleClickSortsDescending) {
    dialog.Query.setSql(rows("descricao"));
    dialog.ResultField = 2;
    dialog.WordSearch = true;
    ModalProbe<TF_PesquisaGlobal> probe([&](TF_PesquisaGlobal* d) {
        EXPECT_TRUE(d->ui->Panel1->isVisible());
        EXPECT_EQ(d->Query.param("WordSearch").value.toString(), "%%");
        EXPECT_EQ(d->Query.recordCount(), 3);
        d->ui->RadioButton2->setChecked(true);
        d->ui->Word_Search->setText(" a ");
        d->ui->B_Pesquisa->click();
        // A prefix search leaves Alcatra and Acem. Bisteca also holds an "a", so a contains search
        // would have kept 3 rows.
        EXPECT_EQ(d->Query.recordCount(), 2);
        emit d->ui->DBGrid1->titleClicked(0);
        EXPECT_EQ(d->Query.value(0).toInt(), 1);
        emit d->ui->DBGrid1->titleClicked(0);
        // Ids 1 and 2 are left, so descending order puts 2 first. An id of 3 here would mean that
        // the sort had lost the search value.
        EXPECT_EQ(d->Query.value(0).toInt(), 2) << d->Query.sqlText().toStdString();
        EXPECT_EQ(d->Query.recordCount(), 2) << "the parameter is given back";
        d->ui->B_OK->click();
    });
    EXPECT_EQ(dialog.Open().toString(), "Acem");
    EXPECT_EQ(probe.answered(), 1);
    // Results are counted from 1 and stay readable after Open has closed the query.
    EXPECT_EQ(dialog.GetResults(1).toInt(), 2);
    EXPECT_EQ(dialog.GetResults(2).toString(), "Acem");
    EXPECT_FALSE(dialog.Query.isOpen());
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").toStdString();
}

TEST_F(OldestSearchTest, ASortThatDoesNotRunRestoresTheOldStatement) {
    // "where" inside a field name cuts the text in the wrong place.
    dialog.Query.setSql(rows("wherever"));
    dialog.WordSearch = false;
    ModalProbe<TF_PesquisaGlobal> probe([&](TF_PesquisaGlobal* d) {
        EXPECT_FALSE(d->ui->Panel1->isVisible());
        EXPECT_FALSE(d->Pesquisar1->isEnabled());
        // B% matches Bisteca alone. The count of 1 after the failed sort therefore shows that the
        // value survived: a null would give 0 rows and %% would give 3.
        d->Query.setParam("WordSearch", "B%");
        d->Query.close();
        d->Query.open();
        emit d->ui->DBGrid1->titleClicked(1);
        EXPECT_EQ(dialogs.texts, QStringList{"Erro no filtro!"});
        EXPECT_EQ(d->Query.sqlText(), rows("wherever") + "\n");
        EXPECT_EQ(d->Query.recordCount(), 1) << "reopened with its parameter";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        d->ui->B_Cancela->click();
    });
    EXPECT_TRUE(dialog.Open().isNull());
    EXPECT_EQ(probe.answered(), 1);
    EXPECT_TRUE(errors.errors.isEmpty());
}
