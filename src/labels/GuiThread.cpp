#include "labels/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>
#include <stdexcept>

namespace labels {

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
    // Qt cannot carry an exception through its event loop: catch it there
    // and raise it again here, on the waiting thread.
    std::exception_ptr failure;
    const bool queued = QMetaObject::invokeMethod(
        app,
        [&fn, &failure] {
            try {
                fn();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (!queued)
        throw std::runtime_error("the GUI thread could not take the step");
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace labels
