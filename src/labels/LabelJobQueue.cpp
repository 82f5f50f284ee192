#include "labels/LabelJobQueue.h"

#include <QtGlobal>

#include <exception>

namespace labels {

LabelJobQueue::LabelJobQueue(int maxWorkers) : m_maxWorkers(maxWorkers < 1 ? 1 : maxWorkers) {}

LabelJobQueue::~LabelJobQueue() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (auto& worker : m_workers)
        worker.join();
}

void LabelJobQueue::post(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // Idle workers may not have woken for earlier posts yet: only as many
        // jobs as there are idle workers are served without a new one.
        if (static_cast<int>(m_jobs.size()) > m_idle && static_cast<int>(m_workers.size()) < m_maxWorkers)
            m_workers.emplace_back([this] { work(); });
    }
    m_wake.notify_one();
}

int LabelJobQueue::workerCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_workers.size());
}

void LabelJobQueue::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (m_jobs.empty() && !m_stopping) {
            ++m_idle;
            m_wake.wait(lock);
            --m_idle;
        }
        if (m_jobs.empty())
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            qWarning("label job queue: a job failed: %s", e.what());
        } catch (...) {
            qWarning("label job queue: a job failed");
        }
        job = nullptr;
        lock.lock();
    }
}

} // namespace labels
