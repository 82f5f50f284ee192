#include "preview/FieldText.h"

#include <QStringDecoder>

#include <cctype>

namespace preview {

namespace {

// Windows-1252 differs from ISO 8859-1 only in 0x80..0x9F; the five bytes
// it leaves undefined keep their own number, as the engine's code page does.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

QString decodeField(const QByteArray& bytes, Charset charset, bool* invalid) {
    if (invalid)
        *invalid = false;
    if (charset == Charset::Windows1252)
        return decodeWindows1252(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (invalid)
        *invalid = decoder.hasError();
    return text;
}

QByteArray unescapeHex(const QByteArray& data, char indicator, bool* malformed) {
    if (malformed)
        *malformed = false;
    QByteArray out;
    out.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (data[i] == indicator && i + 2 < data.size() && isHexDigit(data[i + 1]) &&
            isHexDigit(data[i + 2])) {
            out.append(QByteArray::fromHex(data.mid(i + 1, 2)));
            i += 2;
            continue;
        }
        if (data[i] == indicator && malformed)
            *malformed = true;
        out.append(data[i]);
    }
    return out;
}

} // namespace preview
