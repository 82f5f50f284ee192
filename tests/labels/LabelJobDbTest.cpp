// The label job against the ERP database: second copies, the job's own
// connection, views over queries, and statements of jobs and windows sharing
// one connection.
#include "LabelTestSupport.h"

#include "TestDatabase.h"
#include "data/Query.h"
#include "labels/GuiThread.h"
#include "labels/LabelJobScheduler.h"
#include "labels/widgets/QtWindowHooks.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace labels;
using namespace labeltest;

namespace {

// Keeps two connections: jobs run on job_base as an operator would, while the tests prepare and
// inspect rows through su. What su reads has therefore been committed by the job, not merely
// written.
class LabelJobDb : public ::testing::Test {
protected:
    void SetUp() override {
        job = testsupport::openOperatorDatabase(QStringLiteral("job_base"));
        su = testsupport::openSuperuserDatabase(QStringLiteral("su"));
    }

    // A lot entry of its own for the box, as production recorded it.
    double newBox(const QString& numeroCaixa) {
        // RETURNING makes the insert give back a row, so it is opened like a query and the new id
        // is read from it.
        data::Query q(QStringLiteral("su"));
        q.setSql(QStringLiteral(
            "INSERT INTO torel_pcp.lote_entrada (numero_caixa, sequencial_produto, segunda_via) "
            "VALUES (:caixa, 1, 0) RETURNING id_lote_entrada"));
        q.setParam(QStringLiteral("caixa"), numeroCaixa, data::ParamType::String);
        q.open();
        return q.value(0).toDouble();
    }
    // Reads the second-copy flag, 0 or 1. The box must already have an entry, as an empty result
    // is not handled here.
    int segundaVia(const QString& numeroCaixa) {
        data::Query q(QStringLiteral("su"));
        q.setSql(
            QStringLiteral("SELECT segunda_via FROM torel_pcp.lote_entrada WHERE numero_caixa = :caixa"));
        q.setParam(QStringLiteral("caixa"), numeroCaixa, data::ParamType::String);
        q.open();
        return q.value(0).toInt();
    }
    // One text per recorded second copy, oldest id first: reason 3 at station ESTACAO-7 reads
    // 3/ESTACAO-7.
    QStringList copies(double idLoteEntrada) {
        data::Query q(QStringLiteral("su"));
        q.setSql(QStringLiteral("SELECT id_motivo_segunda_via || '/' || estacao FROM torel_pcp.segunda_via "
                                "WHERE id_lote_entrada = :id ORDER BY id_segunda_via"));
        q.setParam(QStringLiteral("id"), idLoteEntrada, data::ParamType::Float);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.value(0).toString();
        return out;
    }

