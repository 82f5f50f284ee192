#pragma once

// Before a label is sent: its bytes drawn as the printer would print them, and
// each bar code read back from the picture and compared with the data its
// field carries. Needs a QGuiApplication (the preview draws with fonts).

#include "preview/ZplElements.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <optional>

namespace preflight {

enum class Cause {
    Unreadable, // no symbol of its kind could be read where it was drawn
    OtherData,  // read, but as other data than its field carries
    PastWidth,  // reaches past the label's width (^PW) on a side
    PastLength, // reaches past the label's length (^LL) above or below
};

// The first bar code that would not scan.
struct Refusal {
    qsizetype label = 0; // 0-based format of the bytes
    QString command;     // the bar code command, "^BC"
    preview::Symbology symbology = preview::Symbology::Code128;
    QPoint origin; // the field's origin on the label, dots
    Cause cause = Cause::Unreadable;
    QString expected; // OtherData: what the field carries
    QString read;     // OtherData: what was read
    int limit = 0;    // PastWidth, PastLength: the label's width or length, dots
};

// None when every bar code of every format would scan; a fixed-field
// layout's text has none. Raises std::invalid_argument for a resolution the
// preview does not draw, std::logic_error without a QGuiApplication.
std::optional<Refusal> check(const QByteArray& bytes, int dpi);

// The symbology's usual name ("Code 128", "QR Code").
QString symbologyName(preview::Symbology symbology);

} // namespace preflight
