#pragma once

// The parameters of the bar code commands (^BC, ^BE, ^B3, ^B2, ^BQ, ^BX) and
// their field data, read into a bar code field.

#include "preview/ZplElements.h"
#include "preview/ZplInterpreter.h"

#include <optional>

namespace preview {

// bytes are the field's data after ^FH, text the same decoded by ^CI. Sets
// the field's orientation in at. None when nothing can be drawn.
std::optional<BarcodeField> readBarcodeField(const ZplCommand& cmd, const QByteArray& bytes,
                                             const QString& text, const PrinterState& state, Placement& at,
                                             QList<Warning>& warnings);

} // namespace preview
