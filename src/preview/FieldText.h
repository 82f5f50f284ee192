#pragma once

// The text of a field: hexadecimal escapes (^FH) and the character set of
// the format (^CI).

#include <QByteArray>
#include <QString>

namespace preview {

// ^CI28 is UTF-8; ^CI0 and every single-byte set the preview knows is the
// engine's default code page, Windows-1252.
enum class Charset { Windows1252, Utf8 };

// Decodes field bytes; *invalid (when given) tells whether some bytes were
// not valid in the charset (they are then shown as U+FFFD).
QString decodeField(const QByteArray& bytes, Charset charset, bool* invalid = nullptr);

// Replaces every indicator followed by two hexadecimal digits by the byte they
// spell. An indicator without two digits stays as it is and sets *malformed.
QByteArray unescapeHex(const QByteArray& data, char indicator, bool* malformed = nullptr);

} // namespace preview
