#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace labels {

class CodePageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to and from a single-byte code page (glibc iconv). Encoding: a letter
// the code page has no byte for is approximated (Windows-1252: "ő" becomes
// "o", "Ł" becomes "L") or becomes "?" ("中"). Decoding: a byte the code page
// leaves undefined (Windows-1252: 0x81, 0x8D, 0x8F, 0x90, 0x9D) becomes the
// character of the same number, which has no byte of the code page either:
// read from a label file and sent to a port, such a byte goes out as "?".
class CodePage {
public:
    // Raises CodePageError when iconv does not know the name.
    explicit CodePage(const QByteArray& name);

    QString decode(const QByteArray& bytes) const;
    QByteArray encode(const QString& text) const;

private:
    QByteArray m_name;
};

// Text as a port gets it: UTF-8 when charset names it, else the code page.
// Raises CodePageError for a code page iconv does not know.
QByteArray encodeText(const QString& text, const QByteArray& charset);

} // namespace labels
