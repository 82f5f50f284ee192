#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace labels {

class CodePageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to and from a single-byte code page (glibc iconv). Characters the code
// page lacks become their closest transliteration or "?"; bytes it leaves
// undefined decode to the character of the same number, so that bytes read
// from a label file go out unchanged.
class CodePage {
public:
    // Raises CodePageError when iconv does not know the name.
    explicit CodePage(const QByteArray& name);

    QString decode(const QByteArray& bytes) const;
    QByteArray encode(const QString& text) const;

private:
    QByteArray m_name;
};

} // namespace labels
