#include "preview/FieldPainters.h"

#include <QPainterPath>

#include <algorithm>

namespace preview {

namespace {

QRectF fillRing(const PaintContext& ctx, const QPainterPath& ring, const QSizeF& size) {
    const QTransform t = placementTransform(ctx.element.at, size, QPointF(0, size.height()));
    ctx.painter.save();
    ctx.painter.setWorldTransform(t * ctx.base);
    ctx.painter.fillPath(ring, ctx.ink);
    ctx.painter.restore();
    return t.mapRect(QRectF(QPointF(0, 0), size));
}

} // namespace

// A box's border is drawn inside it; a border as thick as half the box
// fills it. Rounding 1 to 8 rounds the corners by eighths of half the
// shorter side.
QRectF paintBox(const PaintContext& ctx, const BoxField& box) {
    const QRectF outer(0, 0, box.width, box.height);
    const double radius = box.rounding * std::min(box.width, box.height) / 16.0;
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(outer, radius, radius);
    const QRectF inner = outer.adjusted(box.thickness, box.thickness, -box.thickness, -box.thickness);
    if (inner.width() > 0 && inner.height() > 0) {
        const double innerRadius = std::max(0.0, radius - box.thickness);
        ring.addRoundedRect(inner, innerRadius, innerRadius);
    }
    return fillRing(ctx, ring, outer.size());
}

QRectF paintCircle(const PaintContext& ctx, const CircleField& circle) {
    const QRectF outer(0, 0, circle.diameter, circle.diameter);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(outer);
    const QRectF inner =
        outer.adjusted(circle.thickness, circle.thickness, -circle.thickness, -circle.thickness);
    if (inner.width() > 0)
        ring.addEllipse(inner);
    return fillRing(ctx, ring, outer.size());
}

} // namespace preview
