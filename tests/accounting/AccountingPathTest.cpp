#include "AccountingFixture.h"
#include "ModalProbe.h"
#include "accounting/AccountingErrors.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "data/DbError.h"
#include "data/Transaction.h"
#include "messages/TF_Erro.h"

#include <QPlainTextEdit>

using accounting::TF_ProcessarContabilizacaoInconsistencia;
using accountingtest::kDemoDocuments;

namespace {

// The error window as start-up leaves it, with the accounting path installed;
// records the messages it would show instead of running its modal loop.
class ErroContabil : public messages::TF_Erro {
public:
    ErroContabil() { setAccountingErrorHandler(&accounting::ProcessaErroContabil); }
    QStringList shown;

protected:
    void ShowErrorWindow() override { shown << Memo1->toPlainText(); }
};

const QString kAccountingError = QString::fromUtf8("ORA-20001: CTB_ONLINE: contabilização do lote recusada");

// Answers the inconsistency list: notes the documents it shows and closes it
// as the operator does.
struct ListAnswer {
    QStringList documents;
    ModalProbe<TF_ProcessarContabilizacaoInconsistencia> probe{
        [this](TF_ProcessarContabilizacaoInconsistencia* w) {
            data::Query& q = w->Q_Inconsistencia;
            for (int r = 0; r < q.recordCount(); ++r)
                documents << q.valueAt(r, q.fieldIndex("DOCUMENTO")).toString();
            w->B_Sair->trigger();
        }};
};

} // namespace

class AccountingPath : public accountingtest::AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        admin = testsupport::openSuperuserDatabase("ctb_admin");
    }
    void command(const QString& database, const QString& sql) {
        data::Query q(database);
        q.setSql(sql);
        q.execSql();
    }
    // The first block publishes nothing when nothing is pending, and leaves no
    // row behind; a statement trigger on the pending findings (their UPDATE
    // runs even for no row) notes each publishing with the session that ran it.
    void installPublishingProbe() {
        command("ctb_admin", "SELECT pg_advisory_lock(720412)");
        command("ctb_admin", "CREATE TABLE IF NOT EXISTS public.t_ctb_publicacao (sessao text)");
        command("ctb_admin", "GRANT INSERT, SELECT ON public.t_ctb_publicacao TO operador");
        command("ctb_admin",
                "CREATE OR REPLACE FUNCTION public.t_ctb_registra() RETURNS trigger"
                " LANGUAGE plpgsql AS $$ BEGIN"
                "   INSERT INTO public.t_ctb_publicacao VALUES (torel.sessao_atual()); RETURN NULL;"
                " END $$");
        command("ctb_admin", "CREATE OR REPLACE TRIGGER t_ctb_publicacao"
                             " AFTER UPDATE ON torel_fis.inconsistencia_contabil_pendente"
                             " FOR EACH STATEMENT EXECUTE FUNCTION public.t_ctb_registra()");
        command("ctb_admin", "SELECT pg_advisory_unlock(720412)");
    }
    int publishings() {
        return static_cast<int>(
            number("SELECT count(*) FROM public.t_ctb_publicacao WHERE sessao = torel.sessao_atual()"));
    }
    std::unique_ptr<data::Database> admin;
};

TEST_F(AccountingPath, AnAccountingErrorListsTheRecordedInconsistenciesThenClearsThem) {
    addDemoFindings();
    ErroContabil erro;
    ListAnswer list;
    erro.Translate(nullptr, kAccountingError);
    EXPECT_EQ(list.probe.answered(), 1);
    EXPECT_EQ(list.documents, kDemoDocuments) << "published by the first block, by date and kind";
    EXPECT_TRUE(erro.shown.isEmpty()) << "no other message for such an error";
    EXPECT_EQ(pendingCount(), 0) << "the second block clears the package's findings";
    EXPECT_EQ(publishedCount(), 0) << "and the list";
    EXPECT_TRUE(erro.sMensagemTecnica.isEmpty());
}

TEST_F(AccountingPath, WithNothingRecordedNothingShowsYetBothBlocksRun) {
    installPublishingProbe();
    // Published by an earlier error: the first block has nothing to publish,
    // the second still removes it.
    exec("INSERT INTO torel_fis.inconsistencia_contabil_pendente"
         " (codigo_empresa, data, chave, especie, documento, descricao_erro, gravada)"
         " VALUES (1, localtimestamp(0), 9, 'NF', 'T-CTB-ANTIGA', 'Publicada antes', 1) RETURNING 1");
    const int before = publishings();
    ErroContabil erro;
    ListAnswer list;
    erro.Translate(nullptr, kAccountingError);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.probe.answered(), 0) << "no list without rows";
    EXPECT_TRUE(erro.shown.isEmpty()) << "and no message either";
    EXPECT_EQ(publishings(), before + 1) << "the first block ran";
    EXPECT_EQ(pendingCount(), 0) << "the second block ran";
}

TEST_F(AccountingPath, TheMarkerInLowerCaseIsTranslatedLikeAnyError) {
    addDemoFindings();
    ErroContabil erro;
    ListAnswer list;
    erro.Translate(nullptr, "SQLSTATE 22012: ctb_online division by zero");
    EXPECT_EQ(erro.shown,
              QStringList{QString::fromUtf8("Divisão por zero: verifique os valores cadastrados (por "
                                            "exemplo, o peso líquido do produto).")});
    EXPECT_EQ(list.probe.answered(), 0);
    EXPECT_EQ(pendingCount(), 3) << "neither block runs";
    EXPECT_EQ(publishedCount(), 0);
}

// A failure of the first block ends the action before the list; one while
// listing comes after the clearing. Each is made by a lock the superuser
// holds, which the module's session waits on for a short while.
TEST_F(AccountingPath, FailuresAreRaisedAndOnlyAFailingFirstBlockSkipsTheClearing) {
    struct Case {
        const char* lock;
        int pendingAfter;
        const char* what;
    } const cases[] = {
        {"LOCK TABLE torel_fis.inconsistencia_contabil_pendente IN EXCLUSIVE MODE", 3, "first block fails"},
        // The list reads the company's name when it is created.
        {"LOCK TABLE torel_fis.empresa IN ACCESS EXCLUSIVE MODE", 0, "listing fails"},
    };
    command("Data_Base", "SET lock_timeout = '300ms'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM torel_fis.inconsistencia_contabil_pendente RETURNING 1");
        addDemoFindings();
        ErroContabil erro;
        ListAnswer list;
        {
            data::Transaction hold(*admin);
            command("ctb_admin", c.lock);
            try {
                erro.Translate(nullptr, kAccountingError);
                ADD_FAILURE() << "the failure must reach the caller";
            } catch (const data::DbError& e) {
                EXPECT_EQ(e.sqlState(), "55P03") << e.what();
            }
        }
        EXPECT_EQ(list.probe.answered(), 0);
        EXPECT_TRUE(erro.shown.isEmpty());
        EXPECT_EQ(pendingCount(), c.pendingAfter);
        EXPECT_EQ(publishedCount(), 0) << "nothing half published, nothing left listed";
    }
}
