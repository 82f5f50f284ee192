// The label job's loop, its record and its window updates, with the steps
// of the later engine parts recorded by a test job.
#include "LabelTestSupport.h"

#include "CaseNames.h"
#include "labels/AbortSignal.h"
#include "labels/GuiThread.h"
#include "labels/widgets/QtWindowHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>
#include <utility>

using namespace labels;
using namespace labeltest;

namespace {

// How many initialisers the aggregate takes: its number of fields.
struct AnyField {
    // Converts to whatever type a field asks for. It is only used inside a requires expression,
    // which is never evaluated, so the declaration needs no body.
    template <class T> operator T() const;
};
// Tries T with one more initialiser at each step and stops at the first count the compiler
// refuses. For an aggregate of two fields, one and two initialisers are accepted and three are
// not, so the pack holds two entries and the result is 2.
template <class T, class... Fields> constexpr int countFields() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; })
        return countFields<T, Fields..., AnyField>();
    else
        return static_cast<int>(sizeof...(Fields));
}
// The ERP's record has 114 fields; the label log's two ids follow them.
static_assert(countFields<TEtiqueta>() == 116);

// Empty on the GUI thread, so the expected lists need no suffix. An event logged from another
// thread carries the extra text and fails the plain comparison.
QString where() {
    return isGuiThread() ? QString() : QStringLiteral(" OFF THE GUI THREAD");
}

// Writes to the log it is given. When that is the job's own log, gauge moves and job steps form
// one list, and a test can check their order against each other.
class LoggingGauge : public Gauge {
public:
    explicit LoggingGauge(std::shared_ptr<JobLog> log) : m_log(std::move(log)) {}
    void setMaximum(int maximum) override {
        m_log->add(QStringLiteral("gauge max %1").arg(maximum) + where());
    }
    void setPosition(int position) override {
        m_position = position;
        m_log->add(QStringLiteral("gauge %1").arg(position) + where());
    }
    int position() const override { return m_position; }

private:
    std::shared_ptr<JobLog> m_log;
    // Returned by position() until the job first sets a position. It is not 0, so an untouched
    // gauge can be told from one that was set to 0.
    int m_position = -7;
};

// Marks the clearing and the texts with the thread they ran on; the switch to the simple panel is
// logged without that mark.
class LoggingStatus : public StatusBar {
public:
    explicit LoggingStatus(std::shared_ptr<JobLog> log) : m_log(std::move(log)) {}
    void clearPanels() override { m_log->add(QStringLiteral("status clear") + where()); }
    void setSimplePanel(bool simple) override { m_log->add(QStringLiteral("status simple %1").arg(simple)); }
    void setSimpleText(const QString& text) override {
        m_log->add(QStringLiteral("status ") + text + where());
    }

private:
    std::shared_ptr<JobLog> m_log;
};

// A confirmation panel whose window fails to show.
class FailingPanel : public Panel {
public:
    // The throw comes when the job confirms a label, which is after that label's print steps.
    void show() override { throw std::runtime_error("panel failed"); }
    void repaint() override {}
    void hide() override {}
};

// Showing and hiding carry the thread mark, the repaint does not.
class LoggingPanel : public Panel {
public:
    explicit LoggingPanel(std::shared_ptr<JobLog> log) : m_log(std::move(log)) {}
    void show() override { m_log->add(QStringLiteral("panel show") + where()); }
    void repaint() override { m_log->add(QStringLiteral("panel repaint")); }
    void hide() override { m_log->add(QStringLiteral("panel hide") + where()); }

private:
    std::shared_ptr<JobLog> m_log;
};

// A view over a list of products whose reopening can be made to fail.
class FakeView : public DataView {
public:
    // Without rows the view is at its end from the start, and value() gives a null variant while
    // the view is open.
    FakeView(QString name, std::shared_ptr<JobLog> log, QStringList rows = {})
        : m_name(std::move(name)), m_log(std::move(log)), m_rows(std::move(rows)) {}
    // Both switches make the call throw after it was logged, so the attempt still shows in the
    // event list.
    bool failOpen = false;
    bool failClose = false;
    bool opened = true;
    int row = 0;

