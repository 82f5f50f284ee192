#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace labels {

// Jobs run in the order they were posted by at most maxWorkers threads. A
// queued job holds no thread of its own, only its closure, so a long queue
// costs little. Workers start on demand and stay until the queue is destroyed.
// With one worker the queue is a fair lock: jobs run one at a time, first
// come, first served.
class LabelJobQueue {
public:
    explicit LabelJobQueue(int maxWorkers);
    // Runs whatever is still queued, then stops the workers.
    ~LabelJobQueue();
    LabelJobQueue(const LabelJobQueue&) = delete;
    LabelJobQueue& operator=(const LabelJobQueue&) = delete;

    void post(std::function<void()> job);
    int workerCount() const;

private:
    void work();

    const int m_maxWorkers;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_workers;
    int m_idle = 0;
    bool m_stopping = false;
};

} // namespace labels
