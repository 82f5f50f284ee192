#include "labels/LabelJobScheduler.h"

#include "labels/GuiThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include <chrono>

namespace labels {

LabelJobScheduler& LabelJobScheduler::instance() {
    static LabelJobScheduler scheduler;
    return scheduler;
}

void LabelJobScheduler::start(bool usesSpooler, std::function<void()> job, std::function<void()> stop) {
    uint64_t id = 0;
    {
        std::lock_guard lock(m_mutex);
        ++m_active;
        id = ++m_lastId;
        if (stop)
            m_stops.emplace(id, std::move(stop));
    }
    auto run = [this, id, job = std::move(job)] {
        try {
            job();
        } catch (...) {
            finished(id);
            throw;
        }
        finished(id);
    };
    if (usesSpooler)
        m_spoolJobs.post(std::move(run));
    else
        m_secaoCriticaEtiqueta.post(std::move(run));
}

// Only a wait for idle listens, so only the last job to end wakes anyone:
// a waiter woken for every label would take the CPU the next label needs.
void LabelJobScheduler::finished(uint64_t id) {
    {
        std::lock_guard lock(m_mutex);
        --m_active;
        m_stops.erase(id);
        if (m_active > 0)
            return;
        // The quit first takes the mutex this thread holds while it posts:
        // the order is the same without it, but a thread checker, blind to
        // Qt's own event queue, can then follow it (see runOnGuiThread).
        for (QEventLoop* loop : m_idleLoops)
            QMetaObject::invokeMethod(
                loop,
                [this, loop] {
                    { const std::lock_guard posted(m_mutex); }
                    loop->quit();
                },
                Qt::QueuedConnection);
    }
    m_changed.notify_all();
}

// Under the lock, so that no job can end (and go) while it is asked.
void LabelJobScheduler::requestStop() {
    std::lock_guard lock(m_mutex);
    for (const auto& [id, stop] : m_stops)
        stop();
}

int LabelJobScheduler::activeJobs() const {
    std::lock_guard lock(m_mutex);
    return m_active;
}

int LabelJobScheduler::threadCount() const {
    return m_secaoCriticaEtiqueta.workerCount() + m_spoolJobs.workerCount();
}

bool LabelJobScheduler::endWorkers(int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    const auto left = [&until] {
        return std::max(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()),
            std::chrono::milliseconds(0));
    };
    const bool porta = m_secaoCriticaEtiqueta.endWorkers(left());
    return m_spoolJobs.endWorkers(left()) && porta;
}

bool LabelJobScheduler::waitForIdle(int timeoutMs) {
    if (QCoreApplication::instance() && isGuiThread())
        return waitRunningEvents(timeoutMs);
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                              [this] { return m_active == 0; });
}

// The GUI thread waits in an event loop of its own, which the last job to
// end quits: the jobs' window updates and messages are served meanwhile,
// and nothing polls. A loop is only ever quit under the mutex, and leaves
// the list under it before it goes; an undelivered quit dies with it. A job
// started between the quit and its delivery sends the wait round again.
// Quitting (QCoreApplication::exit), Qt refuses new loops; then it polls.
bool LabelJobScheduler::waitRunningEvents(int timeoutMs) {
    QDeadlineTimer until(std::max(timeoutMs, 0), Qt::PreciseTimer);
    for (;;) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        {
            std::lock_guard lock(m_mutex);
            if (m_active == 0)
                return true;
            if (until.hasExpired())
                return false;
            m_idleLoops.push_back(&loop);
        }
        deadline.start(static_cast<int>(until.remainingTime()));
        const bool ran = loop.exec() >= 0;
        std::unique_lock lock(m_mutex);
        m_idleLoops.erase(std::find(m_idleLoops.begin(), m_idleLoops.end(), &loop));
        if (!ran) {
            // The application is quitting and runs no new loop: the events
            // are served a round at a time instead.
            lock.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            lock.lock();
            m_changed.wait_for(lock, std::chrono::milliseconds(2), [this] { return m_active == 0; });
        }
    }
}

} // namespace labels