    bool isOpen() const override { return opened; }
    void open() override {
        m_log->add(m_name + QStringLiteral(" open") + where());
        // Thrown before the state changes: a view that was closed for reopening stays closed, with
        // its row as it was.
        if (failOpen)
            throw std::runtime_error("cannot reopen");
        opened = true;
        // Reopening loses the position, as the cursor goes back to the first row. A caller that
        // wants its old row must find it again with locate().
        row = 0;
    }
    void close() override {
        m_log->add(m_name + QStringLiteral(" close"));
        // A failed close leaves the view open.
        if (failClose)
            throw std::runtime_error("cannot close");
        opened = false;
    }
    void first() override { row = 0; }
    void next() override { ++row; }
    bool eof() const override { return row >= m_rows.size(); }
    data::Variant value(const QString& field) const override {
        // A closed view has no values, so a job that wants to return to a product must read its
        // code before it closes the view.
        if (!opened || field != QLatin1String("CODIGO_PRODUTO"))
            throw std::runtime_error("no such value");
        return row < m_rows.size() ? data::Variant(m_rows.at(row)) : data::Variant();
    }
    bool locate(const QString& field, const data::Variant& value) override {
        m_log->add(m_name + QStringLiteral(" locate ") + field + QLatin1Char('=') + value.toString());
        // Rows are matched by their text. indexOf gives -1 when there is no match, and the cursor
        // then stands at -1 while the call returns false.
        row = static_cast<int>(m_rows.indexOf(value.toString()));
        return row >= 0;
    }

private:
    QString m_name;
    std::shared_ptr<JobLog> m_log;
    QStringList m_rows;
};

// Common ground of the tests below: test settings, fake message boxes and a log. The parameterised
// suites derive from it as well and so share its helpers.
class LabelJob : public ::testing::Test {
protected:
    TestSettings settings;
    FakeDialogs dialogs;
    // Shared, because the job and the fake hooks hold it too. Tests that run several cases make a
    // log for each, so that the events of one case do not mix with those of another.
    std::shared_ptr<JobLog> log = std::make_shared<JobLog>();

    // Leaves the box number empty, so the job draws one for each label unless the test sets it.
    TEtiqueta printOnly(int32_t labels) const {
        TEtiqueta etq;
        etq.qtdEtiquetas = labels;
        etq.imprimeTesteira = true;
        return etq;
    }

    // Three print-only labels of box `caixa` as a case sets them up and runs
    // them; null when the job did not end.
    std::shared_ptr<JobLog> runThree(const QString& caixa, const std::function<void(TEtiqueta&)>& setup,
                                     const std::function<void(TestJob::Steps&)>& stepsOf) {
        auto caseLog = std::make_shared<JobLog>();
        TEtiqueta etq = printOnly(3);
        // Set before setup runs, so that a case can still change or clear the number.
        etq.numeroCaixa = caixa;
        setup(etq);
        TestJob::Steps steps;
        stepsOf(steps);
        // Callers must check for null before they read the log.
        return runJob(etq, caseLog, steps) ? caseLog : nullptr;
    }
};

// Keeps the order of the events, so the result can be compared with an exact list.
QStringList only(const QStringList& events, const QString& prefix) {
    QStringList out;
    for (const QString& e : events)
        if (e.startsWith(prefix))
            out << e;
    return out;
}

} // namespace

namespace {
// The first three values after the name go into the job; the rest is what its record must hold at
// the end. keepsParametros covers two fields, the additional parameters view and the flag for
// updating the count of internal labels.
struct JobConstructionCase {
    const char* name;
    bool interna;
    int32_t qtd;
    QString dataBaseName;
    int32_t labels;
    int32_t internas;
    bool etiquetaInterna;
    bool keepsParametros;
    QString connection;
};
// gtest shows a case by its words, not by a dump of its bytes.
void PrintTo(const JobConstructionCase& c, std::ostream* os) {
    *os << c.name;
}

// Internal labels turn the quantity into a set: 5 asked gives one label with 5 internal ones. An
// ordinary job asked for 2 runs 2 labels and has 0 internal ones. A database name of blanks falls
// back to data_base, and blanks around a real name are cut off.
const JobConstructionCase kJobConstructionCases[] = {
    {"internal labels: one job, one set", true, 5, QString(), 1, 5, true, true, "data_base"},
    {"ordinary job", false, 2, QStringLiteral("   "), 2, 0, false, false, "data_base"},
    {"own connection", false, 1, QStringLiteral(" Outra_Base "), 1, 0, false, false, "Outra_Base"},
};

class JobConstruction : public LabelJob, public ::testing::WithParamInterface<JobConstructionCase> {};
} // namespace

