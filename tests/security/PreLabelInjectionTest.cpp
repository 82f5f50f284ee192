// Hostile text typed into the pre-label windows' margin box and number
// cells, through their own editors, offscreen.
#include "../framework/FormsTestSupport.h"
#include "../prelabel/PreLabelFixture.h"
#include "HostileTexts.h"
#include "InjectionProbe.h"

#include "framework/DataGrid.h"
#include "prelabel/TF_PreEtiquetaProduto.h"
#include "prelabel/TF_PreEtiquetaQuantidade.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace injection;
using namespace prelabeltest;

namespace {

// Types hostile text into the numeric fields of two pre-label windows and checks that none of it
// leaves the program. Each text goes through a real editor; nadaDoTexto() then drains the probe
// and searches the statements and bound values for it. The margin test also expects the list to
// stay closed, the cell test that the dataset holds a number or null. Both drain the probe once
// after opening their windows, so opening statements are not charged to the first text.
class WindowsInjection : public PreLabelDbTest {
protected:
    static void SetUpTestSuite() { ensureTargetTable(); }
    void SetUp() override {
        PreLabelDbTest::SetUp();
        // Built after the base set-up and finished before the base tear-down, so that neither
        // falls within the watched span. probe() works only in between.
        m_watch.emplace(QStringLiteral("data_base"));
    }
    void TearDown() override {
        m_watch->finish();
        PreLabelDbTest::TearDown();
    }
    InjectionProbe& probe() { return m_watch->probe(); }

    static void digita(QLineEdit* edit, const QString& text) {
        edit->clear();
        // The whole text arrives as one key press, so a validator on the box gets to judge it;
        // setText() would go past the validator.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }

    // Types into a cell through the editor the grid opens on it, and commits
    // as the grid does when the operator leaves the cell.
    static void digitaNaCelula(framework::DataGrid& grid, const QString& campo, const QString& text) {
        // The cell is taken from the dataset's current record, so callers must have located or
        // posted that record first.
        const QModelIndex cell = grid.indexOfQueryRow(grid.dataset()->recNo(), grid.columnOfField(campo));
        ASSERT_TRUE(cell.isValid()) << campo.toStdString();
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        QWidget* editor = grid.indexWidget(cell);
        // Without an index widget, the editor is sought among the viewport's visible direct
        // children, the last one winning.
        if (!editor)
            for (QWidget* w : grid.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    editor = w;
        ASSERT_NE(editor, nullptr) << "no editor on " << campo.toStdString();
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            line = editor->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        digita(line, text);
        // Commit must precede close, which gives up the editor and its text. Both signals carry
        // the outer editor, the widget the view knows, not a line edit found inside it.
        emit grid.itemDelegate()->commitData(editor);
        emit grid.itemDelegate()->closeEditor(editor);
    }

    // Nothing of the typed text reaches the server, neither in a statement's
    // text nor as a bound value: these fields take numbers only.
    void nadaDoTexto(const QString& what, const QString& texto) {
        ++probe().tried;
        const QString t = withoutNul(texto).trimmed();
        for (const Statement& s : probe().take(what)) {
            // Short texts occur in ordinary SQL and would give false alarms: a lone quote is
            // skipped by both checks, while two hyphens are looked for in bound values but not in
            // statement text.
            if (t.size() >= 3) {
                EXPECT_FALSE(s.logged.contains(t)) << what.toStdString() << ": " << s.logged.toStdString();
            }
            for (const auto& v : s.sent.values) {
                if (v && t.size() >= 2) {
                    EXPECT_FALSE(QString::fromUtf8(*v).contains(t))
                        << what.toStdString() << ": bound " << v->toStdString();
                }
            }
        }
    }

    static void expectNumberOrNull(const data::Variant& v, const QString& what) {
        EXPECT_TRUE(v.isNull() || v.type() == data::Variant::Type::Number ||
                    v.type() == data::Variant::Type::Integer)
            << what.toStdString() << ": " << v.toString().toStdString();
    }

    formstest::ErrorCapture errors;

private:
    std::optional<WatchedSession> m_watch;
};

} // namespace

TEST_F(WindowsInjection, TheMarginBoxRefusesTextAndTheListStaysClosed) {
    selecao.escolhe(kNormal, QStringLiteral("LPT1"));
    prelabel::TF_PreEtiquetaProduto w(selecao, iniciador);
    w.setLinhaProducao(linha(kNormal));
    w.show();
    QApplication::processEvents();
    probe().take("show");
    for (const hostile::Text& h : hostile::texts(targetTable())) {
        const QString what = QString("margem: ") + h.name;
        // An error is allowed here: the list is emptied for each text and not asserted, unlike in
        // the cell test.
        errors.errors.clear();
        digita(w.edtmargem, h.text);
        w.btnatualizar->click();
        nadaDoTexto(what, h.text);
        EXPECT_FALSE(w.MainTable.isOpen()) << what.toStdString();
    }
    w.close();
}

TEST_F(WindowsInjection, NumberCellsTakeOnlyNumbers) {
    // "Gerar" of the product list; the box sizes of pieces mode, which are
    // written to the server at once; both cells of a stored quantity row.
    selecao.escolhe(kNormal, QStringLiteral("LPT1"));
    prelabel::TF_PreEtiquetaProduto produtos(selecao, iniciador);
    produtos.setLinhaProducao(linha(kNormal));
    produtos.show();
    produtos.btnatualizar->click();
    ASSERT_TRUE(produtos.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(2)));

    prelabel::TF_PreEtiquetaQuantidade quantidade(selecao, iniciador);
    quantidade.show();
    quantidade.MainTable.setValue(QStringLiteral("NUMERO"), 12);
    quantidade.MainTable.setValue(QStringLiteral("GERAR"), 3);
    quantidade.MainTable.post();

    // The three windows share selecao, so pieces mode is chosen only after the normal-mode windows
    // have loaded.
    selecao.escolhe(kPecas, QStringLiteral("LPT1"));
    prelabel::TF_PreEtiquetaProduto pecas(selecao, iniciador);
    pecas.setLinhaProducao(linha(kPecas));
    pecas.show();
    pecas.btnatualizar->click();
    ASSERT_TRUE(pecas.MainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(5)));
    // The two pieces cells need a current row to type into.
    ASSERT_GE(pecas.model.Q_QtdePecas.recordCount(), 1);
    QApplication::processEvents();
    probe().take("the windows open");

    struct Celula {
        framework::DataGrid* grid;
        const char* campo;
    };
    const Celula celulas[] = {{produtos.cxGrid1DBTableView1, "GERAR"},
                              {pecas.view_QtdePecas, "QUANTIDADE_PECAS"},
                              {pecas.view_QtdePecas, "QUANTIDADE_ETIQUETAS"},
                              {quantidade.cxGrid1DBTableView1, "NUMERO"},
                              {quantidade.cxGrid1DBTableView1, "GERAR"}};
    for (const hostile::Text& h : hostile::texts(targetTable())) {
        for (const Celula& c : celulas) {
            const QString what = QString(c.campo) + ": " + h.name;
            digitaNaCelula(*c.grid, c.campo, h.text);
            nadaDoTexto(what, h.text);
            // Read from the dataset after the commit, so this is what was stored, not what the
            // editor showed.
            expectNumberOrNull(c.grid->dataset()->value(QString::fromLatin1(c.campo)), what);
        }
    }
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").left(2000).toStdString();
    produtos.close();
    pecas.close();
    quantidade.close();
}
