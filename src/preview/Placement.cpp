#include "preview/ZplElements.h"

namespace preview {

QTransform placementTransform(const Placement& at, const QSizeF& size, const QPointF& typesetPoint) {
    static const double kAngles[] = {0, 90, 180, 270};
    const double angle = kAngles[static_cast<int>(at.orientation)];
    QTransform t;
    if (at.typeset) {
        // The typesetting point stays where it is; the field turns around it.
        t.translate(at.origin.x(), at.origin.y());
        t.rotate(angle);
        t.translate(-typesetPoint.x(), -typesetPoint.y());
        return t;
    }
    // The turned field's top left corner sits at the origin.
    switch (at.orientation) {
    case Orientation::Normal:
        t.translate(at.origin.x(), at.origin.y());
        break;
    case Orientation::Rotated:
        t.translate(at.origin.x() + size.height(), at.origin.y());
        break;
    case Orientation::Inverted:
        t.translate(at.origin.x() + size.width(), at.origin.y() + size.height());
        break;
    case Orientation::Bottom:
        t.translate(at.origin.x(), at.origin.y() + size.width());
        break;
    }
    t.rotate(angle);
    return t;
}

} // namespace preview
