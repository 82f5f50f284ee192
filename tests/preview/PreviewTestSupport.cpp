/*
 * Turns rendered labels into values a test can compare: ink rectangles, counts of inked rows,
 * decoded bar codes and warning strings. Everything read from a picture goes through isBlack, so
 * one threshold decides what ink is. inkBounds builds on it, and inkRuns and decodeAll build on
 * inkBounds. The functions keep no state between calls.
 */
#include "PreviewTestSupport.h"

// Must come before the ZXing header: it makes Result::text() return a UTF-8 std::string, which
// Decoded stores, rather than a wide string.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

namespace previewtest {

bool isBlack(const QImage& image, int x, int y) {
    // The point must lie inside the image, as QImage::pixel gives no usable colour outside it.
    return qGray(image.pixel(x, y)) < 128;
}

std::vector<Decoded> decodeAll(const QImage& image, bool code39CheckDigit, bool itfCheckDigit) {
    // Only the part with ink, in a quiet zone as the label's margin gives a
    // scanner: the reader looks for some symbols from the picture's middle.
    const QRect ink = inkBounds(image);
    if (ink.isNull())
        return {};
    // Leaves 40 white pixels on each side of the ink.
    QImage gray(ink.width() + 80, ink.height() + 80, QImage::Format_Grayscale8);
    gray.fill(255);
    for (int y = 0; y < ink.height(); ++y) {
        uchar* row = gray.scanLine(y + 40) + 40;
        for (int x = 0; x < ink.width(); ++x)
            row[x] = isBlack(image, ink.left() + x, ink.top() + y) ? 0 : 255;
    }
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryDownscale(false); // a narrow bar of one or two dots would vanish
    hints.setValidateCode39CheckSum(code39CheckDigit);
    hints.setValidateITFCheckSum(itfCheckDigit);
    // The view only points into gray, which must outlive the reading. The row stride is passed
    // because QImage pads its rows to multiples of four bytes.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    std::vector<Decoded> found;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
        if (r.isValid())
            found.push_back({ZXing::ToString(r.format()), r.text()});
    return found;
}

std::vector<std::string> texts(const std::vector<Decoded>& found) {
    std::vector<std::string> out;
    for (const Decoded& d : found)
        out.push_back(d.text);
    return out;
}

QRect inkBounds(const QImage& image, const QRect& area) {
    // Clipping to the picture keeps isBlack in range; an area wholly outside leaves nothing to
    // scan and gives a null rectangle.
    const QRect r = (area.isNull() ? image.rect() : area).intersected(image.rect());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isBlack(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right stays -1 when no pixel was black. Both corners are inclusive, so ink from x 100 to 149
    // is 50 wide.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

int inkRuns(const QImage& image, const QRect& area) {
    int runs = 0;
    bool previous = false;
    // A run counts at its first inked row: ink in rows 2, 3 and 5 makes two. A null area gives 0
    // here, not the whole picture as in inkBounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const bool ink = !inkBounds(image, QRect(area.left(), y, area.width(), 1)).isNull();
        if (ink && !previous)
            ++runs;
        previous = ink;
    }
    return runs;
}

preview::LabelPicture single(const QByteArray& zpl, int dpi) {
    const preview::Preview p = preview::renderLabel(zpl, dpi);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; with no
    // picture the caller gets an empty one.
    EXPECT_EQ(p.labels.size(), 1) << zpl.constData();
    return p.labels.isEmpty() ? preview::LabelPicture{} : p.labels.first();
}

std::vector<std::string> warningKeys(const QList<preview::Warning>& warnings) {
    // Indexed by the numeric value of the warning's kind, so the names must keep the order of that
    // enumeration and grow with it.
    static const char* const kNames[] = {"UnknownCommand", "Unsupported",  "Malformed",     "Clamped",
                                         "OutsideLabel",   "Unterminated", "OutsideFormat", "NothingToDraw"};
    std::vector<std::string> keys;
    for (const preview::Warning& w : warnings)
        keys.push_back(std::string(kNames[static_cast<int>(w.kind)]) +
                       (w.command.isEmpty() ? "" : " " + w.command.toStdString()));
    return keys;
}

std::vector<std::string> warningKeys(const preview::Preview& p) {
    QList<preview::Warning> all = p.warnings;
    for (const preview::LabelPicture& l : p.labels)
        all += l.warnings;
    return warningKeys(all);
}

} // namespace previewtest
