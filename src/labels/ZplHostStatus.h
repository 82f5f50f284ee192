#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace labels {

// A ZPL printer's answer to its host status query (~HS): three strings, each
// framed by STX and ETX and followed by CR LF. Of its fields only those that
// keep a label from being printed are read.
struct ZplHostStatus {
    bool paperOut = false;  // string 1, field 2
    bool paused = false;    // string 1, field 3
    bool headOpen = false;  // string 2, field 3 (head up)
    bool ribbonOut = false; // string 2, field 4; only in thermal transfer mode (field 5)

    // What keeps the printer from printing, in the operator's words; empty
    // when it is ready.
    QStringList problems() const;
};

// The query, with the printer's default control prefix.
inline const QByteArray kZplHostStatusQuery = QByteArrayLiteral("~HS");

// True when answer holds the three strings (the last one's ETX received).
bool zplHostStatusComplete(const QByteArray& answer);

// The status in a complete answer; nothing when it is not a host status
// (fewer strings or fields, or a flag that is not a number).
std::optional<ZplHostStatus> parseZplHostStatus(const QByteArray& answer);

} // namespace labels