// Runs a job to its end and compares the record it worked on with the one it was given, for
// internal and for ordinary labels.
TEST_P(JobConstruction, ConstructionPreparesTheJobsOwnRecord) {
    FakeView additional(QStringLiteral("parametros"), log);
    DataView* parametros = &additional;
    const JobConstructionCase& c = GetParam();
    auto caseLog = std::make_shared<JobLog>();
    TEtiqueta etq;
    etq.qtdEtiquetas = c.qtd;
    etq.dataBaseName = c.dataBaseName;
    // Given the opposite of what the job is started with, so the check below passes only if the
    // job sets the field itself.
    etq.etiquetaInterna = !c.interna;
    // Set in both cases: the internal job must keep it and the ordinary one must clear it.
    etq.atualizarQuantidadeEtiquetasInternasImpressas = true;
    etq.Q_ParametrosAdicionais = parametros; // never touched: nothing renders here
    ASSERT_TRUE(runJob(etq, caseLog, {}, c.interna));
    ASSERT_TRUE(caseLog->finalRecord);
    const TEtiqueta& done = *caseLog->finalRecord;
    // The loop counter is read after the run, when it stands at the last label, so it equals the
    // quantity.
    EXPECT_EQ(done.iteracaoEtiquetas, c.labels);
    EXPECT_EQ(done.qtdEtiquetas, c.labels);
    EXPECT_EQ(caseLog->quantidadeEtiquetasInternas, c.internas);
    EXPECT_EQ(done.etiquetaInterna, c.etiquetaInterna);
    // Compares addresses only: the view is kept for internal labels and dropped for ordinary ones.
    EXPECT_EQ(done.Q_ParametrosAdicionais == parametros, c.keepsParametros);
    EXPECT_EQ(done.atualizarQuantidadeEtiquetasInternasImpressas, c.keepsParametros);
    EXPECT_EQ(caseLog->dataBaseNameThread, c.connection);
    EXPECT_TRUE(caseLog->processoTerminado);
}

INSTANTIATE_TEST_SUITE_P(LabelJob, JobConstruction, ::testing::ValuesIn(kJobConstructionCases),
                         testsupport::CaseName());

// The list sits behind a shared pointer, so a plain copy of the record would still share it with
// the starter, whose later changes would reach the running job.
TEST_F(LabelJob, TheJobOwnsACopyOfTheSlaughterLotList) {
    TEtiqueta etq = printOnly(1);
    etq.listaLoteAbate = std::make_shared<ListaLoteAbate>(ListaLoteAbate{{QStringLiteral("L1"), {7, 3}}});
    ASSERT_TRUE(runJob(etq, log));
    ASSERT_TRUE(log->finalRecord->listaLoteAbate);
    // A different address shows the copy, and the piece count of 3 below shows that the contents
    // came along.
    EXPECT_NE(log->finalRecord->listaLoteAbate.get(), etq.listaLoteAbate.get());
    EXPECT_EQ(log->finalRecord->listaLoteAbate->at(0).loteAbate.quantidadePeca.toInt(), 3);
}

namespace {
// An empty numero leaves the test job's own numbering in place, which gives N1, N2 and so on. The
// expected list holds the draws and the numbers that reached the primary print step.
struct BoxNumberingCase {
    const char* name;
    QString numeroCaixa;
    int32_t labels;
    std::function<QString(TestJob&)> numero;
    QStringList expected;
};
// gtest shows a case by its words, not by a dump of its bytes.
void PrintTo(const BoxNumberingCase& c, std::ostream* os) {
    *os << c.name;
}

// With 123 given and three labels, label 1 prints 123 while labels 2 and 3 draw N2 and N3. The
// exempt word is recognised in any case, is printed as it was written and is never replaced by a
// draw. A draw that yields nothing skips the printing of that label only: label 2 still draws and
// prints N2.
const BoxNumberingCase kBoxNumberingCases[] = {
    {"none given", QString(), 2, {}, {"numero 1", "caixa N1", "numero 2", "caixa N2"}},
    {"given number kept for the first label",
     QStringLiteral("123"),
     3,
     {},
     {"caixa 123", "numero 2", "caixa N2", "numero 3", "caixa N3"}},
    {"exempt in mixed case",
     QStringLiteral("IsEnTo"),
     3,
     {},
     {"caixa IsEnTo", "caixa IsEnTo", "caixa IsEnTo"}},
    {"numbering fails: the label is refused, never printed without a number",
     QString(),
     2,
     [](TestJob& job) { return job.record().iteracaoEtiquetas == 1 ? QString() : QStringLiteral("N2"); },
     {"numero 1", "numero 2", "caixa N2"}},
};

class BoxNumbering : public LabelJob, public ::testing::WithParamInterface<BoxNumberingCase> {};
} // namespace

