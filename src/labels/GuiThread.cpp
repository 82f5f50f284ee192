#include "labels/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace labels {

namespace {

// One step handed to the GUI thread. The waiting thread and the GUI thread
// meet on this mutex and condition, not on Qt's blocking connection: the
// order is the same, but a thread checker can follow it (Qt's own semaphore
// is invisible to it), so what the job wrote before the hand-over is seen to
// come before the step, and what the step wrote before the job goes on.
struct HandOver {
    // Held by the waiting thread while it hands the step over, taken by the
    // step before it runs.
    std::mutex handing;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::exception_ptr failure;

    void finish(std::exception_ptr error) {
        {
            std::lock_guard lock(mutex);
            if (finished)
                return;
            failure = std::move(error);
            finished = true;
        }
        done.notify_all();
    }
};

} // namespace

bool isGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void runOnGuiThread(const std::function<void()>& fn) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    auto handOver = std::make_shared<HandOver>();
    // A step that is dropped undelivered (the application going away) still
    // lets the waiting thread go on, as Qt's blocking connection would: the
    // last copy of the step ends the hand-over when it is destroyed.
    std::shared_ptr<void> endWhenDropped(nullptr, [handOver](void*) {
        handOver->finish(std::make_exception_ptr(std::runtime_error("the GUI thread dropped the step")));
    });
    // Qt cannot carry an exception through its event loop: catch it there
    // and raise it again here, on the waiting thread.
    std::unique_lock handing(handOver->handing);
    const bool queued = QMetaObject::invokeMethod(
        app,
        [&fn, handOver, endWhenDropped = std::move(endWhenDropped)] {
            { std::lock_guard handed(handOver->handing); }
            try {
                fn();
                handOver->finish(nullptr);
            } catch (...) {
                handOver->finish(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    handing.unlock();
    if (!queued)
        throw std::runtime_error("the GUI thread could not take the step");
    std::unique_lock lock(handOver->mutex);
    handOver->done.wait(lock, [&] { return handOver->finished; });
    if (handOver->failure)
        std::rethrow_exception(handOver->failure);
}

} // namespace labels
