// The by-product window's lists without the window: the planned products with
// their suggested counts, and the box sizes of pieces mode.
#include "PreLabelFixture.h"

#include "data/DbError.h"
#include "data/Query.h"
#include "prelabel/PreEtiquetaProdutoModel.h"

#include <cmath>

using namespace prelabel;
using namespace prelabeltest;

namespace {

// Runs the model against the fixture's database with no window. Tests see the product list through
// mainTable and the current product's box sizes through the model's Q_QtdePecas, while noServidor
// reads the stored rows, so a test can tell what is merely listed from what was written.
class ProductList : public PreLabelDbTest {
protected:
    // The line is set and the model shown before the refresh, which fills the list for that line
    // and date. margem is a percentage added to the planned boxes: with 10, 50 boxes become 55.
    void abre(Linha l, double margem) {
        selecao.escolhe(l, QStringLiteral("LPT1"));
        model.setLinhaProducao(linha(l));
        model.mostra();
        model.atualizaProdutos(margem);
    }
    // Making another product current also changes which box sizes Q_QtdePecas lists. The result is
    // false when the product is not in the list, so callers assert it before reading on.
    bool vaiPara(int p) { return mainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(p)); }
    // The current product's box sizes as listed: (pieces, labels).
    std::vector<std::pair<int, int>> pecas() {
        std::vector<std::pair<int, int>> rows;
        // The walk leaves Q_QtdePecas past its last row; code that then needs a certain row has to
        // position it again, as etiquetas does with moveTo.
        for (model.Q_QtdePecas.first(); !model.Q_QtdePecas.eof(); model.Q_QtdePecas.next())
            rows.emplace_back(model.Q_QtdePecas.value(QStringLiteral("QUANTIDADE_PECAS")).toInt(),
                              model.Q_QtdePecas.value(QStringLiteral("QUANTIDADE_ETIQUETAS")).toInt());
        return rows;
    }
    // A product's box sizes on the server, by date and id: "days ago:pieces:labels".
    QStringList noServidor(int p) {
        data::Query q(QStringLiteral("su"));
        // Oldest date first, then by id, so today's rows (0 days ago) come last; tests rely on
        // this to cut off the earlier ones. A row of two days ago with 12 pieces and no labels
        // reads "2:12:0".
        q.setSql(QStringLiteral(
            "SELECT string_agg(concat_ws(':', trunc(localtimestamp(0))::date - trunc(data_programacao)::date,"
            " quantidade_pecas, quantidade_etiquetas), ' ' ORDER BY trunc(data_programacao), "
            "id_produto_pecas)"
            " FROM torel_pcp.produto_pecas WHERE sequencial_produto = :p"));
        q.setParam(QStringLiteral("p"), produto(p));
        q.open();
        // A product without rows aggregates to null, which has to end as an empty list and not as
        // a list with one empty entry.
        return q.text(QStringLiteral("STRING_AGG")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // row is the position in the current product's list. The post is what sends the edit to the
    // server and brings Gerar up to date.
    void etiquetas(int row, int quantidade) {
        model.Q_QtdePecas.moveTo(row);
        model.Q_QtdePecas.setValue(QStringLiteral("QUANTIDADE_ETIQUETAS"), quantidade);
        model.Q_QtdePecas.post();
    }
    int gerar() { return mainTable.value(QStringLiteral("GERAR")).toInt(); }

    // Declared before the model because members are built in order and the model's constructor
    // takes this table.
    data::Query mainTable{QStringLiteral("Data_Base")};
    PreEtiquetaProdutoModel model{mainTable, selecao, iniciador};
};

} // namespace

TEST_F(ProductList, SuggestsPlannedBoxesOrKilogramsOverNetWeightPlusTheMargin) {
    // Put in before the list is opened, so that its first refresh already counts them: these two
    // are product 2's expected 2 in EXISTENTES.
    preEtiqueta(kNormal, 2, 1, 0);
    preEtiqueta(kNormal, 2, 1, 0);
    preEtiqueta(kNormal, 2, 1, 1); // yesterday's does not count as existing

    abre(kNormal, 10);
    EXPECT_DOUBLE_EQ(model.dataProgramacao(), std::floor(model.dataProgramacao())) << "a day, no time";
    ASSERT_EQ(mainTable.recordCount(), 3);
    EXPECT_TRUE(model.podeImprimir());

    // Inside this test the name hides the fixture's Linha, the type that abre takes.
    struct Linha {
        int produto;
        QString unidade;
        double programado;
        data::Variant sugerido;
        int existentes;
    };
    // With the margin of 10: product 1 is (600 + 400) / 20 = 50 boxes, plus 10 % = 55; product 2
    // is planned in boxes already, so no weight enters and 40 becomes 44.
    const Linha esperadas[] = {
        {1, QStringLiteral("KG"), 1000, 55, 0}, // two plan items of 600 and 400 kg, 20 kg a box
        {2, QStringLiteral("CX"), 40, 44, 2},
        {3, QStringLiteral("KG"), 300, data::Variant(), 0}, // no net weight: no suggestion
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        mainTable.moveTo(row);
        const Linha& e = esperadas[row];
        EXPECT_EQ(mainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble(), produto(e.produto));
        EXPECT_EQ(mainTable.text(QStringLiteral("UNIDADE")), e.unidade);
        EXPECT_EQ(mainTable.value(QStringLiteral("QUANTIDADE_PRODUZIR")).toDouble(), e.programado);
        EXPECT_EQ(mainTable.value(QStringLiteral("SUGERIDO")).toString(), e.sugerido.toString());
        EXPECT_EQ(mainTable.value(QStringLiteral("GERAR")).toString(), e.sugerido.toString())
            << "outside pieces mode (a null mode counts as 0) Gerar is the suggestion";
        EXPECT_EQ(mainTable.value(QStringLiteral("EXISTENTES")).toInt(), e.existentes);
        EXPECT_EQ(mainTable.value(QStringLiteral("SEL")).toInt(), 0);
        EXPECT_EQ(mainTable.value(QStringLiteral("IMPRESSAS")).toInt(), 0);
        EXPECT_EQ(mainTable.value(QStringLiteral("ID_FAMILIA")).toInt(), 1);
    }

    // Each refresh starts again from the plan, not from the Gerar shown before: 55 goes back to 50
    // with no margin, and 12.5 then gives 50 * 1.125 = 56.25.
    model.atualizaProdutos(0);
    mainTable.first();
    EXPECT_EQ(gerar(), 50);
    mainTable.next();
    EXPECT_EQ(gerar(), 40);
    model.atualizaProdutos(12.5);
    mainTable.first();
    EXPECT_EQ(gerar(), 56) << "56.25 rounds to whole boxes";
}

TEST_F(ProductList, AWeightPlanAtNetWeightZeroIsRefusedByTheServer) {
    // The steps of abre are spelled out here because the date has to move after mostra() and
    // before the first refresh.
    selecao.escolhe(kNormal, QStringLiteral("LPT1"));
    model.setLinhaProducao(linha(kNormal));
    model.mostra();
    model.mudaDataProgramacao(model.dataProgramacao() + 7);
    try {
        model.atualizaProdutos(10);
        FAIL() << "no error";
    } catch (const data::DbError& e) {
        // 22012 is PostgreSQL's division by zero. A net weight of zero thus fails the whole
        // refresh, whereas a missing one, like product 3's on today's plan, only leaves that
        // product without a suggestion.
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012")) << e.text().toStdString();
    }
    // The failed refresh leaves the list closed, so there is nothing to print from; the refresh
    // below shows that the same model can open it again.
    EXPECT_FALSE(mainTable.isOpen());
    EXPECT_FALSE(model.podeImprimir());

    // A date without a plan lists nothing.
    model.mudaDataProgramacao(model.dataProgramacao() + 1);
    model.atualizaProdutos(10);
    EXPECT_TRUE(mainTable.isEmpty());
    EXPECT_FALSE(model.podeImprimir());
}

TEST_F(ProductList, PiecesModeCopiesTheLatestEarlierBoxSizesOnceAndClearsOtherDatesCounts) {
    abre(kPecas, 10);
    ASSERT_EQ(mainTable.recordCount(), 2);
    EXPECT_EQ(mainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble(), produto(5));
    EXPECT_EQ(pecas(), (std::vector<std::pair<int, int>>{{12, 0}, {6, 0}}))
        << "the sizes of two days ago, with no labels; not those of five days ago";
    EXPECT_EQ(gerar(), 0);
    // The last two entries are today's copies of the sizes from two days ago. The three older rows
    // stay, with their label counts at 0.
    EXPECT_EQ(noServidor(5), QStringList({"5:24:0", "2:12:0", "2:6:0", "0:12:0", "0:6:0"}));
    EXPECT_TRUE(model.podeAdicionarPecas());
    EXPECT_TRUE(model.podeExcluirPecas());

    ASSERT_TRUE(vaiPara(6));
    EXPECT_TRUE(pecas().empty()) << "a product without earlier sizes starts with none";
    EXPECT_TRUE(noServidor(6).isEmpty());
    EXPECT_TRUE(model.podeAdicionarPecas());
    EXPECT_FALSE(model.podeExcluirPecas());

    // A second visit of the date copies nothing more.
    ASSERT_TRUE(vaiPara(5));
    // Today's sizes exist by now, so the refresh lists them as they are; a second copy would make
    // seven rows on the server instead of five.
    model.atualizaProdutos(10);
    EXPECT_EQ(pecas().size(), 2u);
    EXPECT_EQ(noServidor(5).size(), 5);
}

TEST_F(ProductList, EditingBoxSizesWritesThemAtOnceAndSumsTheirLabelsIntoGerar) {
    abre(kPecas, 10);
    const double primeiroId = model.Q_QtdePecas.value(QStringLiteral("ID_PRODUTO_PECAS")).toDouble();
    etiquetas(0, 2);
    EXPECT_EQ(gerar(), 2);
    etiquetas(1, 1);
    EXPECT_EQ(gerar(), 3);
    // mid(3) drops the three rows of earlier dates and leaves today's.
    EXPECT_EQ(noServidor(5).mid(3), QStringList({"0:12:2", "0:6:1"}));
    EXPECT_NE(model.Q_QtdePecas.value(QStringLiteral("ID_PRODUTO_PECAS")).toDouble(), primeiroId)
        << "a changed row gets a new id";

    // The new row belongs to the current product and becomes the current row, so the values below
    // go into it; Gerar takes its labels in at the post: 2 + 1 + 4 = 7.
    model.adicionaPecas();
    EXPECT_EQ(model.Q_QtdePecas.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble(), produto(5));
    EXPECT_EQ(model.Q_QtdePecas.value(QStringLiteral("QUANTIDADE_PECAS")).toInt(), 0);
    model.Q_QtdePecas.setValue(QStringLiteral("QUANTIDADE_PECAS"), 8);
    model.Q_QtdePecas.setValue(QStringLiteral("QUANTIDADE_ETIQUETAS"), 4);
    model.Q_QtdePecas.post();
    EXPECT_EQ(gerar(), 7);
    EXPECT_EQ(noServidor(5).mid(3), QStringList({"0:12:2", "0:6:1", "0:8:4"}));

    // Deletes the current row, still the 8-piece one just added, which takes its 4 labels off the
    // 7.
    model.excluiPecas();
    EXPECT_EQ(gerar(), 3);
    EXPECT_EQ(noServidor(5).mid(3), QStringList({"0:12:2", "0:6:1"}));
    model.excluiPecas();
    model.excluiPecas();
    EXPECT_EQ(gerar(), 0) << "no sizes left: no labels";
    EXPECT_FALSE(model.podeExcluirPecas());
}

TEST_F(ProductList, ADateChangeClosesTheListsInPiecesModeOnly) {
    abre(kPecas, 10);
    // Box sizes belong to a date, so in pieces mode both lists close at once and stay closed until
    // a refresh.
    model.mudaDataProgramacao(model.dataProgramacao() + 1.75);
    EXPECT_FALSE(mainTable.isOpen());
    EXPECT_FALSE(model.Q_QtdePecas.isOpen());
    EXPECT_FALSE(model.podeAdicionarPecas());
    EXPECT_TRUE(noServidor(6).isEmpty()) << "closing loads nothing";

    abre(kNormal, 10);
    model.mudaDataProgramacao(model.dataProgramacao() + 1);
    // Outside pieces mode the products of the former date stay listed until atualizaProdutos is
    // called.
    EXPECT_TRUE(mainTable.isOpen());
    EXPECT_EQ(mainTable.recordCount(), 3) << "the new date counts from the next refresh";
}

TEST_F(ProductList, TickAllAndUntickAllKeepTheCurrentProduct) {
    abre(kPecas, 10);
    ASSERT_TRUE(vaiPara(5));
    // Ticking has to reach each product and still end on product 5 with its sizes listed, so the
    // checks below come before the loop that moves mainTable itself.
    model.marcaTodos(true);
    EXPECT_EQ(mainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble(), produto(5));
    EXPECT_EQ(pecas().size(), 2u) << "its box sizes stay listed";
    EXPECT_TRUE(noServidor(6).isEmpty()) << "passing over product 6 loaded nothing";
    for (mainTable.first(); !mainTable.eof(); mainTable.next())
        EXPECT_EQ(mainTable.value(QStringLiteral("SEL")).toInt(), 1);
    model.marcaTodos(false);
    for (mainTable.first(); !mainTable.eof(); mainTable.next())
        EXPECT_EQ(mainTable.value(QStringLiteral("SEL")).toInt(), 0);
}
