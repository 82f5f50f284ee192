#pragma once

// What the fault tests share: a session restored as the module's own login
// leaves it, a thread that ends a database backend once it waits for a lock,
// and a gauge through which a test breaks a part between two labels of a job.

#include "data/Database.h"
#include "labels/WindowHooks.h"

#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace faulttest {

// After each login of its own, and after a lost session is opened again, db
// enables the application role, sets the national settings and selects
// company 1, as the module's after-connect handler does; calls counts them.
void restoresAsTheModule(data::Database& db, std::atomic<int>* calls = nullptr);

// The text of a statement whose session the server ended: the server's own
// word when it came through, otherwise the client library's.
bool saysTheSessionEnded(const QString& text);

// The server's process of the session behind a connection.
int backendPid(const QString& database);

// Ends the backend pid through the superuser connection su, and waits until
// it has gone.
void endBackend(const QString& su, int pid);

// Ends the backend pid once it waits for a lock (its statement blocked behind
// a row or table another session holds), from a thread and a superuser
// connection of its own: the blocked statement may be the test thread's.
// Gives up after 30 s.
class BackendKiller {
public:
    explicit BackendKiller(int pid);
    ~BackendKiller();
    BackendKiller(const BackendKiller&) = delete;
    BackendKiller& operator=(const BackendKiller&) = delete;

    // Waits (keeping the event loop running) until the backend is ended or
    // the killer gave up; whether it ended it.
    bool wait();

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_killed{false};
    std::thread m_thread;
};

// A job's progress gauge: after label n (on the GUI thread, while the job
// waits) it runs what the test put under n.
class AfterLabel : public labels::Gauge {
public:
    std::map<int, std::function<void()>> actions;

    void setMaximum(int) override {}
    void setPosition(int position) override;
    int position() const override { return m_position; }

private:
    int m_position = 0;
};

} // namespace faulttest
