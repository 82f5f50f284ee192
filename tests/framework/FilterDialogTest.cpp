/*
 * Works the criteria dialog from inside its modal loop and checks what becomes of the caller's
 * query. Filtro does not return until the dialog closes, so a test hands a callback to ModalProbe,
 * which adds rows and presses a button; afterwards the test looks at mainTable's SQL, its records
 * and dialog->OK. Accepted rows become a WHERE block between kFixedPart and the sort area. The
 * statement is first tried in QryTeste with a condition that is never true, so a refused criterion
 * leaves the caller's query as it was.
 */
#include "framework/TF_FiltroGlobal2.h"

#include "../messages/ModalProbe.h"
#include "TestDatabase.h"
#include "data/DbError.h"
#include "data/Query.h"
#include "framework/ClauseMarkers.h"
#include "framework/CopiaRegistros.h"
#include "framework/CriteriaControlGrid.h"
#include "framework/CriterionRow.h"
#include "core/SilentAbort.h"
#include "messages/Dialogs.h"
#include "session/LanguageDispatcher.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using framework::CriterionRow;
using framework::TF_FiltroGlobal2;
using framework::clauses::kOrderByMarker;
using framework::clauses::kWhereMarker;

namespace {

// Answers message boxes at once and keeps their texts; a real box would wait for an operator and
// stall the test.
class AnsweringDialogs : public messages::DialogService {
public:
    AnsweringDialogs() { messages::setDialogs(this); }
    ~AnsweringDialogs() override { messages::setDialogs(nullptr); }
    messages::DialogResult messageBox(const QString& text, messages::DialogIcon icon,
                                      messages::DialogButtons) override {
        boxes << text;
        // One box with another icon turns this false for good. It is also true when no box came
        // up, so it means something only together with boxes.
        errorIcons = errorIcons && icon == messages::DialogIcon::Error;
        return messages::DialogResult::Ok;
    }
    void standardMessage(const QString&, int, bool) override {}
    QStringList boxes;
    bool errorIcons = true;
};

// The fixed part reads the twelve demo products (other test programs add
// products of their own) of one company, active or not, through two
// parameters; the sort area is the caller's own.
const QStringList kFixedPart = {
    "SELECT T.* FROM (",
    "  select p.sequencial_produto, p.codigo_produto, p.descricao, p.id_grupo, p.peso_liquido,",
    "         TIMESTAMP '2024-02-01 00:00:00' AS data_ref",
    "    from torel_ven.produto p",
    "   where p.codigo_empresa = :empresa and p.ativo = :ativo and p.sequencial_produto <= 12) T",
};
// The descending sort is why the expected id lists below run from high to low, as in {7, 6, 1}.
const QStringList kSortArea = {kOrderByMarker, R"(ORDER BY "sequencial_produto" DESC)"};

class FilterDialog : public ::testing::Test {
protected:
    void SetUp() override {
        db = testsupport::openOperatorDatabase();
        mainTable.setSql(kFixedPart + QStringList{kWhereMarker} + kSortArea);
        mainTable.setParam("empresa", 1);
        mainTable.setParam("ativo", 1);
        mainTable.open();
        dialog = std::make_unique<TF_FiltroGlobal2>(nullptr);
    }

    // Runs Filtro while `operate` works the dialog from inside its modal loop.
    void filtro(const std::function<void(TF_FiltroGlobal2*)>& operate) {
        // A failed expectation inside must not leave the dialog waiting.
        ModalProbe<TF_FiltroGlobal2> probe([&operate](TF_FiltroGlobal2* d) {
            operate(d);
            if (d->isVisible())
                d->reject();
        });
        dialog->Filtro(mainTable);
        // Makes sure the callback ran exactly once. Without it, expectations inside a callback
        // that was never called would pass unseen.
        ASSERT_EQ(probe.answered(), 1);
    }

    // Adds a row before the current one, as the navigator's Insert does, and
    // fills it the way the operator would.
    static CriterionRow* addRow(TF_FiltroGlobal2* d, const QString& conector, const QString& campo,
                                const QString& operador, const QString& valor1, const QString& valor2 = {}) {
        // The operator is chosen before the values because changing it can clear them. Each value
        // field is clicked before typing, since the click decides whether the field accepts input:
        // the second one opens only for ENTRE.
        d->nbInsert->click();
        CriterionRow* row = d->DBCtrlGrid1->currentRow();
        row->DBComboBox3->setCurrentText(conector);
        row->DBComboBox1->setCurrentText(campo);
        row->DBComboBox2->setCurrentText(operador);
        QTest::mouseClick(row->DBEdit1, Qt::LeftButton);
        QTest::keyClicks(row->DBEdit1, valor1);
        QTest::mouseClick(row->DBEdit2, Qt::LeftButton);
        QTest::keyClicks(row->DBEdit2, valor2);
        return row;
    }

