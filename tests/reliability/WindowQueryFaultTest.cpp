// The pre-label windows' lists when the session ends while their statement
// waits behind a table another session holds: the refresh fails with the
// server's word for it, and the next refresh runs on a new session.
#include "FaultSupport.h"
#include "PreLabelFixture.h"

#include "data/DbError.h"
#include "data/Query.h"
#include "data/Transaction.h"
#include "prelabel/PreEtiquetaProdutoModel.h"
#include "prelabel/PreLabelLine.h"

using namespace faulttest;
using namespace prelabel;
using namespace prelabeltest;

namespace {

class WindowQueryFault : public PreLabelDbTest {
protected:
    void SetUp() override {
        PreLabelDbTest::SetUp();
        restoresAsTheModule(*db);
    }

    // Runs refresh while another session holds a table its statement reads,
    // and ends the refresh's session once it waits: what the refresh raised.
    std::optional<data::DbError> interrompe(const std::function<void()>& refresh) {
        std::optional<data::DbError> erro;
        data::Transaction outraSessao(*su);
        exec(QStringLiteral("LOCK TABLE torel_pcp.familia IN ACCESS EXCLUSIVE MODE"));
        BackendKiller killer(backendPid(QStringLiteral("data_base")));
        try {
            refresh();
        } catch (const data::DbError& e) {
            erro = e;
        }
        EXPECT_TRUE(killer.wait()) << "the refresh never waited";
        return erro;
    }

    data::Query resumo{QStringLiteral("Data_Base")};
    data::Query mainTable{QStringLiteral("Data_Base")};
    PreEtiquetaProdutoModel produtos{mainTable, selecao, iniciador};
};

TEST_F(WindowQueryFault, ARefreshWhoseSessionEndsFailsAsALostConnectionAndTheNextOneWorks) {
    preEtiqueta(kResumo, 1, 1, 0);
    struct Caso {
        const char* nome;
        data::Query& lista;
        std::function<void()> atualiza;
    };
    const Caso casos[] = {
        {"the summary of the main window", resumo, [&] { localizaResumo(resumo, linha(kResumo)); }},
        {"the product list", mainTable,
         [&] {
             selecao.escolhe(kNormal, QStringLiteral("LPT1"));
             produtos.setLinhaProducao(linha(kNormal));
             produtos.mostra();
             produtos.atualizaProdutos(10);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.atualiza();
        const int linhas = c.lista.recordCount();
        ASSERT_GT(linhas, 0);

        const auto erro = interrompe(c.atualiza);
        ASSERT_TRUE(erro.has_value()) << "the refresh did not fail";
        EXPECT_TRUE(erro->isConnectionLost());
        EXPECT_TRUE(saysTheSessionEnded(erro->text())) << erro->text().toStdString();

        c.atualiza();
        EXPECT_EQ(c.lista.recordCount(), linhas) << "the next refresh runs on a new session";
    }
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

} // namespace
