/*
 * Paints the elements of a laid-out label one after another onto a 32-bit image, then reduces that
 * image to one bit per dot. An ordinary element goes straight onto the label; a reversed one is
 * drawn on a layer whose dots flip the label's, so its result depends on what earlier elements
 * left there and the layout's order must be kept. Both ways end in the same dispatch on the
 * element's shape, and differ in the ink, warning list and base transform passed in the
 * PaintContext.
 */
#include "preview/LabelCanvas.h"

#include "preview/FieldPainters.h"

#include <QPainter>

namespace preview {

namespace {

// The final else takes whatever alternative the tests before it leave, so a shape type added to
// the variant needs its own branch or it would be handed to paintCircle.
QRectF paintElement(const PaintContext& ctx) {
    return std::visit(
        [&](const auto& shape) -> QRectF {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, TextField>)
                return paintText(ctx, shape);
            else if constexpr (std::is_same_v<T, BarcodeField>)
                return paintBarcode(ctx, shape);
            else if constexpr (std::is_same_v<T, BoxField>)
                return paintBox(ctx, shape);
            else
                return paintCircle(ctx, shape);
        },
        ctx.element.shape);
}

QColor inkOf(const Element& e) {
    if (const auto* box = std::get_if<BoxField>(&e.shape); box && box->white)
        return Qt::white;
    if (const auto* circle = std::get_if<CircleField>(&e.shape); circle && circle->white)
        return Qt::white;
    return Qt::black;
}

void preparePainter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// ^FR: the field is drawn white on a layer of its own, which then inverts
// whatever lies under it. A first pass on a scratch picture finds the
// field's extent, so that the layer covers that much of the label only.
QRectF paintReversed(QImage& image, const Element& e, int dpi, QList<Warning>& warnings) {
    QRectF area;
    {
        // One pixel is enough: the extent is the rectangle the paint function returns, not
        // something read from pixels.
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&scratch);
        area = paintElement(PaintContext{p, Qt::white, dpi, warnings, e, QTransform()});
    }
    // Rounds outward to whole dots (10.4 to 20.2 becomes 10 to 21), then cuts to the image, which
    // keeps the scan line access below within its memory.
    const QRect bounds = area.toAlignedRect().intersected(image.rect());
    if (bounds.isEmpty())
        return area;
    QList<Warning> repeated; // the first pass reported them
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        preparePainter(p);
        // Moves the label's dot at bounds' top left to the layer's (0, 0): with bounds.left() at
        // 40, dot 45 lands in column 5.
        paintElement(PaintContext{p, Qt::white, dpi, repeated, e,
                                  QTransform::fromTranslate(-bounds.left(), -bounds.top())});
    }
    // The XOR flips the three colour bytes and keeps alpha, so 0xFFFFFFFF becomes 0xFF000000 and
    // back. It needs 32-bit pixels in both images.
    for (int y = 0; y < layer.height(); ++y) {
        const auto* ink = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* paper = reinterpret_cast<QRgb*>(image.scanLine(bounds.top() + y)) + bounds.left();
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(ink[x]) >= 128)
                paper[x] ^= 0x00FFFFFF;
    }
    return area;
}

} // namespace

QImage toPrinterDots(const QImage& drawn) {
    QImage dots = drawn.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    dots.setDotsPerMeterX(drawn.dotsPerMeterX());
    dots.setDotsPerMeterY(drawn.dotsPerMeterY());
    return dots;
}

LabelPicture paintLabel(const LabelLayout& layout, int dpi) {
    LabelPicture picture;
    picture.copies = layout.copies;
    picture.warnings = layout.warnings;
    picture.image = QImage(layout.width, layout.length, QImage::Format_RGB32);
    picture.image.setDotsPerMeterX(qRound(dpi / 0.0254));
    picture.image.setDotsPerMeterY(qRound(dpi / 0.0254));
    picture.image.fill(Qt::white);
    const QRectF label(0, 0, layout.width, layout.length);
    for (const Element& e : layout.elements) {
        QRectF area;
        if (e.reverse) {
            area = paintReversed(picture.image, e, dpi, picture.warnings);
        } else {
            // This painter ends with the branch, so none is active on the image when a later
            // reversed element writes to its scan lines.
            QPainter p(&picture.image);
            preparePainter(p);
            area = paintElement(PaintContext{p, inkOf(e), dpi, picture.warnings, e, QTransform()});
        }
        picture.areas << area;
        // A field may end on the label's last dot (a half-dot of slack).
        if (!area.isEmpty() && !label.adjusted(-0.5, -0.5, 0.5, 0.5).contains(area))
            picture.warnings << warning(WarningKind::OutsideLabel, e.command, e.offset,
                                        PreviewText::tr("%1 (byte %2) passa da borda da etiqueta; a parte de "
                                                        "fora não é impressa.")
                                            .arg(e.command)
                                            .arg(e.offset));
    }
    // Comes last, as the reversal above works on 32-bit pixels.
    picture.image = toPrinterDots(picture.image);
    return picture;
}

} // namespace preview
