#pragma once

// Helpers of the preview tests: rendering, reading the picture back (bar
// codes through ZXing, ink through its pixels).

#include "preview/LabelPreview.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace previewtest {

// The bar codes found in the picture: format name ("Code128", "EAN-13",
// "Code39", "ITF", "QRCode", "DataMatrix") and text.
struct Decoded {
    std::string format;
    std::string text;
};
std::vector<Decoded> decodeAll(const QImage& image, bool code39CheckDigit = false,
                               bool itfCheckDigit = false);
std::vector<std::string> texts(const std::vector<Decoded>& found);

// The smallest rectangle holding every black pixel inside area (the whole
// picture when empty); a null rectangle when there is none.
QRect inkBounds(const QImage& image, const QRect& area = {});
bool isBlack(const QImage& image, int x, int y);
// Rows of area with ink, counted as runs of consecutive rows.
int inkRuns(const QImage& image, const QRect& area);

// The one label of a ZPL text, which must give exactly one picture.
preview::LabelPicture single(const QByteArray& zpl, int dpi = 203);
// The warnings of every kind of the preview, as "KIND command" strings.
std::vector<std::string> warningKeys(const preview::Preview& p);
std::vector<std::string> warningKeys(const QList<preview::Warning>& warnings);

} // namespace previewtest
