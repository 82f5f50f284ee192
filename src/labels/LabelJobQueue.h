#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace labels {

// Jobs run in the order they were posted by at most maxWorkers threads. A
// queued job holds no thread of its own, only its closure, so a long queue
// costs little. Workers start on demand: a job posted while no worker is idle
// gets a new one (up to maxWorkers), whatever keeps the busy ones busy. Beyond
// keptWorkers, a worker idle for idleEnd ends, so that a burst leaves no
// threads behind. With one worker the queue is a fair lock: jobs run one at a
// time, first come, first served.
class LabelJobQueue {
public:
    // Workers stay until the queue is destroyed.
    explicit LabelJobQueue(int maxWorkers);
    LabelJobQueue(int maxWorkers, int keptWorkers, std::chrono::milliseconds idleEnd);
    // Runs whatever is still queued, then stops the workers.
    ~LabelJobQueue();
    LabelJobQueue(const LabelJobQueue&) = delete;
    LabelJobQueue& operator=(const LabelJobQueue&) = delete;

    void post(std::function<void()> job);
    int workerCount() const;
    // Ends the workers that wait for a job, the kept ones too, and returns
    // when they are gone; busy workers go on. The queue stays open: a job
    // posted later starts a worker again.
    void endIdleWorkers();
    // Ends every worker, each once its job is done: for the end of a program
    // or of a library, before what the workers' threads hold (Qt's
    // per-thread caches among it) can no longer be released. A worker whose
    // job has ended may still be letting go of it. False when some worker is
    // still busy after the time given.
    bool endWorkers(std::chrono::milliseconds timeout);

private:
    using Workers = std::list<std::thread>;

    void work(Workers::iterator self, unsigned round);
    bool awaitJob(std::unique_lock<std::mutex>& lock, unsigned& round);
    static void join(Workers& workers);

    const int m_maxWorkers;
    const int m_keptWorkers;
    const std::chrono::milliseconds m_idleEnd;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    Workers m_workers;
    // Workers that have ended on their own and are still to be joined.
    Workers m_ended;
    int m_idle = 0;
    bool m_stopping = false;
    int m_busy = 0; // workers running a job
    // endIdleWorkers: each call is a new round, which every worker not busy
    // at its start answers (ending, or taking a job that came meanwhile),
    // workers not started yet included.
    std::mutex m_dismissing;
    std::condition_variable m_answered;
    unsigned m_round = 0;
    int m_unanswered = 0;
};

} // namespace labels
