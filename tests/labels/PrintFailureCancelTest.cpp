// A label recorded, shelved and then not printed: the engine's own steps
// together (recording, shelf, rendering, port) undo the label.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"
#include "LotEntryFixtures.h"

#include <gtest/gtest.h>

using namespace labels;
using namespace layouttest;
using namespace lottest;

namespace {

class PrintFailure : public LayoutJobTest {};

TEST_F(PrintFailure, APortThatFailsCancelsTheRecordedEntryAndEmptiesItsSlot) {
    const double layout = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    const double produto = novoProduto();
    criaPrateleiras(produto, {{1, 1, 3, {1}}});
    const QString box = caixa("P") + QStringLiteral("F");

    TEtiqueta etq = registro(box, produto);
    etq.atualizaPrateleira = true;
    etq.tipoPrateleira = QStringLiteral("P");
    etq.idLayoutImpressao = layout;
    etq.portaImpressora = settings.file(QStringLiteral("nao/existe"));
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
    ASSERT_TRUE(labeltest::waitForJobs());

    EXPECT_EQ(dialogs.texts(),
              QStringList({"Problemas ao abrir a porta " + etq.portaImpressora + " da impressora !"}));
    EXPECT_TRUE(entradas(box).isEmpty()) << "the lot entry is deleted";
    EXPECT_EQ(motivos(box), QStringList({"04-Falha na impressão"}));
    const data::Variant ocupadas =
        valor(QStringLiteral("SELECT count(*) FROM torel_pcp.item_prateleira i "
                             "JOIN torel_pcp.prateleira p ON p.id_prateleira = i.id_prateleira "
                             "WHERE p.sequencial_produto = :produto AND i.id_lote_entrada IS NOT NULL"),
              {{QStringLiteral("produto"), produto}});
    EXPECT_EQ(ocupadas.toInt(), 1) << "only the slot that was filled before the job";
    EXPECT_TRUE(temporarios().isEmpty());
}

} // namespace
