/*
 * Plays a network printer on a real TCP socket, with modes that read, stall or cut off a
 * connection. The constructor binds and listens, then starts serve() on a thread, which passes
 * accepted connections to serveConnection() one after another; Mode::Full starts no thread. The
 * bytes of ended connections go to m_connections under m_mutex, which also guards the status
 * answer. The pipe m_wake gets both loops out of their polls at destruction.
 */
#include "LoopbackPrinter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// A socket bound to host on port, or on a free port (then set) when it is 0.
int boundSocket(const QString& host, uint16_t& port) {
    const bool v6 = host.contains(QLatin1Char(':'));
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_storage storage{};
    socklen_t size = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(port);
        inet_pton(AF_INET6, host.toLatin1().constData(), &a->sin6_addr);
        size = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_port = htons(port);
        inet_pton(AF_INET, host.toLatin1().constData(), &a->sin_addr);
        size = sizeof *a;
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), size) != 0)
        throw std::runtime_error("bind");
    // Port 0 makes bind() choose a port, so the real number is read back for the caller. The size
    // is reset first, because getsockname() takes it as the room available.
    size = sizeof storage;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &size);
    port = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                    : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return fd;
}

} // namespace

LoopbackPrinter::LoopbackPrinter(Mode mode, qsizetype closeAfter, const char* host, uint16_t port)
    : m_mode(mode), m_closeAfter(closeAfter), m_host(QString::fromLatin1(host)), m_port(port) {
    m_listener = boundSocket(m_host, m_port);
    if (mode == Mode::Stall || mode == Mode::Trickle) {
        // Inherited by the connections it takes: little room for a label
        // nobody reads.
        const int small = 4096;
        ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    if (::listen(m_listener, mode == Mode::Full ? 0 : 8) != 0)
        throw std::runtime_error("listen");
    if (mode == Mode::Full) {
        // One connection that is never taken fills a queue of length 0.
        uint16_t unused = 0;
        const int filler = boundSocket(m_host, unused);
        sockaddr_storage storage{};
        socklen_t size = sizeof storage;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&storage), &size);
        ::connect(filler, reinterpret_cast<sockaddr*>(&storage), size);
        // Held so that the destructor closes it. This mode returns before the pipe and the thread
        // are made, so m_wake stays at -1 and m_thread is not joinable, which the destructor
        // checks for.
        m_held.push_back(filler);
        return;
    }
    if (::pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    m_thread = std::thread([this] { serve(); });
}

LoopbackPrinter::~LoopbackPrinter() {
    // Set before the wake byte is written: a loop that wakes goes straight back to testing m_stop.
    // Nobody reads the byte, so the pipe stays readable and wakes serveConnection() and then
    // serve() alike.
    m_stop = true;
    if (m_thread.joinable()) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &wake, 1);
        m_thread.join();
    }
    // Only after the join, since in Mode::Stall the thread adds to m_held without a lock.
    for (const int fd : m_held)
        ::close(fd);
    for (const int fd : {m_listener, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

// The brackets keep the colons of an IPv6 host apart from the one before the port: "::1" on port
// 9100 gives "[::1]:9100".
QString LoopbackPrinter::address() const {
    const QString host =
        m_host.contains(QLatin1Char(':')) ? QLatin1Char('[') + m_host + QLatin1Char(']') : m_host;
    return host + QLatin1Char(':') + QString::number(m_port);
}

void LoopbackPrinter::setStatusAnswer(std::optional<QByteArray> answer) {
    std::lock_guard lock(m_mutex);
    m_status = std::move(answer);
}

QList<QByteArray> LoopbackPrinter::connections() {
    std::lock_guard lock(m_mutex);
    return m_connections;
}

// In Mode::Stall and Mode::Full no connection is ever recorded, so waiting for one or more runs to
// the time limit.
QList<QByteArray> LoopbackPrinter::waitForConnections(int count, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (connections().size() < count && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return connections();
}

// Binding to port 0 finds a free port, and the socket is closed without ever listening. The number
// is not reserved afterwards.
uint16_t LoopbackPrinter::closedPort() {
    uint16_t port = 0;
    ::close(boundSocket(QStringLiteral("127.0.0.1"), port));
    return port;
}

void LoopbackPrinter::serve() {
    while (!m_stop) {
        pollfd p[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) <= 0 || (p[1].revents & POLLIN))
            continue;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        if (m_mode == Mode::Stall)
            m_held.push_back(fd);
        else
            serveConnection(fd);
    }
}

void LoopbackPrinter::serveConnection(int fd) {
    QByteArray bytes;
    bool answered = false;
    char buffer[64 * 1024];
    while (!m_stop) {
        pollfd p[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) <= 0 || (p[1].revents & POLLIN))
            continue;
        size_t room = sizeof buffer;
        // Never asks for more than is left: with closeAfter 100 and 60 bytes kept, at most 40 are
        // read, so the record cannot exceed closeAfter.
        if (m_mode == Mode::CloseEarly)
            room = std::min(room, static_cast<size_t>(m_closeAfter - bytes.size()));
        if (m_mode == Mode::Trickle)
            room = std::min<size_t>(room, 1024);
        const ssize_t got = ::recv(fd, buffer, room, 0);
        if (got <= 0)
            break; // the end of the connection, or a reset
        bytes.append(buffer, got);
        if (m_mode == Mode::CloseEarly && bytes.size() >= m_closeAfter)
            break;
        if (m_mode == Mode::Trickle) {
            // A pause of 10 ms that the wake byte cuts short, so that destruction need not wait
            // for it.
            pollfd wake{m_wake[0], POLLIN, 0};
            ::poll(&wake, 1, 10);
        }
        // Tested on all the bytes so far, so a query that arrives as "~H" and then "S" is still
        // recognised. A connection gets one answer at most, and an answer set after the query was
        // seen does not reach it.
        if (!answered && bytes.startsWith("~HS")) {
            answered = true;
            std::optional<QByteArray> answer;
            {
                // Copied so that send() runs without the lock and cannot hold up setStatusAnswer()
                // or connections(). MSG_NOSIGNAL turns a peer that has gone into an error instead
                // of a SIGPIPE, which would end the test program.
                std::lock_guard lock(m_mutex);
                answer = m_status;
            }
            if (answer)
                ::send(fd, answer->constData(), static_cast<size_t>(answer->size()), MSG_NOSIGNAL);
        }
    }
    ::close(fd);
    std::lock_guard lock(m_mutex);
    m_connections << bytes;
}

} // namespace testsupport
