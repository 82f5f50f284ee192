#pragma once

// The label preview: the exact bytes a label job would send, drawn as the
// printer would print them, without a printer. ZPL formats give one picture
// each; a fixed-field layout's text gives one picture of its lines. Fonts need
// a QGuiApplication (the offscreen platform will do).

#include "preview/PreviewTypes.h"

#include <QByteArray>

namespace preview {

// The printer resolutions the templates are written for: 203, 300, 600 dpi.
bool isSupportedDpi(int dpi);

// Raises std::invalid_argument for a resolution that is not supported.
// Never fails on the bytes: what cannot be drawn is listed in the warnings.
Preview renderLabel(const QByteArray& bytes, int dpi);

// ZPL when the bytes hold a format start (^XA) or begin with a command.
bool looksLikeZpl(const QByteArray& bytes);

} // namespace preview
