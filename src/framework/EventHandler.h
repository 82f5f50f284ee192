#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QObject;

namespace framework {

// Receives every exception that escapes an event handler of the module's
// windows, with the sender and the error's text. Until one is installed the
// text is shown in a plain error box.
using ExceptionHandler = std::function<void(QObject* sender, const QString& errorText)>;

// Installs the handler (an empty one restores the plain error box).
void setExceptionHandler(ExceptionHandler handler);

// The text an exception is reported with: a database error's full text
// (SQLSTATE and message), any other exception's what(), decoded as UTF-8.
QString exceptionText(const std::exception_ptr& error);

// Hands an error text to the installed handler (or the plain error box), as
// runHandler does with an escaping exception. Never throws.
void showError(QObject* sender, const QString& errorText) noexcept;

// What the operator reads when a cached change found its row changed by
// another station (data::DbError::isRowChanged), the list reloaded.
QString rowChangedText();

// Runs body; Qt cannot carry an exception through its event loop, so whatever
// escapes stops here: the silent abort is dropped, a row changed by another
// station is told in a warning, everything else goes to the installed
// handler. Never throws.
void runHandler(QObject* sender, const std::function<void()>& body) noexcept;

// Wraps a handler for connect(): the slot runs body through runHandler,
// passing the signal's arguments when body takes them.
template <class F> auto handler(QObject* sender, F body) {
    return [sender, body = std::move(body)](auto&&... args) mutable {
        runHandler(sender, [&] {
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                body(std::forward<decltype(args)>(args)...);
            else
                body();
        });
    };
}

} // namespace framework
