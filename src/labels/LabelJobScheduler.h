#pragma once

#include "labels/LabelJobQueue.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace labels {

// Where label jobs run. Port jobs share the engine's one lock, held for a
// job's whole run: they wait in one queue and run one at a time in the order
// they were started. Spooler jobs neither take nor wait for that lock and run
// beside them on a bounded pool.
class LabelJobScheduler {
public:
    static LabelJobScheduler& instance();

    void start(bool usesSpooler, std::function<void()> job);

    // Jobs started and not yet ended.
    int activeJobs() const;
    // Waits until every job has ended or the time is up; true when all ended.
    // On the GUI thread it keeps the event loop running, since jobs hand
    // their window updates and messages to it.
    bool waitForIdle(int timeoutMs);

    // Threads serving the two queues at the moment (for the benchmark).
    int threadCount() const;

private:
    LabelJobScheduler() = default;
    void finished();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_active = 0;
    // The engine lock (secaoCriticaEtiqueta): a fair lock whose waiters are
    // queued jobs, not blocked threads.
    LabelJobQueue m_secaoCriticaEtiqueta{1};
    LabelJobQueue m_spoolJobs{16};
};

} // namespace labels
