/*
 * Stops exceptions at the edge of an event handler and turns them into messages. runHandler sorts
 * what escaped and passes the text to showError, which calls the installed handler, falls back to
 * the plain box if that throws, and to the log if the box fails too. The installed handler is
 * shared by the whole program and guarded by a mutex.
 */
#include "framework/EventHandler.h"

#include "data/DbError.h"
#include "core/SilentAbort.h"
#include "messages/Dialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>

#include <mutex>

namespace framework {

namespace {
std::mutex g_mutex;
ExceptionHandler g_handler;

// Returns a copy so that the lock is released before the handler runs; a handler that itself
// called setExceptionHandler would otherwise lock the same mutex twice.
ExceptionHandler installed() {
    std::lock_guard lock(g_mutex);
    return g_handler;
}

void showPlain(const QString& text) {
    messages::dialogs().messageBox(text, messages::DialogIcon::Error, messages::DialogButtons::Ok);
}
} // namespace

void setExceptionHandler(ExceptionHandler handler) {
    std::lock_guard lock(g_mutex);
    g_handler = std::move(handler);
}

// Rethrows the stored exception to recover its type. The pointer must not be null, since
// rethrowing a null one is undefined.
QString exceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Exceção desconhecida");
    }
}

QString rowChangedText() {
    return QCoreApplication::translate("framework::runHandler",
                                       "Registro alterado por outra estação. A lista foi atualizada.");
}

void runHandler(QObject* sender, const std::function<void()>& body) noexcept {
    std::exception_ptr error;
    try {
        body();
        return;
    } catch (const SilentAbort&) {
        return;
    } catch (const data::DbError& e) {
        if (e.isRowChanged()) {
            // The query has already reloaded itself; the operator only learns
            // why the change is gone.
            messages::dialogs().messageBox(rowChangedText(), messages::DialogIcon::Warning,
                                           messages::DialogButtons::Ok);
            return;
        }
        error = std::current_exception();
    } catch (...) {
        // The pointer keeps the exception alive after the catch block ends, so it can be reported
        // below.
        error = std::current_exception();
    }
    showError(sender, exceptionText(error));
}

void showError(QObject* sender, const QString& text) noexcept {
    try {
        if (const ExceptionHandler handler = installed())
            handler(sender, text);
        else
            showPlain(text);
    } catch (...) {
        // The handler itself failed (the error catalogue unreachable, say):
        // the operator still learns of the original error.
        qWarning().noquote() << "error handler failed:" << exceptionText(std::current_exception());
        // An exception leaving this noexcept function would end the program, so a failing box is
        // only logged.
        try {
            showPlain(text);
        } catch (...) {
            qWarning().noquote() << "unreported error:" << text;
        }
    }
}

} // namespace framework
