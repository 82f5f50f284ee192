#pragma once

#include <QString>

namespace messages {

// The system's messages separate their lines with a carriage return (some
// with a line feed, or both); Qt's widgets break lines only at a line feed.
// Gives the text with each CR LF, lone CR and lone LF as one line feed.
inline QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace messages
