#pragma once

// What the network printer tests share: a printer's answers to a status query.

#include <QByteArray>

namespace nettest {

// An answer to ~HS with the given flags, the other fields as a printer sends
// them (a 1245-dot label, a serial line at 9600 baud).
inline QByteArray hostStatus(bool paperOut, bool paused, bool headOpen, bool ribbonOut = false,
                             bool thermalTransfer = false) {
    const auto flag = [](bool set) { return set ? QByteArray("1") : QByteArray("0"); };
    return "\x02"
           "030," +
           flag(paperOut) + ',' + flag(paused) +
           ",1245,000,0,0,0,000,0,0,0\x03\r\n"
           "\x02"
           "001,0," +
           flag(headOpen) + ',' + flag(ribbonOut) + ',' + flag(thermalTransfer) +
           ",2,6,0,00000000,1,000\x03\r\n"
           "\x02"
           "1234,0\x03\r\n";
}

inline const QByteArray kReady = hostStatus(false, false, false);

} // namespace nettest
