#include "preflight/BarcodeReader.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace preflight {

namespace {

// What a scanner needs around a symbol; the label's own margin may be less.
constexpr int kQuietZone = 40;

ZXing::BarcodeFormat formatOf(preview::Symbology s) {
    switch (s) {
    case preview::Symbology::Code128:
        return ZXing::BarcodeFormat::Code128;
    case preview::Symbology::Ean13:
        return ZXing::BarcodeFormat::EAN13;
    case preview::Symbology::Code39:
        return ZXing::BarcodeFormat::Code39;
    case preview::Symbology::Interleaved2of5:
        return ZXing::BarcodeFormat::ITF;
    case preview::Symbology::QrCode:
        return ZXing::BarcodeFormat::QRCode;
    case preview::Symbology::DataMatrix:
        return ZXing::BarcodeFormat::DataMatrix;
    }
    return ZXing::BarcodeFormat::None;
}

bool isMatrix(preview::Symbology s) {
    return s == preview::Symbology::QrCode || s == preview::Symbology::DataMatrix;
}

// The area in shades of grey on white paper.
QImage onPaper(const QImage& dots, const QRect& area) {
    QImage paper(area.width() + 2 * kQuietZone, area.height() + 2 * kQuietZone, QImage::Format_Grayscale8);
    paper.fill(255);
    const QImage grey = dots.copy(area).convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), paper.scanLine(y + kQuietZone) + kQuietZone);
    return paper;
}

} // namespace

QList<QByteArray> readBarcodes(const QImage& dots, const QRect& area, preview::Symbology symbology,
                               bool rotated) {
    const QRect inside = area.intersected(dots.rect());
    if (inside.isEmpty())
        return {};
    const QImage paper = onPaper(dots, inside);
    ZXing::DecodeHints hints;
    hints.setFormats(formatOf(symbology));
    hints.setTryHarder(true);
    hints.setTryRotate(rotated);
    hints.setTryDownscale(false);                   // a narrow bar of one or two dots would vanish
    hints.setBinarizer(ZXing::Binarizer::BoolCast); // the dots are black or white already
    const ZXing::ImageView view(paper.constBits(), paper.width(), paper.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(paper.bytesPerLine()));
    QList<QByteArray> found;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints)) {
        if (!r.isValid())
            continue;
        // Matrix symbols carry bytes; linear ones text in their own
        // character set, which the reader gives as UTF-8 as the field has it.
        if (isMatrix(symbology))
            found << QByteArray(reinterpret_cast<const char*>(r.bytes().data()),
                                static_cast<qsizetype>(r.bytes().size()));
        else
            found << QByteArray::fromStdString(r.text());
    }
    return found;
}

} // namespace preflight