TEST_P(BoxNumbering, BoxNumbersAreDrawnForEveryLabelButAGivenFirstOne) {
    const BoxNumberingCase& c = GetParam();
    auto caseLog = std::make_shared<JobLog>();
    TEtiqueta etq = printOnly(c.labels);
    etq.numeroCaixa = c.numeroCaixa;
    TestJob::Steps steps;
    steps.numero = c.numero;
    // The step runs twice for a printed label, first for the primary and then for the secondary
    // layout. Logging only the primary call gives one line for each label.
    steps.imprime = [](TestJob& job, bool secundaria) {
        if (!secundaria)
            job.log(QStringLiteral("caixa ") + job.record().numeroCaixa);
        return true;
    };
    ASSERT_TRUE(runJob(etq, caseLog, steps));
    // Leaves the draws and the printed numbers, dropping what else the test job logs, such as its
    // print steps.
    const QStringList events =
        caseLog->events().filter(QRegularExpression(QStringLiteral("^(numero|caixa)")));
    EXPECT_EQ(events, c.expected);
}

INSTANTIATE_TEST_SUITE_P(LabelJob, BoxNumbering, ::testing::ValuesIn(kBoxNumberingCases),
                         testsupport::CaseName());

// Refused like a label the checks refuse, without being checked as well: a
// raw-material return label then ends the job.
TEST_F(LabelJob, AReturnLabelWithoutItsBoxNumberIsRefusedUncheckedAndEndsTheJob) {
    // Three labels are asked for, so that the job ending at the second can be seen: label 3 must
    // leave no event at all.
    TEtiqueta etq = printOnly(3);
    etq.validaTesteira = true;
    etq.etiquetaRetornoMateriaPrima = true;
    etq.pesoLiquido = 2.5L;
    etq.pesoRetornoMateriaPrima = 10;
    etq.qtdeEtiquetaRetorno = 5;
    TestJob::Steps steps;
    // Only the draw for label 2 fails. Label 1 goes through its check and both print steps first.
    steps.numero = [](TestJob& job) {
        return job.record().iteracaoEtiquetas == 2 ? QString() : QStringLiteral("N1");
    };
    ASSERT_TRUE(runJob(etq, log, steps));
    // The list ends with the failed draw: there is no "valida 2", and nothing of label 3.
    EXPECT_EQ(log->events(), QStringList({"numero 1", "valida 1", "imprime 1 primaria",
                                          "imprime 1 secundaria", "numero 2"}));
    // One message for the failed draw, and no second one for the job ending.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Número da caixa não gerado!\rO número não pôde ser gerado."));
    EXPECT_EQ(dialogs.messages()[0].fontSize, 20);
    EXPECT_TRUE(dialogs.messages()[0].sound);
    // Two labels were taken off, the refused one included: 10 - 2 x 2.5 = 5 for the weight and 5 -
    // 2 = 3 for the count.
    EXPECT_DOUBLE_EQ(log->finalRecord->pesoRetornoMateriaPrima, 5.0);
    EXPECT_DOUBLE_EQ(log->finalRecord->qtdeEtiquetaRetorno, 3.0);
}

TEST_F(LabelJob, StatusAndGaugeCountTheLabels) {
    LoggingGauge gauge(log);
    LoggingStatus status(log);
    TEtiqueta etq = printOnly(0); // 0 or less counts as one label
    etq.BarraProgressao = &gauge;
    etq.BarraStatus = &status;
    ASSERT_TRUE(runJob(etq, log));
    // The first text shows the quantity as it was asked for, hence "1 de 0". The closing text
    // shows the corrected one, "1 de 1".
    EXPECT_EQ(only(log->events(), QStringLiteral("status")),
              QStringList({"status clear", "status simple 1", "status Etiquetas : 1 de 0",
                           "status Etiquetas Impressas: 1 de 1"}));
    // The gauge works with the corrected quantity: its maximum is 1, not 0, and it is set to 0
    // before the first label.
    EXPECT_EQ(only(log->events(), QStringLiteral("gauge")),
              QStringList({"gauge max 1", "gauge 0", "gauge 1"}));
}

