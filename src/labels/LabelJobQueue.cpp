#include "labels/LabelJobQueue.h"

#include <QtGlobal>

#include <algorithm>
#include <exception>

namespace labels {

LabelJobQueue::LabelJobQueue(int maxWorkers) : LabelJobQueue(maxWorkers, maxWorkers, {}) {}

LabelJobQueue::LabelJobQueue(int maxWorkers, int keptWorkers, std::chrono::milliseconds idleEnd)
    : m_maxWorkers(std::max(maxWorkers, 1)), m_keptWorkers(std::clamp(keptWorkers, 1, m_maxWorkers)),
      m_idleEnd(idleEnd) {}

LabelJobQueue::~LabelJobQueue() {
    Workers workers;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        workers.splice(workers.end(), m_workers);
        workers.splice(workers.end(), m_ended);
    }
    m_wake.notify_all();
    join(workers);
}

void LabelJobQueue::post(std::function<void()> job) {
    Workers ended;
    {
        std::lock_guard lock(m_mutex);
        ended.splice(ended.end(), m_ended);
        m_jobs.push_back(std::move(job));
        // Idle workers may not have woken for earlier posts yet: only as many
        // jobs as there are idle workers are served without a new one.
        if (static_cast<int>(m_jobs.size()) > m_idle && static_cast<int>(m_workers.size()) < m_maxWorkers) {
            const auto self = m_workers.emplace(m_workers.end());
            *self = std::thread([this, self, round = m_round] { work(self, round); });
        }
    }
    m_wake.notify_one();
    join(ended);
}

void LabelJobQueue::endIdleWorkers() {
    const std::lock_guard one(m_dismissing);
    Workers ended;
    {
        std::unique_lock lock(m_mutex);
        ++m_round;
        m_unanswered = static_cast<int>(m_workers.size()) - m_busy;
        m_wake.notify_all();
        m_answered.wait(lock, [this] { return m_unanswered == 0; });
        ended.splice(ended.end(), m_ended);
    }
    join(ended);
}

bool LabelJobQueue::endWorkers(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        endIdleWorkers();
        std::unique_lock lock(m_mutex);
        if (m_workers.empty())
            return true;
        // The workers left were busy: each is ended once it is idle.
        if (!m_answered.wait_until(lock, until, [this] { return m_busy == 0; }))
            return false;
    }
}

int LabelJobQueue::workerCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_workers.size());
}

void LabelJobQueue::join(Workers& workers) {
    for (auto& worker : workers)
        worker.join();
}

void LabelJobQueue::work(Workers::iterator self, unsigned round) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!awaitJob(lock, round)) {
            if (m_stopping)
                return;
            // The thread cannot join itself: whoever posts next (or the
            // destructor) does, as this one does for the workers before it.
            Workers before;
            before.splice(before.end(), m_ended);
            m_ended.splice(m_ended.end(), m_workers, self);
            lock.unlock();
            join(before);
            return;
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busy;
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
        --m_busy;
        // A worker busy when the idle ones were ended was not among them.
        round = m_round;
        m_answered.notify_all();
    }
}

// True with a job to run; false when the worker is to end: the queue stops,
// the idle workers are ended (round is the last such call the worker has
// answered or was busy for), or the worker has waited idleEnd for a job
// while more than the kept workers are left.
bool LabelJobQueue::awaitJob(std::unique_lock<std::mutex>& lock, unsigned& round) {
    ++m_idle;
    bool idleTooLong = false;
    while (m_jobs.empty() && !m_stopping && !idleTooLong && m_round == round) {
        if (static_cast<int>(m_workers.size()) <= m_keptWorkers)
            m_wake.wait(lock);
        else
            idleTooLong = m_wake.wait_for(lock, m_idleEnd) == std::cv_status::timeout &&
                          static_cast<int>(m_workers.size()) > m_keptWorkers;
    }
    --m_idle;
    if (m_round != round) {
        round = m_round;
        --m_unanswered;
        m_answered.notify_all();
    }
    return !m_jobs.empty();
}

} // namespace labels
