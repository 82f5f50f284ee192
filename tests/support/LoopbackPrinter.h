#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace testsupport {

// A network label printer on the loopback, listening on a free port: a thread
// of its own takes one connection at a time, keeps the bytes each brought and
// answers a status query ("~HS" at the start of a connection) as it is told.
class LoopbackPrinter {
public:
    enum class Mode {
        Print,      // reads each connection to its end
        Stall,      // takes connections and never reads them (a small receive buffer)
        CloseEarly, // reads closeAfter bytes of a connection, then closes it
        Full,       // never takes a connection; its queue is full, so a new one gets no answer
        Trickle,    // reads a kilobyte every 10 ms (a small receive buffer): slow, never at a standstill
    };

    // On port, or on a free one when it is 0.
    explicit LoopbackPrinter(Mode mode = Mode::Print, qsizetype closeAfter = 0,
                             const char* host = "127.0.0.1", uint16_t port = 0);
    ~LoopbackPrinter();
    LoopbackPrinter(const LoopbackPrinter&) = delete;
    LoopbackPrinter& operator=(const LoopbackPrinter&) = delete;

    uint16_t port() const { return m_port; }
    // HOST:PORT, an IPv6 host in brackets.
    QString address() const;

    // The answer to a status query; none: the printer never answers one.
    void setStatusAnswer(std::optional<QByteArray> answer);

    // The bytes of each connection that has ended, in order.
    QList<QByteArray> connections();
    // Waits, keeping the event loop running, until count connections have
    // ended or the time is up; the connections by then.
    QList<QByteArray> waitForConnections(int count, int timeoutMs = 20000);

    // A loopback port that nothing listens on.
    static uint16_t closedPort();

private:
    void serve();
    void serveConnection(int fd);

    Mode m_mode;
    qsizetype m_closeAfter;
    QString m_host;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::vector<int> m_held; // connections kept open and never read, or filling the queue
    std::mutex m_mutex;
    std::optional<QByteArray> m_status;
    QList<QByteArray> m_connections;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace testsupport
