#include "labels/NetworkAddress.h"

#include <QRegularExpression>

#include <arpa/inet.h>

namespace labels {

namespace {

bool isIpv6(const QString& text) {
    // A zone ("fe80::1%eth0") is the resolver's to check.
    const QByteArray address = text.section(QLatin1Char('%'), 0, 0).toLatin1();
    in6_addr parsed{};
    return inet_pton(AF_INET6, address.constData(), &parsed) == 1;
}

bool isEngineName(const QString& host) {
    static const QRegularExpression names(QStringLiteral("^(LPT[0-9]+|COM[0-9]+|PRN|TSPRN|GENERIC)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return names.match(host).hasMatch();
}

std::optional<uint16_t> portNumber(const QString& digits) {
    const int number = digits.toInt();
    if (number < 1 || number > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(number);
}

} // namespace

QString NetworkAddress::text() const {
    const QString shown = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shown + QLatin1Char(':') + QString::number(port);
}

std::optional<NetworkAddress> networkAddress(const QString& port) {
    // A host name of letters, digits, hyphens and dots, or anything in
    // brackets (checked as IPv6 below); a port of digits only.
    static const QRegularExpression form(QStringLiteral(
        "^(?:\\[([^\\]/\\\\]+)\\]|([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)):([0-9]{1,5})$"));
    const auto m = form.match(port.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const auto number = portNumber(m.captured(3));
    if (!number)
        return std::nullopt;
    NetworkAddress address;
    address.port = *number;
    if (m.capturedLength(1) > 0) {
        address.host = m.captured(1);
        if (!isIpv6(address.host))
            return std::nullopt;
    } else {
        address.host = m.captured(2);
        if (address.host.size() < 2 || isEngineName(address.host))
            return std::nullopt;
    }
    return address;
}

std::optional<NetworkAddress> unbracketedIpv6(const QString& port) {
    // Two colons at least, neither a bracket nor a slash; the port follows
    // the last colon.
    static const QRegularExpression form(QStringLiteral("^([^\\[\\]/\\\\]*:[^\\[\\]/\\\\]*):([0-9]{1,5})$"));
    const auto m = form.match(port.trimmed());
    if (!m.hasMatch() || !isIpv6(m.captured(1)))
        return std::nullopt;
    const auto number = portNumber(m.captured(2));
    if (!number)
        return std::nullopt;
    return NetworkAddress{m.captured(1), *number};
}

} // namespace labels