TEST_F(LabelJob, ARefusedLabelIsNeitherRecordedNorPrintedAndTheJobGoesOn) {
    LoggingGauge gauge(log);
    TEtiqueta etq = printOnly(3);
    // The exempt number spares the draws, so no "numero" events stand between the steps listed
    // below.
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.validaTesteira = true;
    etq.geraLoteEntrada = true;
    etq.atualizaPrateleira = true;
    etq.atualizaLoteAbate = 1;
    etq.BarraProgressao = &gauge;
    TestJob::Steps steps;
    // Refuses label 2 only, so a good label runs before it and another after it.
    steps.valida = [](TestJob& job) {
        if (job.record().iteracaoEtiquetas == 2)
            job.recusa();
    };
    ASSERT_TRUE(runJob(etq, log, steps));
    // The gauge moves on for the refused label too, so it still reaches its maximum at the end of
    // the job.
    EXPECT_EQ(log->events(), QStringList({"gauge max 3", "gauge 0",
                                          // label 1
                                          "valida 1", "insere 1", "vincula 1", "prateleira 1",
                                          "imprime 1 primaria", "imprime 1 secundaria", "gauge 1",
                                          // label 2, refused: only the slaughter-lot step is asked
                                          "valida 2", "vincula 2", "gauge 2",
                                          // label 3
                                          "valida 3", "insere 3", "vincula 3", "prateleira 3",
                                          "imprime 3 primaria", "imprime 3 secundaria", "gauge 3"}));
    EXPECT_EQ(log->finalRecord->producao, 1);
    // The refusal of label 2 does not stick: after the good label 3 the job's result is true.
    EXPECT_TRUE(log->retornoValidacao);
}

namespace {
using R = ResultadoEtiqueta;

// resultados has an entry for each label asked for, also for those the job never reached.
// mensagens lists the texts shown to the operator and is empty for a silent end.
struct EarlyEndCase {
    const char* name;
    std::function<void(TEtiqueta&)> setup;
    std::function<void(TestJob::Steps&)> steps;
    QStringList expected;
    std::vector<R> resultados;
    QStringList mensagens;
};
// gtest shows a case by its words, not by a dump of its bytes.
void PrintTo(const EarlyEndCase& c, std::ostream* os) {
    *os << c.name;
}

// In each case three labels are asked for. The outcomes show where the job stopped: label 2
// failing gives one printed label and two with the failure, label 1 failing gives three with the
// failure. The first entry is also used by its index in a later test, so it has to stay first.
const EarlyEndCase kEarlyEndCases[] = {
    {"a refused raw-material return label ends the job",
     [](TEtiqueta& e) {
         e.validaTesteira = true;
         e.etiquetaRetornoMateriaPrima = true;
         e.pesoLiquido = 2.5L;
         e.pesoRetornoMateriaPrima = 10;
         e.qtdeEtiquetaRetorno = 5;
     },
     [](TestJob::Steps& s) {
         s.valida = [](TestJob& job) {
             if (job.record().iteracaoEtiquetas == 2)
                 job.recusa();
         };
     },
     {"valida 1", "imprime 1 primaria", "imprime 1 secundaria", "valida 2"},
     {R::Impressa, R::Recusada, R::Recusada},
     {}},
    {"a silent abort while recording ends the job",
     [](TEtiqueta& e) { e.geraLoteEntrada = true; },
     [](TestJob::Steps& s) {
         s.insere = [](TestJob& job) {
             // This exception ends the job without a message. Label 3 gets the same outcome as
             // label 2, where it was thrown.
             if (job.record().iteracaoEtiquetas == 2)
                 throw AbortSignal();
         };
     },
     {"insere 1", "imprime 1 primaria", "imprime 1 secundaria", "insere 2"},
     {R::Impressa, R::FalhaRegistro, R::FalhaRegistro},
     {}},
    {"any other error ends the job and is told once",
     [](TEtiqueta& e) { e.geraLoteEntrada = true; },
     [](TestJob::Steps& s) {
         s.insere = [](TestJob& job) {
             // Unlike the abort, an ordinary exception is shown to the operator, with its text
             // after the fixed heading, and only once although three labels fail.
             if (job.record().iteracaoEtiquetas == 1)
                 throw std::runtime_error("statement failed");
         };
     },
     {"insere 1"},
     {R::FalhaRegistro, R::FalhaRegistro, R::FalhaRegistro},
     {QStringLiteral("Problemas ao gerar Etiqueta Testeira! \rstatement failed")}},
    {"an error after a label printed reports that label once",
     [](TEtiqueta& e) {
         // Static, because the record keeps only a pointer and the job uses the panel after this
         // lambda has returned.
         static FailingPanel painel;
         e.pnlConfirmaPesagem = &painel;
     },
     [](TestJob::Steps&) {},
     {"imprime 1 primaria", "imprime 1 secundaria"},
     {R::Impressa, R::FalhaRenderizacao, R::FalhaRenderizacao},
     {QStringLiteral("Problemas ao gerar Etiqueta Testeira! \rpanel failed")}},
    {"a termination request stops before the next label",
     [](TEtiqueta&) {},
     [](TestJob::Steps& s) {
         s.imprime = [](TestJob& job, bool) {
             // Asked for while label 1 prints. That label is still finished, with its secondary
             // layout, and counts as printed; labels 2 and 3 are reported as cancelled.
             job.Terminate();
             return true;
         };
     },
     {"imprime 1 primaria", "imprime 1 secundaria"},
     {R::Impressa, R::Cancelada, R::Cancelada},
     {}},
};

class EarlyEnd : public LabelJob, public ::testing::WithParamInterface<EarlyEndCase> {};
} // namespace

