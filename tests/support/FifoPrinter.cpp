/*
 * Makes a FIFO and empties it on a background thread, so that a process writing to the path finds
 * a reader. The constructor starts drain(), which appends to m_bytes under m_mutex; received()
 * copies the bytes under the same mutex, and waitFor() polls that copy.
 */
#include "FifoPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace testsupport {

FifoPrinter::FifoPrinter(const QString& path) : m_path(path) {
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + path.toStdString());
    // Read-write, so that the pipe never reports an end between writers.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    if (m_fd < 0)
        throw std::runtime_error("cannot open the FIFO " + path.toStdString());
    m_reader = std::thread([this] { drain(); });
}

FifoPrinter::~FifoPrinter() {
    m_stop = true;
    // Joined before the close, since drain() goes on using m_fd until it sees m_stop.
    m_reader.join();
    ::close(m_fd);
}

QByteArray FifoPrinter::received() {
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

QByteArray FifoPrinter::waitFor(int count, const QByteArray& end, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QByteArray bytes = received();
        if (bytes.count(end) >= count || deadline.hasExpired())
            return bytes;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void FifoPrinter::drain() {
    char buffer[4096];
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        // The 20 ms limit lets the loop look at m_stop while nobody writes; with no limit the
        // destructor's join could wait for good.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            std::lock_guard lock(m_mutex);
            m_bytes.append(buffer, n);
        }
    }
}

} // namespace testsupport