    // Walks the whole query in its current order and leaves it past the last record. Field 0 is
    // sequencial_produto.
    QList<int> mainIds() {
        QList<int> ids;
        for (mainTable.first(); !mainTable.eof(); mainTable.next())
            ids << mainTable.value(0).toInt();
        return ids;
    }

    // The state expected after a cancelled or refused filter: same SQL, still open, same records
    // in the same order, and OK false.
    void expectUntouched(const QStringList& sql, const QList<int>& ids) {
        EXPECT_EQ(mainTable.sql(), sql);
        EXPECT_TRUE(mainTable.isOpen());
        EXPECT_EQ(mainIds(), ids);
        EXPECT_FALSE(dialog->OK);
    }

    AnsweringDialogs answers;
    // Members are destroyed in reverse order: the dialog first, then the query, and only then the
    // connection.
    std::unique_ptr<data::Database> db;
    data::Query mainTable;
    std::unique_ptr<TF_FiltroGlobal2> dialog;
};

} // namespace

TEST_F(FilterDialog, OkAppliesTheRowsAndReopensTheCallersQueryWithItsParameters) {
    // Starts at -1 so that a trial that never ran cannot be taken for one that found 0 rows.
    int probeRows = -1;
    dialog->QryTeste.afterOpen.add([&](data::Query& q) { probeRows = q.recordCount(); });
    filtro([](TF_FiltroGlobal2* d) {
        // Each row goes before the current one: C, then B, then A.
        addRow(d, "E", "PESO_LIQUIDO", "MAIOR", "20");
        addRow(d, "OU", "ID_GRUPO", "IGUAL", "3");
        addRow(d, "OU", "CODIGO_PRODUTO", "IGUAL", "1001");
        d->B_OK->click();
    });

    // The first row's connector, OU, is left out because nothing precedes it. The text field gets
    // a quoted literal and the numeric ones do not. SQL binds AND before OR, so the weight limits
    // only the group 3 products and 1001 is kept whatever it weighs.
    const QStringList filter = {kWhereMarker, "WHERE ", R"(  "codigo_produto" = '1001')",
                                R"(OR  "id_grupo" = 3)", R"(AND  "peso_liquido" > 20)"};
    EXPECT_EQ(mainTable.sql(), kFixedPart + filter + kSortArea);
    EXPECT_TRUE(dialog->OK);
    EXPECT_EQ(mainIds(), (QList<int>{7, 6, 1})) << "A OR (B AND C), in the caller's order";
    // Rewriting the statement must not lose the values of the caller's own parameters, or the
    // reopened query would read other products.
    EXPECT_EQ(mainTable.param(0).value.toInt(), 1);
    EXPECT_EQ(mainTable.param(1).value.toInt(), 1);
    EXPECT_EQ(dialog->QryTeste.sql().last(), "AND 1 = 0") << "tried before the caller's query was touched";
    // Put straight after A OR B AND C, the false condition would bind only to the last part and
    // product 1001 would still come back. Zero rows shows that it governs the whole filter.
    EXPECT_EQ(probeRows, 0) << "the trial fetches no rows, OR or not";
    EXPECT_TRUE(dialog->ParametersValues.empty());
    EXPECT_EQ(dialog->Q_Criterio.recordCount(), 3) << "the rows stay for the caller to take back";
    EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST_F(FilterDialog, CancelOrClosingTheWindowChangesNothing) {
    const QStringList before = mainTable.sql();
    const QList<int> ids = mainIds();
    // Each lambda has a type of its own, so both are wrapped in std::function to share one list.
    // The two endings run one after the other on the same dialog.
    for (auto end :
         {std::function<void(TF_FiltroGlobal2*)>([](TF_FiltroGlobal2* d) { d->B_Cancela->click(); }),
          std::function<void(TF_FiltroGlobal2*)>([](TF_FiltroGlobal2* d) { d->close(); })}) {
        filtro([&](TF_FiltroGlobal2* d) {
            addRow(d, "E", "ID_GRUPO", "IGUAL", "3");
            end(d);
        });
        expectUntouched(before, ids);
    }
    EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST_F(FilterDialog, AMistypedDateIsToldAndEndsTheWholeAction) {
    const QStringList before = mainTable.sql();
    const QList<int> ids = mainIds();
    ModalProbe<TF_FiltroGlobal2> probe([](TF_FiltroGlobal2* d) {
        // The text has the right form but names a day that February does not have.
        addRow(d, "E", "DATA_REF", "IGUAL", "31/02/2024");
        d->B_OK->click();
    });
    // Calls Filtro directly and not through the filtro helper, because the exception passes out of
    // the call and the helper's check after it would not be reached.
    EXPECT_THROW(dialog->Filtro(mainTable), framework::SilentAbort);
    EXPECT_EQ(answers.boxes, QStringList{QString::fromUtf8("Data Inválida!\n\rFormato válido : DD/MM/AAAA")});
    EXPECT_TRUE(answers.errorIcons);
    expectUntouched(before, ids);
    EXPECT_TRUE(dialog->ParametersValues.empty());
}

TEST_F(FilterDialog, ARefusedCriterionIsToldAndLeavesTheCallersQueryAlone) {
    const QStringList before = mainTable.sql();
    const QList<int> ids = mainIds();
    struct Case {
        const char* campo;
        const char* operador;
        const char* valor1;
        const char* valor2;
    };
    const Case cases[] = {
        {"PESO_LIQUIDO", "IGUAL", "12abc", ""},              // a number with letters
        {"PESO_LIQUIDO", "ENTRE", "1", ""},                  // no second value
        {"PESO_LIQUIDO", "IGUAL", "1e999999", ""},           // refused by the server
        {"DESCRICAO", "IGUAL", "x'; DELETE FROM t; --", ""}, // fine: a literal that matches nothing
    };
    for (const Case& c : cases) {
        answers.boxes.clear();
        // Drops the rows of the case before, which otherwise stay in the dialog, so each case is
        // judged on its own single row.
        dialog->Q_Criterio.close();
        filtro([&](TF_FiltroGlobal2* d) {
            addRow(d, "E", c.campo, c.operador, c.valor1, c.valor2);
            d->B_OK->click();
        });
        // The quote in the value ends up inside the literal, so this case is accepted and changes
        // the caller's query. It has to stay last: expectUntouched would fail for a case placed
        // after it.
        if (QLatin1String(c.campo) == QLatin1String("DESCRICAO")) {
            EXPECT_TRUE(dialog->OK);
            EXPECT_TRUE(mainIds().isEmpty());
            continue;
        }
        EXPECT_EQ(answers.boxes, QStringList{QString::fromUtf8("Erro no Critério de Seleção!")}) << c.valor1;
        expectUntouched(before, ids);
    }
}

TEST_F(FilterDialog, FailuresOfTheServerItselfAreRaised) {
    const auto okWithOneRow = [](TF_FiltroGlobal2* d) {
        addRow(d, "E", "ID_GRUPO", "IGUAL", "3");
        d->B_OK->click();
    };
    {
        // The trial leaves the sort area out, so a sort the server refuses
        // shows only when the caller's query is opened again.
        const QStringList badSort =
            kFixedPart + QStringList{kWhereMarker, kOrderByMarker, R"(ORDER BY "nao_existe")"};
        // The query is handed over closed, since this sort could not be opened, and Filtro is the
        // first to try it.
        mainTable.close();
        mainTable.setSql(badSort);
        ModalProbe<TF_FiltroGlobal2> probe(okWithOneRow);
        EXPECT_THROW(dialog->Filtro(mainTable), data::DbError);
        const QStringList applied = kFixedPart + QStringList{kWhereMarker, "WHERE ", R"(  "id_grupo" = 3)",
                                                             kOrderByMarker, R"(ORDER BY "nao_existe")"};
        // The new filter stays in the caller's SQL although opening it failed; only OK tells that
        // the action did not succeed.
        EXPECT_EQ(mainTable.sql(), applied);
        EXPECT_FALSE(dialog->OK);
    }
    {
        // A connection lost during the trial is no criterion error.
        data::Query pid;
        // Asks for the server process behind the connection under test. A second, superuser
        // connection then ends that process from inside the modal loop, so the connection is
        // already gone when OK starts the trial.
        pid.setSql("SELECT pg_backend_pid() AS pid");
        pid.open();
        const int backend = pid.value(0).toInt();
        ModalProbe<TF_FiltroGlobal2> probe([&](TF_FiltroGlobal2* d) {
            auto admin = testsupport::openSuperuserDatabase("admin");
            data::Query kill("admin");
            kill.setSql("SELECT pg_terminate_backend(CAST(:pid AS integer))");
            kill.setParam("pid", backend);
            kill.open();
            okWithOneRow(d);
        });
        // Written as try and catch because the test has to look into the error: it must say that
        // the connection was lost, not merely be a DbError.
        try {
            dialog->Filtro(mainTable);
            ADD_FAILURE() << "no error";
        } catch (const data::DbError& e) {
            EXPECT_TRUE(e.isConnectionLost()) << e.what();
        }
    }
    EXPECT_TRUE(answers.boxes.isEmpty());
}

TEST_F(FilterDialog, OkWithoutRowsRemovesTheFilter) {
    // Starts from a query that already carries a filter, which leaves 4 of the 12 products.
    const QStringList filtered =
        kFixedPart + QStringList{kWhereMarker, "WHERE ", R"(  "id_grupo" = 1)"} + kSortArea;
    mainTable.close();
    mainTable.setSql(filtered);
    mainTable.open();
    ASSERT_EQ(mainTable.recordCount(), 4);

    filtro([](TF_FiltroGlobal2* d) { d->B_OK->click(); });

    // The marker goes together with the WHERE lines, so the result is just the fixed part and the
    // sort area.
    EXPECT_EQ(mainTable.sql(), kFixedPart + kSortArea);
    EXPECT_EQ(mainTable.recordCount(), 12);
    // With no criteria there is no WHERE to extend, so the trial's false condition begins one
    // instead of being joined with AND.
    EXPECT_EQ(dialog->QryTeste.sql().last(), "WHERE 1 = 0");
    EXPECT_TRUE(dialog->OK);
}

// Follows one row through the operators: IGUAL keeps the second value closed, ENTRE opens it,
// MAIOR clears it again, and NULO clears and closes the first as well. The cursor shape tells the
// operator which fields accept typing.
TEST_F(FilterDialog, NewRowsAndTheEditingAids) {
    filtro([this](TF_FiltroGlobal2* d) {
        d->nbInsert->click();
        CriterionRow* row = d->DBCtrlGrid1->currentRow();
        // A failed ASSERT here leaves only the lambda; the filtro helper then closes the dialog.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(d->Q_Criterio.text("CONECTOR"), "E");
        EXPECT_EQ(d->Q_Criterio.text("OPERADOR"), "IGUAL");
        EXPECT_EQ(d->Q_Criterio.text("CAMPO"), "SEQUENCIAL_PRODUTO") << "the caller's first field";
        EXPECT_EQ(row->DBComboBox1->currentText(), "SEQUENCIAL_PRODUTO");
        EXPECT_TRUE(row->DBEdit2->isReadOnly()) << "the second value waits for ENTRE";
        EXPECT_EQ(row->DBEdit2->cursor().shape(), Qt::ForbiddenCursor);

        row->DBComboBox2->setCurrentText("ENTRE");
        QTest::mouseClick(row->DBEdit1, Qt::LeftButton);
        QTest::keyClicks(row->DBEdit1, "1");
        QTest::mouseDClick(row->DBEdit2, Qt::LeftButton);
        EXPECT_FALSE(row->DBEdit2->isReadOnly());
        EXPECT_EQ(row->DBEdit2->cursor().shape(), Qt::IBeamCursor);
        QTest::keyClicks(row->DBEdit2, "9");
        EXPECT_EQ(d->Q_Criterio.text("VALOR2"), "9");

        row->DBComboBox2->setCurrentText("MAIOR");
        EXPECT_EQ(row->DBEdit1->text(), "1");
        EXPECT_EQ(row->DBEdit2->text(), "") << "only ENTRE keeps a second value";
        EXPECT_TRUE(d->Q_Criterio.value("VALOR2").isNull());

        row->DBComboBox2->setCurrentText("NULO");
        EXPECT_EQ(row->DBEdit1->text(), "");
        QTest::mouseClick(row->DBEdit1, Qt::LeftButton);
        EXPECT_TRUE(row->DBEdit1->isReadOnly());
        EXPECT_EQ(row->DBEdit1->cursor().shape(), Qt::ForbiddenCursor);
        // Typing into the closed field must reach neither the edit nor the record, so VALOR1 stays
        // null and is not an empty text.
        QTest::keyClicks(row->DBEdit1, "x");
        EXPECT_TRUE(d->Q_Criterio.value("VALOR1").isNull());

        // A second row goes before the first; Delete takes the current row
        // without asking.
        d->nbInsert->click();
        EXPECT_EQ(d->Q_Criterio.recordCount(), 2);
        EXPECT_EQ(d->Q_Criterio.recNo(), 0);
        // The new row took position 0 and pushed the NULO row to 1, so Delete removes the new one
        // and the older row becomes current.
        EXPECT_EQ(d->DBCtrlGrid1->row(1)->DBComboBox2->currentText(), "NULO");
        d->nbDelete->click();
        EXPECT_EQ(d->Q_Criterio.recordCount(), 1);
        EXPECT_EQ(d->Q_Criterio.text("OPERADOR"), "NULO");
        EXPECT_TRUE(answers.boxes.isEmpty());
        d->B_OK->click();
    });
    EXPECT_TRUE(dialog->OK);
    // The two lines after the fixed part are the marker and the WHERE line, so the first criterion
    // stands at size() + 2.
    EXPECT_EQ(mainTable.sql().at(kFixedPart.size() + 2), R"(  "sequencial_produto" IS NULL )");
    EXPECT_TRUE(mainIds().isEmpty());
}

TEST_F(FilterDialog, RememberedCriteriaAreShownAndTakenBack) {
    // The list window's remembered criteria: a table of the same five columns.
    data::Query remembered;
    // Uses the statement of the dialog's own table, which guarantees the same columns for copying
    // in both directions.
    remembered.setSql(dialog->Q_Criterio.sql());
    remembered.open();
    remembered.append();
    remembered.setValue("CONECTOR", "E");
    remembered.setValue("CAMPO", "CODIGO_PRODUTO");
    remembered.setValue("OPERADOR", "INICIADO");
    remembered.setValue("VALOR1", "100");
    remembered.post();

    dialog->Q_Criterio.open();
    dialog->Q_Criterio.append();
    // A row left in the target on purpose, to show that CopiaRegistros replaces the target's rows
    // and does not add to them. The target is the first argument, the source the second.
    dialog->Q_Criterio.setValue("VALOR1", "left from before");
    dialog->Q_Criterio.post();
    framework::CopiaRegistros(dialog->Q_Criterio, remembered);
    ASSERT_EQ(dialog->Q_Criterio.recordCount(), 1) << "the target's old rows are gone";

    filtro([](TF_FiltroGlobal2* d) {
        ASSERT_EQ(d->DBCtrlGrid1->rowCount(), 1);
        CriterionRow* row = d->DBCtrlGrid1->row(0);
        EXPECT_EQ(row->DBComboBox1->currentText(), "CODIGO_PRODUTO");
        EXPECT_EQ(row->DBComboBox2->currentText(), "INICIADO");
        EXPECT_EQ(row->DBEdit1->text(), "100");
        addRow(d, "E", "ID_GRUPO", "IGUAL", "2");
        d->B_OK->click();
    });
    ASSERT_TRUE(dialog->OK);
    // The new row stands before the remembered one, whose connector E joins them with AND:
    // products of group 2 whose code begins with 100.
    EXPECT_EQ(mainIds(), (QList<int>{5, 4}));

    // The same copy the other way round: the single remembered row gives way to the dialog's two,
    // in the dialog's order.
    framework::CopiaRegistros(remembered, dialog->Q_Criterio);
    ASSERT_EQ(remembered.recordCount(), 2);
    remembered.first();
    EXPECT_EQ(remembered.text("CAMPO"), "ID_GRUPO");
    remembered.next();
    EXPECT_EQ(remembered.text("OPERADOR"), "INICIADO");
    EXPECT_EQ(remembered.text("VALOR1"), "100");
}

TEST_F(FilterDialog, CaptionsAndMessagesFollowTheLanguage) {
    // Created after the fixture's dialog, so the captions have to change on a window that already
    // exists.
    session::LanguageDispatcher languages;
    struct Case {
        int language;
        const char* title;
        const char* cancel;
        const char* header;
        const char* refused;
    };
    // The list ends with language 1, whose refusal text is the one the other tests here expect.
    const Case cases[] = {
        {2, "Filtro", "&Cancelar", "Criterio de Selección", "¡Error en el Criterio de Selección!"},
        {3, "Filter", "&Cancel", "Selection Criteria", "Error in the Selection Criteria!"},
        {1, "Filtro", "&Cancela", "Critério de Seleção", "Erro no Critério de Seleção!"},
    };
    for (const Case& c : cases) {
        languages.setActiveLanguage(c.language);
        // Qt posts the language change and no event loop runs between the switch and the checks,
        // so the waiting events are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->B_Cancela->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(dialog->Label5->text(), QString::fromUtf8(c.header));
        answers.boxes.clear();
        dialog->Q_Criterio.close();
        filtro([](TF_FiltroGlobal2* d) {
            // A letter in a numeric field is refused, which brings up the message whose
            // translation is checked.
            addRow(d, "E", "ID_GRUPO", "IGUAL", "x");
            d->B_OK->click();
        });
        EXPECT_EQ(answers.boxes, QStringList{QString::fromUtf8(c.refused)});
    }
}
