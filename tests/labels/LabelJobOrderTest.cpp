// Port jobs share the engine's lock: they print one at a time in the order
// they were started; spooler jobs wait neither for them nor for each other.
#include "FifoPrinter.h"
#include "LabelTestSupport.h"

#include "labels/GuiThread.h"
#include "labels/LabelJobQueue.h"
#include "labels/LabelJobScheduler.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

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

// The operator's message boxes, modal as the real one is (an event loop of
// its own on the GUI thread, the later ones inside the earlier): every box
// stays up until `release` of them are up at once, or until the deadline,
// so that a job that never gets its box cannot keep the test waiting.
class HeldMessages : public FakeDialogs {
public:
    HeldMessages(int release, int deadlineMs) : m_release(release) {
        QTimer::singleShot(deadlineMs, &m_context, [this] { releaseAll(); });
    }
    void standardMessage(const QString& text, int fontSize, bool playSound) override {
        FakeDialogs::standardMessage(text, fontSize, playSound);
        if (m_released)
            return;
        QEventLoop box;
        m_boxes.push_back(&box);
        m_mostAtOnce = std::max(m_mostAtOnce, static_cast<int>(m_boxes.size()));
        if (static_cast<int>(m_boxes.size()) >= m_release) {
            releaseAll();
        } else {
            // A real box posts events of its own as it shows (layout, paint),
            // which lets the loop see the hand-overs queued meanwhile; a bare
            // loop is not woken for those.
            QMetaObject::invokeMethod(
                &box, [] {}, Qt::QueuedConnection);
            box.exec();
        }
        m_boxes.erase(std::find(m_boxes.begin(), m_boxes.end(), &box));
    }
    int mostAtOnce() const { return m_mostAtOnce; }

private:
    void releaseAll() {
        m_released = true;
        for (QEventLoop* box : m_boxes)
            box->quit();
    }

    const int m_release;
    QObject m_context;
    std::vector<QEventLoop*> m_boxes;
    bool m_released = false;
    int m_mostAtOnce = 0;
};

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

// Each spooler job's first step is a message (its box number could not be
// drawn), which the operator leaves up: every job still gets its turn, more
// of them than any fixed pool of threads would serve.
TEST_F(LabelJobOrder, SpoolerJobsRunAtOnceWhileTheOthersWaitOnTheOperator) {
    const int count = 20;
    HeldMessages boxes(count, 20000);
    std::vector<std::shared_ptr<JobLog>> logs;
    TestJob::Steps steps;
    steps.numero = [](TestJob&) { return QString(); };
    for (int i = 0; i < count; ++i) {
        TEtiqueta etq = oneLabel(true);
        etq.numeroCaixa.clear();
        logs.push_back(std::make_shared<JobLog>());
        TGeraEtiquetaTesteira::CriarEtq<TestJob>(etq, false, logs.back(), steps);
    }
    ASSERT_TRUE(waitForJobs(60000));

    EXPECT_EQ(boxes.mostAtOnce(), count);
    ASSERT_EQ(boxes.texts().size(), count);
    for (const QString& text : boxes.texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("Número da caixa não gerado!"))) << text.toStdString();
    for (const auto& log : logs)
        EXPECT_TRUE(log->ended);
}

// A burst of jobs leaves no threads behind beyond the kept ones, and the
// queue grows again for the next burst.
TEST(LabelJobQueue, WorkersBeyondTheKeptOnesEndWhenIdleAndTheQueueGrowsAgain) {
    LabelJobQueue queue(16, 2, std::chrono::milliseconds(20));
    for (int burst = 0; burst < 2; ++burst) {
        Gate gate;
        std::atomic<int> running = 0;
        for (int i = 0; i < 6; ++i)
            queue.post([&] {
                ++running;
                gate.pass();
            });
        EXPECT_TRUE(eventually([&] { return running == 6; })) << "burst " << burst;
        EXPECT_EQ(queue.workerCount(), 6);
        gate.open();
        EXPECT_TRUE(eventually([&] { return queue.workerCount() == 2; })) << "burst " << burst;
    }
}

// Ending the idle workers ends the kept ones too and leaves a busy one at
// its job; ending them all waits for that job, within its time; the queue
// still serves what is posted after.
TEST(LabelJobQueue, EndingTheWorkersLeavesTheBusyOnesToTheirJobsAndTheQueueOpen) {
    LabelJobQueue queue(4, 2, std::chrono::seconds(30));
    Gate gate;
    std::atomic<int> ran = 0;
    queue.post([&] { gate.pass(); });
    queue.post([&] { ++ran; });
    queue.post([&] { ++ran; });
    ASSERT_TRUE(eventually([&] { return ran == 2; }));
    const int workers = queue.workerCount();
    ASSERT_GE(workers, 2) << "the busy worker and at least one more";

    // (A worker that has just run a job is idle a moment later.)
    const int threads = processThreads();
    EXPECT_TRUE(eventually([&] {
        queue.endIdleWorkers();
        return queue.workerCount() == 1;
    })) << "all but the busy one";
    EXPECT_EQ(processThreads(), threads - (workers - 1))
        << "the idle threads are gone, not only off the list";
    EXPECT_FALSE(queue.endWorkers(std::chrono::milliseconds(50))) << "the busy one is still at its job";
    EXPECT_EQ(queue.workerCount(), 1);

    gate.open();
    EXPECT_TRUE(queue.endWorkers(std::chrono::seconds(30)));
    EXPECT_EQ(queue.workerCount(), 0);
    EXPECT_EQ(processThreads(), threads - workers);

    queue.post([&] { ++ran; });
    EXPECT_TRUE(eventually([&] { return ran == 3; }));
    EXPECT_TRUE(queue.endWorkers(std::chrono::seconds(30)));
    EXPECT_EQ(queue.workerCount(), 0);
}
