#include "ProcessProbe.h"

#include "labels/LabelJobScheduler.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <sys/resource.h>
#include <time.h>

namespace bench {

namespace {
void raise(std::atomic<int>& peak, int value) {
    int seen = peak.load();
    while (value > seen && !peak.compare_exchange_weak(seen, value)) {
    }
}

// A "Name:   value" line of /proc/self/status; -1 without it. Read often by
// the sampler, so read plainly.
long long statusValue(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    const QByteArray key = '\n' + QByteArray(name) + ':';
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return -1;
    const char* p = text.constData() + at + key.size();
    while (*p == ' ' || *p == '\t')
        ++p;
    return std::strtoll(p, nullptr, 10);
}
} // namespace

int threadCount() {
    return static_cast<int>(statusValue("Threads"));
}

double peakMemoryMb() {
    const long long hwmKb = statusValue("VmHWM");
    if (hwmKb >= 0)
        return static_cast<double>(hwmKb) / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void resetPeakMemory() {
    // "5" resets the peak resident set size the kernel keeps for the process.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

ProcessUse processUse() {
    ProcessUse use;
    timespec cpu{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) == 0)
        use.cpuSeconds = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        use.contextSwitches = usage.ru_nvcsw + usage.ru_nivcsw;
    return use;
}

ThreadSampler::ThreadSampler() : m_peak(threadCount()) {
    m_thread = std::thread([this] {
        while (!m_stop.load()) {
            raise(m_peak, threadCount() - 1);
            raise(m_enginePeak, labels::LabelJobScheduler::instance().threadCount());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

ThreadSampler::~ThreadSampler() {
    m_stop = true;
    m_thread.join();
}

} // namespace bench
