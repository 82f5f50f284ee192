#include "session/StationRoutines.h"

#include <unistd.h>

#include <climits>
#include <vector>

namespace session {

namespace {
QString computerName() {
    char buf[HOST_NAME_MAX + 1] = {};
    if (gethostname(buf, sizeof buf - 1) != 0)
        return {};
    return QString::fromLocal8Bit(buf);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

QString StationName() {
    // Remote desktop sessions name the client here; a console session, a
    // broken value or a font name left by a faulty client setup do not count.
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                             trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 ||
                             client.contains(QLatin1Char('?')) || client.contains(QChar(0x00FF));
    return (useComputer ? computerName() : client).toUpper();
}

QString HexToUnicodeText(const QByteArray& hex) {
    const qsizetype n = hex.size() / 2;
    std::vector<unsigned char> bytes(static_cast<size_t>(n), 0);
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = hexDigit(hex[2 * i]);
        const int lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            break;
        bytes[static_cast<size_t>(i)] = static_cast<unsigned char>(hi * 16 + lo);
    }
    QString text;
    text.reserve(n / 2);
    for (qsizetype i = 0; i + 1 < n; i += 2)
        text += QChar(
            static_cast<char16_t>(bytes[static_cast<size_t>(i)] | (bytes[static_cast<size_t>(i + 1)] << 8)));
    return text;
}

data::Variant ChooseValue(const data::Variant& condition, const data::Variant& ifTrue,
                          const data::Variant& ifFalse) {
    return condition.toBool() ? ifTrue : ifFalse;
}

} // namespace session
