#pragma once

// A fixed-field layout's output: plain text lines, drawn as a text printer
// prints them, in a fixed-pitch font at six lines to the inch.

#include "preview/PreviewTypes.h"

#include <QByteArray>

namespace preview {

// UTF-8 when the bytes are valid UTF-8, otherwise the engine's default code
// page (Windows-1252). Control characters are shown by their symbols.
LabelPicture drawTextLines(const QByteArray& bytes, int dpi);

} // namespace preview
