#pragma once

// Painting one field of a label. Each painter draws in ink, in label
// coordinates mapped through base, leaves the painter as it found it, and
// returns the rectangle of the label the field takes.

#include "preview/ZplElements.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace preview {

struct PaintContext {
    QPainter& painter;
    QColor ink;
    int dpi;
    QList<Warning>& warnings;
    const Element& element;
    QTransform base; // label coordinates to the painter's device
};

QRectF paintText(const PaintContext& ctx, const TextField& field);
QRectF paintBarcode(const PaintContext& ctx, const BarcodeField& field);
QRectF paintBox(const PaintContext& ctx, const BoxField& box);
QRectF paintCircle(const PaintContext& ctx, const CircleField& circle);

// A printer font as drawn here: a Qt font at a pixel size, stretched by
// xScale, whose character cell is height dots tall with its baseline at
// baseline dots from the top.
struct ZplFont {
    QFont font;
    double xScale = 1;
    double height = 0;
    double baseline = 0;
};

// The scalable font 0 is drawn with DejaVu Sans Condensed Bold; the bitmap
// fonts A to H with DejaVu Sans Mono Bold in their cell sizes, magnified.
ZplFont resolveZplFont(const FontSpec& spec);

// The width of a text in the font, in dots.
double textAdvance(const ZplFont& f, const QString& text);

struct BlockLine {
    QString text;
    double indent = 0; // dots from the block's left edge
};

// The lines of a field block (^FB): "\&" starts a new line; words wrap at
// the block's width; a word wider than the block is cut with a hyphen at its
// edge; the second and later lines are indented by the hanging indent.
QList<BlockLine> blockLines(const ZplFont& f, const QString& text, const FieldBlock& block);

} // namespace preview
