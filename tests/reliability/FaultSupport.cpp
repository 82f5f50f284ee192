/*
 * Ends PostgreSQL sessions on purpose, so that tests can see how the program recovers. A test
 * reads the process number of a session, then ends that process directly, or from a second thread
 * that polls until the process is blocked on a lock. Thread and test share two atomic flags, the
 * outcome and the end of the work. The gauge runs a test's action in the middle of a job.
 */
#include "FaultSupport.h"

#include "TestDatabase.h"

#include "data/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

namespace faulttest {

void restoresAsTheModule(data::Database& db, std::atomic<int>* calls) {
    db.setAfterConnect([calls](data::Database& d) {
        data::Query q(d.name());
        q.setSql(QStringLiteral("SELECT torel.habilitar_papel('TOREL_USER', :senha)"));
        q.setParam(QStringLiteral("senha"), testsupport::rolePassword());
        q.open();
        q.close();
        q.setSql(QStringLiteral("SELECT torel.set_nls_parameters()"));
        q.open();
        q.close();
        q.setSql(QStringLiteral("SELECT pkg_torel.set_empresa(1)"));
        q.open();
        // Reached only when all three statements ran without raising an error, so the count is of
        // completed restorations, not attempts. The counter is held by pointer and must outlive
        // the handler.
        if (calls)
            ++*calls;
    });
}

bool saysTheSessionEnded(const QString& text) {
    // The server's message is compared whole, the client library's only by its beginning, because
    // libpq puts further explanation after it.
    return text == QStringLiteral("SQLSTATE 57P01: terminating connection due to administrator command") ||
           text.startsWith(QStringLiteral("SQLSTATE 08006: server closed the connection unexpectedly"));
}

int backendPid(const QString& database) {
    data::Query q(database);
    q.setSql(QStringLiteral("SELECT pg_backend_pid()"));
    q.open();
    return q.value(0).toInt();
}

void endBackend(const QString& su, int pid) {
    data::Query end(su);
    end.setSql(QStringLiteral("SELECT cast(pg_terminate_backend(cast(:pid AS integer), 10000) AS integer)"));
    end.setParam(QStringLiteral("pid"), pid, data::ParamType::Integer);
    end.open();
}

BackendKiller::BackendKiller(int pid) {
    m_thread = std::thread([this, pid] {
        const QString name = QStringLiteral("killer_%1").arg(pid);
        try {
            const auto su = testsupport::openSuperuserDatabase(name);
            data::Query waits(name);
            waits.setSql(QStringLiteral("SELECT count(*) FROM pg_locks WHERE pid = :pid AND NOT granted"));
            waits.setParam(QStringLiteral("pid"), pid, data::ParamType::Integer);
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 30000) {
                // Closing first makes the next open run the count again instead of keeping the
                // earlier result.
                waits.close();
                waits.open();
                if (waits.value(0).toInt() > 0) {
                    data::Query end(name);
                    end.setSql(QStringLiteral(
                        "SELECT cast(pg_terminate_backend(cast(:pid AS integer), 10000) AS integer)"));
                    end.setParam(QStringLiteral("pid"), pid, data::ParamType::Integer);
                    end.open();
                    // Stored before m_done, so wait() cannot return before the outcome is known.
                    m_killed = end.value(0).toInt() == 1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        } catch (const std::exception&) {
            // m_killed stays false: the test reports it.
        }
        // Reached after a kill, the timeout or a caught exception alike; without it wait() would
        // loop for ever.
        m_done = true;
    });
}

BackendKiller::~BackendKiller() {
    if (m_thread.joinable())
        m_thread.join();
}

bool BackendKiller::wait() {
    while (!m_done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_killed;
}

void AfterLabel::setPosition(int position) {
    // Stored before the action runs, so an action that asks position() gets the new label.
    m_position = position;
    if (const auto it = actions.find(position); it != actions.end())
        it->second();
}

} // namespace faulttest
