#include "labels/FileWriter.h"

#include "labels/CodePage.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

namespace labels {

namespace {

// Blocks SIGPIPE on this thread for the lifetime of the guard and swallows one
// raised meanwhile, so a broken pipe shows as EPIPE from write() only.
class SigPipeGuard {
public:
    SigPipeGuard() {
        sigset_t pipeOnly;
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeOnly, &m_previous);
    }
    ~SigPipeGuard() {
        if (!m_wasPending && m_raised) {
            sigset_t pipeOnly;
            sigemptyset(&pipeOnly);
            sigaddset(&pipeOnly, SIGPIPE);
            const timespec none{0, 0};
            while (sigtimedwait(&pipeOnly, nullptr, &none) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigPipeGuard(const SigPipeGuard&) = delete;
    SigPipeGuard& operator=(const SigPipeGuard&) = delete;
    void noteBrokenPipe() { m_raised = true; }

private:
    sigset_t m_previous;
    bool m_wasPending = false;
    bool m_raised = false;
};

} // namespace

bool createdWhenMissing(const QString& path) {
    return QDir::isAbsolutePath(path) && !QFile::encodeName(path).startsWith("/dev/");
}

FileWriter::~FileWriter() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileWriter::open() {
    if (m_path.trimmed().isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    // Non-blocking also for the writes, which wait for the printer in poll()
    // with the timeout.
    int flags = O_WRONLY | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    if (createdWhenMissing(m_path))
        flags |= O_CREAT;
    m_fd = ::open(path.constData(), flags, 0666);
    return m_fd >= 0;
}

// Waits until the port takes data again; false when it took none for the
// whole timeout (an offline printer), or failed.
bool FileWriter::waitWritable() {
    pollfd p{m_fd, POLLOUT, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, m_writeTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        return true;
    }
    // What the printer never took must not hold the close of a serial line.
    if (::isatty(m_fd))
        ::tcflush(m_fd, TCOFLUSH);
    return false;
}

bool FileWriter::write(const QString& text) {
    if (m_fd < 0)
        return false;
    QByteArray bytes;
    try {
        bytes = encodeText(text, m_charset);
    } catch (const CodePageError&) {
        return false;
    }
    SigPipeGuard guard;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (!waitWritable())
                    return false;
                continue;
            }
            if (errno == EPIPE)
                guard.noteBrokenPipe();
            return false;
        }
        if (written == 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool FileWriter::close() {
    if (m_fd < 0)
        return false;
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

} // namespace labels
