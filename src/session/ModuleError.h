#pragma once

#include <QString>

#include <stdexcept>

namespace session {

// A failure the module raises itself, carrying the Portuguese text that the
// operator (or the error catalogue) gets to see.
class ModuleError : public std::runtime_error {
public:
    explicit ModuleError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

} // namespace session
