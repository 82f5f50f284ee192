#pragma once

// Reads bar codes of one symbology back from a part of a label's picture.

#include "preview/ZplElements.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>

namespace preflight {

// The data of each symbol of that symbology read inside area of the picture
// (one bit per dot), with a white quiet zone around it as a label's margin
// gives a scanner. Empty when none can be read.
QList<QByteArray> readBarcodes(const QImage& dots, const QRect& area, preview::Symbology symbology,
                               bool rotated);

} // namespace preflight
