// Port jobs share the engine's lock: they print one at a time in the order
// they were started; spooler jobs do not wait for them.
#include "FifoPrinter.h"
#include "LabelTestSupport.h"

#include "labels/GuiThread.h"
#include "labels/LabelJobScheduler.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <thread>

using namespace labels;
using namespace labeltest;

namespace {

// Holds a job inside its print step until the test lets it go.
class Gate {
public:
    void open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_wake.notify_all();
    }
    bool pass() {
        std::unique_lock lock(m_mutex);
        return m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_open = false;
};

// Keeps the GUI event loop running until pred holds or the time is up.
bool eventually(const std::function<bool()>& pred, int timeoutMs = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

int processThreads() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return -1;
}

TEtiqueta oneLabel(bool spooler) {
    TEtiqueta etq;
    etq.qtdEtiquetas = 1;
    etq.imprimeTesteira = true;
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.usaSpoolImpressora = spooler;
    return etq;
}

class LabelJobOrder : public ::testing::Test {
protected:
    TestSettings settings;
    FakeDialogs dialogs;
    std::shared_ptr<JobLog> order = std::make_shared<JobLog>();

    TestJob::Steps printing(const QString& name, Gate* gate = nullptr) {
        TestJob::Steps steps;
        steps.imprime = [this, name, gate](TestJob&, bool secundaria) {
            if (secundaria)
                return true;
            order->add(name + QStringLiteral(" prints"));
            if (gate)
                gate->pass();
            order->add(name + QStringLiteral(" done"));
            return true;
        };
        return steps;
    }
};

} // namespace

TEST_F(LabelJobOrder, ASecondPortJobWaitsForTheFirstAndASpoolerJobDoesNot) {
    Gate gate;
    TGeraEtiquetaTesteira::CriarEtq<TestJob>(oneLabel(false), false, std::make_shared<JobLog>(),
                                             printing(QStringLiteral("A"), &gate));
    TGeraEtiquetaTesteira::CriarEtq<TestJob>(oneLabel(false), false, std::make_shared<JobLog>(),
                                             printing(QStringLiteral("B")));
    ASSERT_TRUE(eventually([&] { return order->events().contains(QStringLiteral("A prints")); }));

    TGeraEtiquetaTesteira::CriarEtq<TestJob>(oneLabel(true), false, std::make_shared<JobLog>(),
                                             printing(QStringLiteral("S")));
    ASSERT_TRUE(eventually([&] { return order->events().contains(QStringLiteral("S done")); }));
    // A still holds the lock: B has not begun.
    EXPECT_EQ(order->events(), QStringList({"A prints", "S prints", "S done"}));

    gate.open();
    ASSERT_TRUE(waitForJobs());
    EXPECT_EQ(order->events(),
              QStringList({"A prints", "S prints", "S done", "A done", "B prints", "B done"}));
}

TEST_F(LabelJobOrder, AHundredPortJobsPrintInTheOrderTheyWereStartedHoldingNoThreads) {
    const QString port = settings.file(QStringLiteral("lpt"));
    testsupport::FifoPrinter printer(port);
    Gate gate;
    const int count = 100;
    QByteArray expected;
    for (int i = 0; i < count; ++i)
        expected += "ETQ " + QByteArray::number(i) + "\r\n";

    int threadsWhileFirstPrints = 0;
    for (int i = 0; i < count; ++i) {
        TestJob::Steps steps;
        steps.imprime = [&, i](TestJob& job, bool secundaria) {
            if (secundaria)
                return true;
            if (i == 0)
                gate.pass();
            const QString file = settings.file(QStringLiteral("etiqueta_%1").arg(i));
            writeFile(file, "ETQ " + QByteArray::number(i) + "\r\n");
            return job.porta(file, port) == 0;
        };
        TGeraEtiquetaTesteira::CriarEtq<TestJob>(oneLabel(false), false, std::make_shared<JobLog>(), steps);
        if (i == 0)
            threadsWhileFirstPrints = processThreads();
    }
    // Ninety-nine jobs wait for the lock without a thread of their own.
    EXPECT_LE(processThreads(), threadsWhileFirstPrints + 1);
    EXPECT_EQ(LabelJobScheduler::instance().activeJobs(), count);

    gate.open();
    ASSERT_TRUE(waitForJobs());
    ASSERT_TRUE(eventually([&] { return printer.received().size() >= expected.size(); }));
    EXPECT_EQ(printer.received(), expected);
    EXPECT_TRUE(dialogs.messages().empty());
}

// Waiting for the jobs on the GUI thread keeps its events and the jobs' steps
// handed to it running, and still ends at the deadline.
TEST_F(LabelJobOrder, TheGuiThreadWaitingForTheJobsServesTheirStepsAndKeepsItsDeadline) {
    Gate gate;
    bool stepOnGuiThread = false;
    TestJob::Steps steps;
    steps.imprime = [&](TestJob&, bool secundaria) {
        if (secundaria)
            return true;
        gate.pass();
        runOnGuiThread([&] { stepOnGuiThread = isGuiThread(); });
        return true;
    };
    TGeraEtiquetaTesteira::CriarEtq<TestJob>(oneLabel(false), false, std::make_shared<JobLog>(), steps);

    EXPECT_FALSE(LabelJobScheduler::instance().waitForIdle(100));
    EXPECT_EQ(LabelJobScheduler::instance().activeJobs(), 1);

    QObject context;
    QTimer::singleShot(50, &context, [&] { gate.open(); });
    EXPECT_TRUE(LabelJobScheduler::instance().waitForIdle(20000));
    EXPECT_TRUE(stepOnGuiThread);
    EXPECT_TRUE(LabelJobScheduler::instance().waitForIdle(0));
}

// A host may wait for the jobs while its application is quitting, when Qt
// runs no new event loop: the jobs' steps are still served.
TEST_F(LabelJobOrder, TheJobsStepsAreServedWhileTheApplicationQuits) {
    bool stepOnGuiThread = false;
    TestJob::Steps steps;
    steps.imprime = [&](TestJob&, bool secundaria) {
        if (!secundaria)
            runOnGuiThread([&] { stepOnGuiThread = isGuiThread(); });
        return true;
    };
    QCoreApplication::exit(0);
    TGeraEtiquetaTesteira::CriarEtq<TestJob>(oneLabel(false), false, std::make_shared<JobLog>(), steps);
    EXPECT_TRUE(LabelJobScheduler::instance().waitForIdle(20000));
    EXPECT_TRUE(stepOnGuiThread);
}
