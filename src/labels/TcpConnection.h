#pragma once

#include "labels/NetworkAddress.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <functional>

struct sockaddr;

namespace labels {

// One TCP connection to a printer, on the calling thread, where every wait
// has a bound: finding the address and connecting share one, each write
// waits at most its stall time for the printer to take more data, and so on.
// A failed step leaves the connection unusable; failure() tells why.
class TcpConnection {
public:
    enum class Failure {
        None,
        HostNotFound,    // the name has no address
        LookupTimedOut,  // the name service did not answer in time
        Refused,         // nothing listens on the port
        ConnectTimedOut, // no answer to the connection in time
        Unreachable,     // any other failure to connect
        Stalled,         // the printer took no data for the stall time
        Closed,          // the printer ended or reset the connection early
        NoAnswer,        // what was asked for did not come in time
        OutOfTime,       // the connection's whole time (limitTo) ran out
    };
    using Clock = std::chrono::steady_clock;

    TcpConnection() = default;
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Every wait from now on ends by end at the latest; one that ends there
    // fails with OutOfTime, whatever the step's own bound.
    void limitTo(Clock::time_point end) { m_end = end; }
    // Finds the host's addresses and tries them in turn until one answers,
    // all within timeoutMs.
    bool connect(const NetworkAddress& address, int timeoutMs);
    // Sends every byte; fails when the printer takes none for stallMs.
    bool send(const QByteArray& bytes, int stallMs);
    // Reads into answer until complete(answer) holds, for at most timeoutMs.
    bool receive(QByteArray& answer, const std::function<bool(const QByteArray&)>& complete, int timeoutMs);
    // Ends the sending side and waits until the printer has acknowledged
    // every byte (failing when it takes none for stallMs), then for at most
    // closeWaitMs for the printer to end the connection. A printer that
    // resets it meanwhile did not take the whole label; one that keeps it
    // open has every byte and counts as done.
    bool finish(int stallMs, int closeWaitMs);
    // Releases the socket. Unless finish() succeeded the connection is
    // reset, so that nothing of a label that failed still reaches the
    // printer afterwards.
    void close();

    Failure failure() const { return m_failure; }

private:
    bool fail(Failure failure);
    // A wait that ran out, whose own bound was deadline: the step's failure,
    // or OutOfTime when the connection's end came first.
    bool timedOut(Failure failure, Clock::time_point deadline);
    Clock::time_point bounded(Clock::time_point deadline) const { return std::min(deadline, m_end); }
    bool connectTo(const sockaddr& address, unsigned addressSize, int timeoutMs);
    int unacknowledged() const;
    bool hasError() const;

    int m_fd = -1;
    bool m_finished = false;
    Failure m_failure = Failure::None;
    Clock::time_point m_end = Clock::time_point::max();
};

// Tests only: the numeric addresses a host name has, in order, in place of
// the name service (an empty function restores it): a name with an address
// of each family cannot be had from the resolver without changing the
// system's configuration.
using NameLookup = std::function<QStringList(const QString& host)>;
void setNameLookup(NameLookup lookup);

} // namespace labels
