#pragma once

#include "labels/LabelJobQueue.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

class QEventLoop;

namespace labels {

// Where label jobs run. Port jobs share the engine's one lock, held for a
// job's whole run: they wait in one queue and run one at a time in the order
// they were started. Spooler jobs neither take nor wait for that lock: each
// runs at once, beside them and beside the other spooler jobs, even while
// every one of those waits on the operator's message box (up to 256 spooler
// jobs at a time, far more than a station starts).
class LabelJobScheduler {
public:
    static LabelJobScheduler& instance();

    // stop asks the job to end early; it is called at most until the job
    // has run, never after.
    void start(bool usesSpooler, std::function<void()> job, std::function<void()> stop = {});

    // Jobs started and not yet ended.
    int activeJobs() const;
    // Asks every job started and not yet ended to end (see
    // TGeraEtiquetaTesteira::Terminate); one that has not begun yet ends as
    // soon as it does.
    void requestStop();
    // Waits until every job has ended or the time is up; true when all ended.
    // On the GUI thread it keeps the event loop running, since jobs hand
    // their window updates and messages to it.
    bool waitForIdle(int timeoutMs);

    // Threads serving the two queues at the moment (for the benchmark).
    int threadCount() const;
    // Ends the threads that serve the jobs, each once its job is done (see
    // LabelJobQueue::endWorkers): at the end of a program or before the
    // library is unloaded, while Qt can still release what they hold. Jobs
    // started later start them again. False when some thread is still busy
    // after the time given.
    bool endWorkers(int timeoutMs);

private:
    LabelJobScheduler() = default;
    void finished(uint64_t id);
    bool waitRunningEvents(int timeoutMs);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_active = 0;
    uint64_t m_lastId = 0;
    std::map<uint64_t, std::function<void()>> m_stops; // of the jobs not yet ended
    std::vector<QEventLoop*> m_idleLoops;              // GUI-thread waits, ended when idle
    // The engine lock (secaoCriticaEtiqueta): a fair lock whose waiters are
    // queued jobs, not blocked threads.
    LabelJobQueue m_secaoCriticaEtiqueta{1};
    // The pool grows while its threads are busy, whatever keeps them so, and
    // shrinks back to a few once the jobs are done.
    LabelJobQueue m_spoolJobs{256, 4, std::chrono::seconds(10)};
};

} // namespace labels
