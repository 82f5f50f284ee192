#pragma once

#include "data/Variant.h"

#include <QByteArray>
#include <QString>

namespace session {

// The name under which the work station's row is stored in the scale
// parameter table: the remote desktop client's name from "ClientName" when it
// is a plausible one, else the computer's own name; in upper case.
QString StationName();

// Text from hexadecimal digits holding UTF-16LE code units. Decoding stops at
// the first pair that is not two hex digits (the rest reads as zero bytes);
// an odd trailing digit and an odd last byte are ignored. Never throws.
QString HexToUnicodeText(const QByteArray& hex);

// ifTrue when condition converts to true, else ifFalse.
data::Variant ChooseValue(const data::Variant& condition, const data::Variant& ifTrue,
                          const data::Variant& ifFalse);

} // namespace session
