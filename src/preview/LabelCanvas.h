#pragma once

// Paints a label read from a format onto a picture of its size, one pixel
// per dot, black on white, without smoothing: what a thermal printer prints.

#include "preview/PreviewTypes.h"
#include "preview/ZplElements.h"

namespace preview {

LabelPicture paintLabel(const LabelLayout& layout, int dpi);

// A picture drawn in black and white, kept as one bit per dot.
QImage toPrinterDots(const QImage& drawn);

} // namespace preview
