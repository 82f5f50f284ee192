#include "labels/TcpConnection.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace labels {

namespace {

using Clock = TcpConnection::Clock;

int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

Clock::time_point after(int ms) {
    return Clock::now() + std::chrono::milliseconds(ms);
}

enum class Wait { Ready, TimedOut, Failed };

// Waits for events on fd for at most timeoutMs.
Wait waitFor(int fd, short events, int timeoutMs) {
    const auto deadline = after(timeoutMs);
    pollfd p{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, msLeft(deadline));
        if (ready > 0)
            return Wait::Ready;
        if (ready == 0)
            return Wait::TimedOut;
        if (errno != EINTR)
            return Wait::Failed;
    }
}

// One address of the printer, copied out of the resolver's list.
struct Endpoint {
    sockaddr_storage address{};
    socklen_t size = 0;
};

void append(const addrinfo* found, std::vector<Endpoint>& endpoints) {
    for (const addrinfo* ai = found; ai; ai = ai->ai_next) {
        if (ai->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        Endpoint endpoint;
        std::memcpy(&endpoint.address, ai->ai_addr, ai->ai_addrlen);
        endpoint.size = ai->ai_addrlen;
        endpoints.push_back(endpoint);
    }
}

std::mutex g_lookupMutex;
NameLookup g_lookup;

NameLookup installedLookup() {
    const std::lock_guard lock(g_lookupMutex);
    return g_lookup;
}

// A name looked up with the C library's asynchronous resolver, so that the
// wait has a bound: getaddrinfo() itself waits as long as the name service
// takes.
struct Lookup {
    QByteArray host;
    QByteArray service;
    addrinfo hints{};
    gaicb request{};
};

enum class Found { Yes, No, TimedOut };

Found resolve(const NetworkAddress& address, Clock::time_point deadline, addrinfo*& result) {
    auto lookup = std::make_unique<Lookup>();
    lookup->host = address.host.toUtf8();
    lookup->service = QByteArray::number(address.port);
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->hints.ai_flags = AI_NUMERICSERV;
    lookup->request.ar_name = lookup->host.constData();
    lookup->request.ar_service = lookup->service.constData();
    lookup->request.ar_request = &lookup->hints;
    gaicb* list[] = {&lookup->request};
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0)
        return Found::No;
    while (gai_error(&lookup->request) == EAI_INPROGRESS) {
        const int left = msLeft(deadline);
        if (left == 0) {
            // A lookup the resolver is still working on cannot be taken
            // back: it writes into the request when it ends, so the request
            // is left to it (a few hundred bytes for each name that timed out).
            if (gai_cancel(&lookup->request) == EAI_NOTCANCELED) {
                static_cast<void>(lookup.release());
                return Found::TimedOut;
            }
            if (gai_error(&lookup->request) == 0)
                freeaddrinfo(lookup->request.ar_result);
            return Found::TimedOut;
        }
        const timespec wait{left / 1000, (left % 1000) * 1000000L};
        const gaicb* const waiting[] = {&lookup->request};
        gai_suspend(waiting, 1, &wait);
    }
    if (gai_error(&lookup->request) != 0)
        return Found::No;
    result = lookup->request.ar_result;
    return Found::Yes;
}

// The numeric addresses a test gave for the name, with the port.
Found lookUpInstalled(const NameLookup& lookup, const NetworkAddress& address,
                      std::vector<Endpoint>& endpoints) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    const QByteArray service = QByteArray::number(address.port);
    for (const QString& host : lookup(address.host)) {
        addrinfo* found = nullptr;
        if (getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &found) != 0)
            continue;
        append(found, endpoints);
        freeaddrinfo(found);
    }
    return endpoints.empty() ? Found::No : Found::Yes;
}

// The host's addresses, in the resolver's order.
Found lookUp(const NetworkAddress& address, Clock::time_point deadline, std::vector<Endpoint>& endpoints) {
    if (const NameLookup installed = installedLookup())
        return lookUpInstalled(installed, address, endpoints);
    addrinfo* found = nullptr;
    const Found result = resolve(address, deadline, found);
    if (result == Found::Yes) {
        append(found, endpoints);
        freeaddrinfo(found);
    }
    return result;
}

} // namespace

TcpConnection::~TcpConnection() {
    close();
}

bool TcpConnection::fail(Failure failure) {
    m_failure = failure;
    return false;
}

bool TcpConnection::timedOut(Failure failure, Clock::time_point deadline) {
    return fail(m_end <= deadline ? Failure::OutOfTime : failure);
}

bool TcpConnection::connect(const NetworkAddress& address, int timeoutMs) {
    close();
    m_failure = Failure::None;
    const auto own = after(timeoutMs);
    const auto deadline = bounded(own);
    std::vector<Endpoint> endpoints;
    switch (lookUp(address, deadline, endpoints)) {
    case Found::No:
        return fail(Failure::HostNotFound);
    case Found::TimedOut:
        return timedOut(Failure::LookupTimedOut, own);
    case Found::Yes:
        break;
    }
    for (std::size_t i = 0; i < endpoints.size(); ++i) {
        const int left = msLeft(deadline);
        if (left == 0)
            return timedOut(Failure::ConnectTimedOut, own);
        // Each address still to try gets an equal share of the time left, so
        // that one that never answers leaves the others their turn; one that
        // refuses passes its share on at once.
        const int share = std::max(left / static_cast<int>(endpoints.size() - i), 1);
        const Endpoint& endpoint = endpoints[i];
        if (connectTo(reinterpret_cast<const sockaddr&>(endpoint.address), endpoint.size, share)) {
            m_failure = Failure::None;
            return true;
        }
    }
    // Why the last address failed; when it did not answer, it had all the
    // time that was left.
    return m_failure == Failure::ConnectTimedOut ? timedOut(Failure::ConnectTimedOut, own) : false;
}

