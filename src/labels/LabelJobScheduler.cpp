#include "labels/LabelJobScheduler.h"

#include "labels/GuiThread.h"

#include <QCoreApplication>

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

void LabelJobScheduler::finished(uint64_t id) {
    {
        std::lock_guard lock(m_mutex);
        --m_active;
        m_stops.erase(id);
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

bool LabelJobScheduler::waitForIdle(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const bool pumpEvents = QCoreApplication::instance() && isGuiThread();
    std::unique_lock lock(m_mutex);
    while (m_active > 0) {
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        if (pumpEvents) {
            lock.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            lock.lock();
            m_changed.wait_for(lock, std::chrono::milliseconds(2), [this] { return m_active == 0; });
        } else {
            m_changed.wait_until(lock, deadline, [this] { return m_active == 0; });
        }
    }
    return true;
}

} // namespace labels
