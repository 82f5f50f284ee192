#pragma once

// The process's own threads and resident memory, read from /proc.

#include <atomic>
#include <thread>

namespace bench {

// Threads of the process now.
int threadCount();

// Peak resident memory in MB since the last resetPeakMemory (or since the
// process started when the kernel cannot reset the peak).
double peakMemoryMb();
void resetPeakMemory();

// The CPU time of all the process's threads and the times they gave the CPU
// up (waits and preemptions), so far. Between two readings they show what
// the client itself spent on a run, apart from the server and the wait for it.
struct ProcessUse {
    double cpuSeconds = 0;
    long long contextSwitches = 0;

    ProcessUse operator-(const ProcessUse& before) const {
        return {cpuSeconds - before.cpuSeconds, contextSwitches - before.contextSwitches};
    }
    ProcessUse& operator+=(const ProcessUse& more) {
        cpuSeconds += more.cpuSeconds;
        contextSwitches += more.contextSwitches;
        return *this;
    }
};
ProcessUse processUse();

// Samples the process's thread count every few milliseconds on a thread of
// its own, which it leaves out of the count, and the label engine's threads.
class ThreadSampler {
public:
    ThreadSampler();
    ~ThreadSampler();
    ThreadSampler(const ThreadSampler&) = delete;
    ThreadSampler& operator=(const ThreadSampler&) = delete;

    int peak() const { return m_peak.load(); }
    int enginePeak() const { return m_enginePeak.load(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_peak{0};
    std::atomic<int> m_enginePeak{0};
    std::thread m_thread;
};

} // namespace bench
