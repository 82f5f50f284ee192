#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace labels {

// The address of a network label printer: a host (a name, an IPv4 address,
// or an IPv6 address without its brackets) and a TCP port.
struct NetworkAddress {
    QString host;
    uint16_t port = 0;

    // As the operator writes it: HOST:PORT, an IPv6 host in brackets.
    QString text() const;
};

// The printer a port name addresses when it is written HOST:PORT, the host a
// name, an IPv4 address or an IPv6 address in brackets ("[fd00::5]:9100")
// and the port a number from 1 to 65535; nothing for any other name. So that
// no other port becomes a network printer by accident, these are never one:
// a path (any name with "/" or "\"), a drive letter ("C:9100", a host of one
// character), and the names the engine gives a meaning of their own (LPTn,
// COMn, PRN, TSPRN, GENERIC in any letter case: "COM1:9600" is a serial port
// written the way the original platform writes one). Blanks around the name
// are ignored.
std::optional<NetworkAddress> networkAddress(const QString& port);

// The printer a port name means when it is an IPv6 address and a port written
// without the brackets ("fd00::5:9100", "::1:9100"): nothing for any other
// name. Such a name is no network printer, since the text cannot say where the
// address ends, and no path either: the operator is told how to write it.
std::optional<NetworkAddress> unbracketedIpv6(const QString& port);

} // namespace labels