// Each way a job ends early, and what its starter hears of every label:
// those the job never reached end as the label that ended it did.
TEST_P(EarlyEnd, WaysAJobEndsEarly) {
    const EarlyEndCase& c = GetParam();
    // The exempt number, here in lower case, keeps draws out of the expected events.
    const auto caseLog = runThree(QStringLiteral("isento"), c.setup, c.steps);
    ASSERT_TRUE(caseLog);
    EXPECT_EQ(caseLog->events(), c.expected);
    EXPECT_TRUE(caseLog->processoTerminado);
    EXPECT_EQ(caseLog->resultados(), c.resultados);
    EXPECT_EQ(dialogs.texts(), c.mensagens);
    // Outcomes arrive in label order, numbered from 1, and each carries the full quantity of 3
    // even if the job ended sooner.
    for (size_t i = 0; i < caseLog->desfechos.size(); ++i) {
        EXPECT_EQ(caseLog->desfechos[i].etiqueta, static_cast<int>(i) + 1);
        EXPECT_EQ(caseLog->desfechos[i].quantidade, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(LabelJob, EarlyEnd, ::testing::ValuesIn(kEarlyEndCases), testsupport::CaseName());

// The refused return label had its weight and count taken off already.
TEST_F(LabelJob, ARefusedReturnLabelHasItsWeightAndCountTakenOff) {
    // Takes the return label case by its position in the table above.
    const EarlyEndCase& refused = kEarlyEndCases[0];
    const auto returnLog = runThree(QString(), refused.setup, refused.steps);
    ASSERT_TRUE(returnLog);
    // Labels 1 and 2 were both taken off before the job ended: 10 - 2 x 2.5 = 5 and 5 - 2 = 3.
    // Label 3 was never reached and changes nothing.
    EXPECT_DOUBLE_EQ(returnLog->finalRecord->pesoRetornoMateriaPrima, 5.0);
    EXPECT_DOUBLE_EQ(returnLog->finalRecord->qtdeEtiquetaRetorno, 3.0);
}

namespace {
using R = ResultadoEtiqueta;

// In these cases the job runs through all three labels, so each outcome belongs to its own label
// and none is carried over from another.
struct LabelOutcomeCase {
    const char* name;
    std::function<void(TEtiqueta&)> setup;
    std::function<void(TestJob::Steps&)> steps;
    std::vector<R> resultados;
};
// gtest shows a case by its words, not by a dump of its bytes.
void PrintTo(const LabelOutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

// A label counts as printed only if both layouts succeed: in the last case the primary layout of
// label 3 prints, yet the label ends as a rendering failure. Not being asked to print is an
// outcome of its own, not a failure.
const LabelOutcomeCase kLabelOutcomeCases[] = {
    {"the second of three refused by a check",
     [](TEtiqueta& e) { e.validaTesteira = true; },
     [](TestJob::Steps& s) {
         s.valida = [](TestJob& job) {
             if (job.record().iteracaoEtiquetas == 2)
                 job.recusa();
         };
     },
     {R::Impressa, R::Recusada, R::Impressa}},
    {"no box number for the first",
     [](TEtiqueta& e) { e.numeroCaixa.clear(); },
     [](TestJob::Steps& s) {
         // The setup cleared the given number, so label 1 needs a draw as well. It gets nothing
         // and fails, while labels 2 and 3 get N and print.
         s.numero = [](TestJob& job) {
             return job.record().iteracaoEtiquetas == 1 ? QString() : QStringLiteral("N");
         };
     },
     {R::FalhaNumeracao, R::Impressa, R::Impressa}},
    {"not asked to print",
     [](TEtiqueta& e) { e.imprimeTesteira = false; },
     [](TestJob::Steps&) {},
     {R::SemImpressao, R::SemImpressao, R::SemImpressao}},
    {"the secondary layout of the third failed",
     [](TEtiqueta&) {},
     [](TestJob::Steps& s) {
         s.imprime = [](TestJob& job, bool secundaria) {
             return !(secundaria && job.record().iteracaoEtiquetas == 3);
         };
     },
     {R::Impressa, R::Impressa, R::FalhaRenderizacao}},
};

class LabelOutcome : public LabelJob, public ::testing::WithParamInterface<LabelOutcomeCase> {};
} // namespace

// A label's outcome follows its own steps: its number, its checks, whether it
// was asked to print and whether it printed.
TEST_P(LabelOutcome, EachLabelsOutcomeReachesItsStarterOnTheGuiThread) {
    const LabelOutcomeCase& c = GetParam();
    // The given number serves the first label only; the later ones draw their own.
    const auto caseLog = runThree(QStringLiteral("C"), c.setup, c.steps);
    ASSERT_TRUE(caseLog);
    EXPECT_EQ(caseLog->resultados(), c.resultados);
    // The flag covers the whole run: it must still be false after the last outcome.
    EXPECT_FALSE(caseLog->desfechoForaDaGui);
    for (const DesfechoEtiqueta& d : caseLog->desfechos) {
        // A failed draw brings its explanation along with the outcome, so the starter can read the
        // reason without the message box.
        if (d.resultado == R::FalhaNumeracao) {
            EXPECT_TRUE(d.mensagem.startsWith(QStringLiteral("Número da caixa não gerado!\r")))
                << d.mensagem.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LabelJob, LabelOutcome, ::testing::ValuesIn(kLabelOutcomeCases),
                         testsupport::CaseName());

// The panel confirms a label that went well, which is not the same as one that came out on paper:
// with printing not asked for it still flashes, and after a failed primary print it stays hidden.
TEST_F(LabelJob, OnlyAGoodLabelFlashesTheConfirmationPanel) {
    struct Case {
        const char* name;
        bool imprimeTesteira;
        bool primaryPrints;
        QStringList expected;
        bool retorno;
    };
    const Case cases[] = {
        {"printed",
         true,
         true,
         {"imprime 1 primaria", "imprime 1 secundaria", "panel show", "panel repaint", "panel hide"},
         true},
        {"primary print failed: no secondary, no panel", true, false, {"imprime 1 primaria"}, false},
        {"nothing to print", false, false, {"panel show", "panel repaint", "panel hide"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel and the job write to the same fresh log, so the list shows that the panel
        // comes after both print steps.
        auto caseLog = std::make_shared<JobLog>();
        LoggingPanel panel(caseLog);
        TEtiqueta etq = printOnly(1);
        etq.numeroCaixa = QStringLiteral("ISENTO");
        etq.imprimeTesteira = c.imprimeTesteira;
        etq.pnlConfirmaPesagem = &panel;
        TestJob::Steps steps;
        const bool prints = c.primaryPrints;
        // Gives the same answer for both layouts. When it is false the secondary one is not even
        // tried, so a single print event is expected.
        steps.imprime = [prints](TestJob&, bool) { return prints; };
        ASSERT_TRUE(runJob(etq, caseLog, steps));
        EXPECT_EQ(caseLog->events(), c.expected);
        EXPECT_EQ(caseLog->retornoValidacao, c.retorno);
    }
}

// Four views with different faults show how each is treated. Errors of the traceability and
// summary views stay silent, a failing pallet view is told to the operator, and the balance view
// must come back to the product it stood on.
TEST_F(LabelJob, ViewsAreRefreshedAfterEachLabelAndTheirErrorsIgnored) {
    FakeView rastreabilidade(QStringLiteral("rastreabilidade"), log);
    rastreabilidade.failOpen = true; // ignored
    FakeView resumo(QStringLiteral("resumo"), log);
    resumo.failClose = true; // ignored: the view is not reopened either
    FakeView pallet(QStringLiteral("pallet"), log);
    pallet.failOpen = true;
    FakeView saldo(QStringLiteral("saldo"), log, {QStringLiteral("1001"), QStringLiteral("1002")});
    // The cursor stands on 1002, the second row, so that a view left on its first row after
    // reopening would be noticed.
    saldo.row = 1;
    // Its row names no product, so after reopening there is nothing to look for.
    FakeView saldoSemProduto(QStringLiteral("saldo2"), log, {QString()});

    TEtiqueta etq = printOnly(1);
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.Q_Rastreabilidade = &rastreabilidade;
    etq.Q_Resumo = &resumo;
    etq.Q_BuscaPallet = &pallet;
    etq.Q_SaldoProducao = &saldo;
    ASSERT_TRUE(runJob(etq, log));
    // Taken out for the second run, which then touches only the other balance view and adds no
    // second pallet message.
    etq.Q_Rastreabilidade = etq.Q_Resumo = etq.Q_BuscaPallet = nullptr;
    etq.Q_SaldoProducao = &saldoSemProduto;
    ASSERT_TRUE(runJob(etq, log));

    // The locate asks for 1002, which was read before the close, since reopening put the cursor
    // back on 1001. The second balance view is reopened and then closed again, without a locate.
    EXPECT_EQ(log->events().filter(QRegularExpression(QStringLiteral("^(rastre|resumo|pallet|saldo)"))),
              QStringList({"rastreabilidade close", "rastreabilidade open", "resumo close", "pallet close",
                           "pallet open", "saldo close", "saldo open", "saldo locate CODIGO_PRODUTO=1002",
                           "saldo2 close", "saldo2 open", "saldo2 close"}));
    EXPECT_EQ(saldo.row, 1);
    EXPECT_FALSE(saldoSemProduto.opened);
    // The one message belongs to the pallet view; the other two failures left none.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const auto message = dialogs.messages().front();
    EXPECT_EQ(message.text, "Problemas com a impressão da Etiqueta Pallet!");
    EXPECT_EQ(message.fontSize, 20);
    EXPECT_TRUE(message.sound);
    EXPECT_TRUE(message.onGuiThread);
}

// Uses real widgets instead of the logging fakes, to check that the hooks bring the job's updates
// to the screen.
TEST_F(LabelJob, WindowUpdatesRunOnTheGuiThreadOnRealWidgets) {
    QWidget window;
    QProgressBar bar(&window);
    QStatusBar statusBar(&window);
    auto* panelWidget = new QWidget(&window);
    auto* oldPanel = new QWidget(&statusBar);
    statusBar.addWidget(oldPanel);
    // Hidden before the window is shown. A child hidden explicitly stays hidden when its parent
    // appears, so the panel starts out of sight.
    panelWidget->hide();
    window.show();

    int shows = 0;
    struct ShowCounter : QObject {
        int* count;
        explicit ShowCounter(int* c) : count(c) {}
        // Counts the show events and returns false, so the panel still receives them as usual.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show)
                ++*count;
            return false;
        }
    } counter(&shows);
    // Installed after the window was shown, so only shows caused by the job are counted.
    panelWidget->installEventFilter(&counter);

    // The hooks are declared after the widgets they work on, so they are destroyed before them.
    ProgressBarGauge gauge(&bar);
    StatusBarText status(&statusBar, {oldPanel});
    WidgetPanel panel(panelWidget);
    TEtiqueta etq = printOnly(3);
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.BarraProgressao = &gauge;
    etq.BarraStatus = &status;
    etq.pnlConfirmaPesagem = &panel;
    ASSERT_TRUE(runJob(etq, log));

    EXPECT_EQ(bar.maximum(), 3);
    EXPECT_EQ(bar.value(), 3);
    EXPECT_EQ(statusBar.currentMessage(), "Etiquetas Impressas: 3 de 3");
    EXPECT_TRUE(oldPanel->isHidden()) << "the window's panels leave the status bar";
    // The panel flashes once for each of the three labels and is hidden again after the last.
    EXPECT_EQ(shows, 3);
    EXPECT_FALSE(panelWidget->isVisible());
}

// With every hook none the job never needs the GUI thread: it ends while the
// GUI thread does not run its event loop at all.
TEST_F(LabelJob, AJobWithoutHooksNeverWaitsForTheGuiThread) {
    TEtiqueta etq = printOnly(3);
    // Started directly and then watched with plain sleeps. Nothing here processes events, so a job
    // that handed a step to the GUI thread would hang until the deadline and fail the check.
    TGeraEtiquetaTesteira::CriarEtq<TestJob>(etq, false, log);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The job sets the flag from its own thread, so it is read under the log's mutex.
        std::lock_guard lock(log->mutex);
        ended = log->ended;
    }
    EXPECT_TRUE(ended);
    ASSERT_TRUE(waitForJobs());
    EXPECT_EQ(log->events().size(), 9); // three numbers and six prints
}

// Runs the engine's own job class instead of the recording test job.
TEST_F(LabelJob, TheDefaultJobPrintsNothingAndSaysSo) {
    // Until rendering exists the job's print step reports nothing printed.
    LoggingPanel panel(log);
    TEtiqueta etq = printOnly(2);
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.pnlConfirmaPesagem = &panel;
    // This job knows nothing of the log, so whatever appears there could only come from the panel.
    // An empty log therefore means that the panel was never shown.
    TGeraEtiquetaTesteira* job = TGeraEtiquetaTesteira::CriarEtq(etq, false);
    EXPECT_NE(job, nullptr);
    ASSERT_TRUE(waitForJobs());
    EXPECT_TRUE(log->events().isEmpty()) << "no confirmation for a label that was not printed";
}
