// A label job whose database session ends while its statement waits for a
// row another session holds: the operator is told, the label's lot entry is
// cancelled on the session opened anew, and the next job records and prints.
#include "FaultJobs.h"

#include "data/Transaction.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace labels;
using namespace faulttest;
using namespace layouttest;
using namespace lottest;

namespace {

using JobFault = RecordingFault;

TEST_F(JobFault, ABackendEndedWhileTheJobWaitsForARowCancelsTheLabelAndTheNextJobWorks) {
    // The label reprocesses an earlier entry that another session holds.
    const double anterior = novaEntrada(caixa("DA"));
    const QString box = caixa("DB");
    TEtiqueta etq = etiqueta(box, port());
    etq.reprocessamento = 1;
    etq.idLoteAnteriorRep = anterior;
    {
        data::Transaction outraEstacao(*su);
        executa(QStringLiteral("SELECT 1 FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :id FOR UPDATE"),
                {{QStringLiteral("id"), anterior}});
        BackendKiller killer(backendPid(QStringLiteral("data_base")));
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(killer.wait()) << "the job never waited for the row";
    }
    ASSERT_TRUE(labeltest::waitForJobs());

    ASSERT_EQ(dialogs.messages().size(), 1u) << dialogs.texts().join('|').toStdString();
    const QString mensagem = dialogs.messages()[0].text;
    EXPECT_TRUE(mensagem.startsWith(kProblemas)) << mensagem.toStdString();
    EXPECT_TRUE(saysTheSessionEnded(mensagem.mid(kProblemas.size()))) << mensagem.toStdString();
    EXPECT_TRUE(entradas(box).isEmpty()) << "the recorded entry is cancelled";
    EXPECT_EQ(motivos(box), QStringList({"05-" + mensagem}));
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', coalesce(reprocessamento, 0), cancelado) "
                                   "FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :id"),
                    {{QStringLiteral("id"), anterior}})
                  .toString(),
              QStringLiteral("0/0"))
        << "the earlier entry is left as it was";
    EXPECT_FALSE(QFile::exists(port())) << "nothing printed";

    // The next label, on the session opened anew.
    dialogs.clear();
    const QString seguinte = caixa("DC");
    TGeraEtiquetaTesteira::CriarEtq(etiqueta(seguinte, port()), false);
    ASSERT_TRUE(labeltest::waitForJobs());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(entradas(seguinte).size(), 1);
    EXPECT_TRUE(labeltest::readFile(port()).contains(seguinte.toUtf8()));
    EXPECT_TRUE(temporarios().isEmpty());
}

} // namespace