bool TcpConnection::connectTo(const sockaddr& address, unsigned addressSize, int timeoutMs) {
    m_fd = ::socket(address.sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return fail(Failure::Unreachable);
    int error = 0;
    if (::connect(m_fd, &address, addressSize) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            switch (waitFor(m_fd, POLLOUT, timeoutMs)) {
            case Wait::TimedOut:
                error = ETIMEDOUT;
                break;
            case Wait::Failed:
                error = EIO;
                break;
            case Wait::Ready: {
                socklen_t size = sizeof error;
                if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                    error = errno;
                break;
            }
            }
        }
    }
    if (error == 0)
        return true;
    ::close(m_fd);
    m_fd = -1;
    return fail(error == ETIMEDOUT      ? Failure::ConnectTimedOut
                : error == ECONNREFUSED ? Failure::Refused
                                        : Failure::Unreachable);
}

bool TcpConnection::send(const QByteArray& bytes, int stallMs) {
    if (m_fd < 0)
        return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A printer that takes a little now and then never stalls, but the
        // label's time still ends.
        if (Clock::now() >= m_end)
            return fail(Failure::OutOfTime);
        // MSG_NOSIGNAL: a printer that went away is an error here, not a
        // SIGPIPE that ends the process.
        const ssize_t sent = ::send(m_fd, data, static_cast<size_t>(left), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            data += sent;
            left -= sent;
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const auto stalled = after(stallMs);
            const Wait wait = waitFor(m_fd, POLLOUT, msLeft(bounded(stalled)));
            if (wait == Wait::TimedOut)
                return timedOut(Failure::Stalled, stalled);
            if (wait == Wait::Failed)
                return fail(Failure::Closed);
        } else {
            return fail(Failure::Closed);
        }
    }
    return true;
}

bool TcpConnection::receive(QByteArray& answer, const std::function<bool(const QByteArray&)>& complete,
                            int timeoutMs) {
    // More than any status answer: a printer that only talks is not answering.
    constexpr qsizetype kMaxAnswer = 64 * 1024;
    if (m_fd < 0)
        return false;
    const auto own = after(timeoutMs);
    const auto deadline = bounded(own);
    char buffer[512];
    while (!complete(answer)) {
        if (answer.size() > kMaxAnswer)
            return fail(Failure::NoAnswer);
        const int left = msLeft(deadline);
        const Wait wait = left == 0 ? Wait::TimedOut : waitFor(m_fd, POLLIN, left);
        if (wait == Wait::TimedOut)
            return timedOut(Failure::NoAnswer, own);
        if (wait == Wait::Failed)
            return fail(Failure::Closed);
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0)
            answer.append(buffer, got);
        else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return fail(Failure::Closed);
    }
    return true;
}

int TcpConnection::unacknowledged() const {
    int pending = 0;
    return ::ioctl(m_fd, SIOCOUTQ, &pending) == 0 ? pending : -1;
}

bool TcpConnection::hasError() const {
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

bool TcpConnection::finish(int stallMs, int closeWaitMs) {
    if (m_fd < 0)
        return false;
    if (::shutdown(m_fd, SHUT_WR) != 0)
        return fail(Failure::Closed);
    // The kernel's count of bytes not yet acknowledged (the end of the
    // stream included) shows whether the printer still takes data; where
    // it is not known, the wait for the printer's end alone remains.
    constexpr int kSliceMs = 20;
    int last = std::max(unacknowledged(), 0);
    auto progress = Clock::now();
    std::optional<Clock::time_point> drained;
    bool ended = false;
    char buffer[512];
    for (;;) {
        const int pending = std::max(unacknowledged(), 0);
        const auto now = Clock::now();
        if (pending < last) {
            last = pending;
            progress = now;
        }
        if (pending == 0 && !drained)
            drained = now;
        if (ended && hasError())
            return fail(Failure::Closed);
        if (pending == 0 && ended)
            break;
        // The end of the connection's time also ends the wait for the
        // printer's end: it has every byte by then.
        const auto own = pending > 0 ? progress + std::chrono::milliseconds(stallMs)
                                     : *drained + std::chrono::milliseconds(closeWaitMs);
        const int left = msLeft(bounded(own));
        if (left == 0) {
            if (pending > 0)
                return timedOut(Failure::Stalled, own);
            break;
        }
        const int slice = pending > 0 || ended ? std::min(left, kSliceMs) : left;
        if (ended) {
            ::poll(nullptr, 0, slice);
            continue;
        }
        const Wait wait = waitFor(m_fd, POLLIN, slice);
        if (wait == Wait::Failed)
            return fail(Failure::Closed);
        if (wait == Wait::TimedOut)
            continue;
        // Whatever the printer says back is not looked at.
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0)
            ended = true;
        else if (got < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return fail(Failure::Closed);
    }
    if (hasError())
        return fail(Failure::Closed);
    m_finished = true;
    return true;
}

void TcpConnection::close() {
    if (m_fd < 0)
        return;
    if (!m_finished) {
        const linger reset{1, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    ::close(m_fd);
    m_fd = -1;
    m_finished = false;
}

void setNameLookup(NameLookup lookup) {
    const std::lock_guard lock(g_lookupMutex);
    g_lookup = std::move(lookup);
}

} // namespace labels
