#include "labels/FileWriter.h"

#include "labels/CodePage.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace labels {

namespace {

QByteArray encodeText(const QString& text, const QByteArray& charset) {
    if (charset.compare("UTF-8", Qt::CaseInsensitive) == 0)
        return text.toUtf8();
    return CodePage(charset).encode(text);
}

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

FileWriter::~FileWriter() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileWriter::open() {
    if (m_path.trimmed().isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_path);
    int flags = O_WRONLY | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    if (!path.startsWith("/dev/"))
        flags |= O_CREAT;
    m_fd = ::open(path.constData(), flags, 0666);
    if (m_fd < 0)
        return false;
    // Non-blocking only for the open: the write may wait for a slow printer.
    const int status = fcntl(m_fd, F_GETFL);
    if (status != -1)
        fcntl(m_fd, F_SETFL, status & ~O_NONBLOCK);
    return true;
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
