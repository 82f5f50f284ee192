#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

namespace testsupport {

// A label printer on a device file: a FIFO that a thread of its own drains,
// so that the bytes of every job that writes to it are kept (a plain file as
// port keeps only the last job's, since each job truncates it).
class FifoPrinter {
public:
    explicit FifoPrinter(const QString& path);
    ~FifoPrinter();
    FifoPrinter(const FifoPrinter&) = delete;
    FifoPrinter& operator=(const FifoPrinter&) = delete;

    const QString& path() const { return m_path; }
    QByteArray received();
    // Waits, keeping the event loop running, until end has arrived count
    // times or the time is up; the bytes received by then.
    QByteArray waitFor(int count, const QByteArray& end, int timeoutMs = 20000);

private:
    void drain();

    QString m_path;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    QByteArray m_bytes;
    std::thread m_reader;
};

} // namespace testsupport