    // Members are destroyed in reverse order, so both connections go before the dialogs and the
    // settings.
    TestSettings settings;
    FakeDialogs dialogs;
    std::unique_ptr<data::Database> job;
    std::unique_ptr<data::Database> su;
};

// The process id keeps programs running side by side apart, and the tag keeps boxes within one
// program apart: process 4321 with tag P gives 2V4321P.
QString uniqueBox(const char* tag) {
    return QStringLiteral("2V%1%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(tag));
}

} // namespace

// Follows the flag through a job: set before the primary print, kept when both prints succeed,
// cleared when either fails. The row in segunda_via remains in all three cases.
TEST_F(LabelJobDb, ASecondCopyIsMarkedRecordedAndUnmarkedWhenItsPrintFails) {
    struct Case {
        const char* tag;
        bool primary, secondary;
        int after;
    };
    // The last value is the flag expected after the job: 1 for P, where both prints succeed, and 0
    // for F, where the primary fails, and for S, where the secondary does.
    const Case cases[] = {
        {"P", true, true, 1},
        {"F", false, true, 0},
        {"S", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const QString box = uniqueBox(c.tag);
        const double id = newBox(box);
        TEtiqueta etq;
        etq.qtdEtiquetas = 1;
        etq.imprimeTesteira = true;
        etq.seta2ViaImpressa = true;
        etq.numeroCaixa = box;
        etq.idLoteEntrada = id;
        etq.idMotivoSegundaVia = 3;
        etq.nomeTerminal = QStringLiteral("ESTACAO-7");
        // The blanks around the name are deliberate: the job still has to find the connection
        // job_base.
        etq.dataBaseName = QStringLiteral(" job_base ");
        auto log = std::make_shared<JobLog>();
        // Neither 0 nor 1, so the check below also fails if the primary print step never ran.
        int markedWhilePrinting = -1;
        TestJob::Steps steps;
        // The flag is read during the primary print, over the other connection, so a 1 shows that
        // the mark was already committed by then. The step captures locals by reference, which
        // holds because runJob returns after the job is done.
        steps.imprime = [&](TestJob&, bool secundaria) {
            if (!secundaria)
                markedWhilePrinting = segundaVia(box);
            return secundaria ? c.secondary : c.primary;
        };
        ASSERT_TRUE(runJob(etq, log, steps));
        EXPECT_EQ(markedWhilePrinting, 1);
        EXPECT_EQ(segundaVia(box), c.after);
        EXPECT_EQ(copies(id), QStringList({"3/ESTACAO-7"})) << "the second-copy row stays";
    }
}

// Asking for a second copy gives the job a statement to run before it prints, and that statement
// fails for want of the connection. Two labels were requested, yet the operator gets one message,
// while desfechos still holds an entry for each label.
TEST_F(LabelJobDb, AJobWhoseConnectionDoesNotExistEndsTellingTheOperatorOnce) {
    TEtiqueta etq;
    etq.qtdEtiquetas = 2;
    etq.imprimeTesteira = true;
    etq.seta2ViaImpressa = true;
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.dataBaseName = QStringLiteral("no_such_base");
    auto log = std::make_shared<JobLog>();
    ASSERT_TRUE(runJob(etq, log));
    EXPECT_TRUE(log->events().isEmpty()) << "the failed statement ends the job before printing";
    EXPECT_TRUE(log->processoTerminado);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(
        dialogs.messages()[0].text.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r")));
    EXPECT_EQ(log->desfechos.size(), 2u);
}

TEST_F(LabelJobDb, AViewOverAQueryIsReopenedOnTheSameProduct) {
    data::Query saldo(QStringLiteral("job_base"));
    saldo.setSql(QStringLiteral("SELECT codigo_produto FROM torel_ven.produto ORDER BY codigo_produto"));
    saldo.open();
    // Puts the query on a known product. Reopening loses the position, so the job has to find this
    // code again after each label.
    ASSERT_TRUE(saldo.locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("1002")));
    int refreshes = 0;
    // Stays true once set, so a single refresh on the wrong thread is enough to fail the test.
    bool offGuiThread = false;
    QueryDataView view(saldo, [&] {
        ++refreshes;
        offGuiThread = offGuiThread || !isGuiThread();
    });

    TEtiqueta etq;
    etq.qtdEtiquetas = 2;
    etq.numeroCaixa = QStringLiteral("ISENTO");
    // The label carries only a pointer, so the view and the query beneath it must outlive the job.
    etq.Q_SaldoProducao = &view;
    ASSERT_TRUE(runJob(etq, std::make_shared<JobLog>()));
    EXPECT_TRUE(saldo.isOpen());
    EXPECT_EQ(saldo.text(QStringLiteral("CODIGO_PRODUTO")), "1002");
    EXPECT_EQ(refreshes, 6); // closed, opened and moved, after each label
    EXPECT_FALSE(offGuiThread);
}

// Spooler jobs run side by side on the window's connection while the window
// keeps querying it: the connection never runs two statements at once.
TEST_F(LabelJobDb, JobsAndTheWindowShareOneConnection) {
    const QString box = uniqueBox("C");
    const double id = newBox(box);
    // Six jobs of three labels make 18 second copies, all for the same lot entry, so the jobs also
    // contend for one row.
    const int jobs = 6, labelsPerJob = 3;
    std::vector<std::shared_ptr<JobLog>> logs;
    for (int i = 0; i < jobs; ++i) {
        TEtiqueta etq;
        etq.qtdEtiquetas = labelsPerJob;
        etq.imprimeTesteira = true;
        etq.usaSpoolImpressora = true;
        etq.seta2ViaImpressa = true;
        etq.numeroCaixa = box;
        etq.idLoteEntrada = id;
        etq.idMotivoSegundaVia = i;
        etq.nomeTerminal = QStringLiteral("E");
        etq.dataBaseName = QStringLiteral("job_base");
        TestJob::Steps steps;
        // Every label gets the same box number, which keeps all the copies on one entry. The box
        // is captured by value, so the step has its own string to read from the job's thread.
        steps.numero = [box](TestJob&) { return box; };
        logs.push_back(std::make_shared<JobLog>());
        // Returns without waiting for the job, so the logs are kept in a vector and read only
        // after waitForJobs.
        TGeraEtiquetaTesteira::CriarEtq<TestJob>(etq, false, logs.back(), steps);
    }
    int windowQueries = 0;
    // The limit on queries ends the loop even if a job hangs; waitForJobs below then reports it.
    while (LabelJobScheduler::instance().activeJobs() > 0 && windowQueries < 100000) {
        data::Query q(QStringLiteral("job_base"));
        q.setSql(QStringLiteral("SELECT count(*) FROM torel_pcp.segunda_via WHERE id_lote_entrada = :id"));
        q.setParam(QStringLiteral("id"), id, data::ParamType::Float);
        q.open();
        ++windowQueries;
        // Work that jobs hand to the GUI thread runs only when this thread processes events.
        // Without this call, a job waiting for it would not get on while the loop runs.
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(waitForJobs());
    for (const auto& log : logs)
        EXPECT_EQ(log->events().filter(QStringLiteral("primaria")).size(), labelsPerJob);
    // No print fails here, so all 6 * 3 = 18 rows must be present and the flag still set. A
    // statement lost on the shared connection would show as a lower count.
    EXPECT_EQ(copies(id).size(), jobs * labelsPerJob);
    EXPECT_EQ(segundaVia(box), 1);
}
