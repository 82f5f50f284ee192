#pragma once

#include <QString>

#include <stdexcept>

namespace labels {

// A failure of a label whose text is meant for the operator as it stands.
class LabelError : public std::runtime_error {
public:
    explicit LabelError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace labels
