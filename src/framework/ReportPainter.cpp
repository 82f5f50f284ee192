#include "framework/ReportPainter.h"

#include "data/Query.h"
#include "framework/FieldText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace framework {

ReportPainter::ReportPainter(QPainter& painter, double unitsToDevice, int bandWidth, QDateTime issued)
    : m_painter(painter), m_scale(unitsToDevice), m_bandWidth(bandWidth), m_issued(std::move(issued)) {}

QRectF ReportPainter::rect(double left, double top, double width, double height) const {
    return QRectF(left * m_scale, top * m_scale, width * m_scale, height * m_scale);
}

QString ReportPainter::textOf(const ReportElement& e, const data::Query* dataset, int row) const {
    switch (e.kind) {
    case ReportElement::Kind::Label:
        return e.caption;
    case ReportElement::Kind::SysDate:
        return m_issued.toString(e.format.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : e.format);
    case ReportElement::Kind::PageNumber:
        return QString::number(m_page);
    case ReportElement::Kind::DataText: {
        if (!dataset || row < 0 || !dataset->isOpen())
            return {};
        const int f = dataset->fieldIndex(e.field);
        if (f < 0)
            return {};
        return fieldDisplayText(dataset->valueAt(row, f), dataset->field(f).kind);
    }
    case ReportElement::Kind::Image:
    case ReportElement::Kind::Line:
        break;
    }
    return {};
}

QFont ReportPainter::fontOf(const ReportElement& e) const {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(e.fontSize);
    font.setBold(e.bold);
    return font;
}

namespace {
constexpr int kBlockFlags = Qt::AlignTop | Qt::TextWordWrap;
}

// In report units; measured on the device, whose fonts the page will use.
double ReportPainter::blockHeight(const ReportElement& e, const QString& text) const {
    const QFontMetricsF metrics(fontOf(e), m_painter.device());
    const QRectF room(0, 0, e.width * m_scale, 1e9);
    return metrics.boundingRect(room, static_cast<int>(e.alignment) | kBlockFlags, text).height() / m_scale;
}

int ReportPainter::bandHeight(const ReportBand& band, const data::Query* dataset, int row, int limit) const {
    double height = band.height;
    for (const ReportElement& e : band.elements())
        if (e.enabled && e.wordWrap)
            height = std::max(height, e.top + blockHeight(e, textOf(e, dataset, row)) + 2);
    return std::min(static_cast<int>(std::ceil(height)), std::max(limit, band.height));
}

void ReportPainter::paint(const ReportBand& band, int top, const data::Query* dataset, int row, int height) {
    if (!band.enabled)
        return;
    m_painter.save();
    if (height < 0)
        height = band.height;
    if (band.background.isValid())
        m_painter.fillRect(rect(0, top, m_bandWidth, height), band.background);
    m_painter.setPen(QPen(Qt::black, m_scale));
    if (band.frameTop)
        m_painter.drawLine(rect(0, top, m_bandWidth, 0).topLeft(), rect(0, top, m_bandWidth, 0).topRight());
    for (const ReportElement& e : band.elements()) {
        if (!e.enabled)
            continue;
        if (e.kind == ReportElement::Kind::Line) {
            const double y = top + e.top + e.height / 2.0;
            m_painter.drawLine(rect(0, y, 0, 0).topLeft(), rect(m_bandWidth, y, 0, 0).topLeft());
            continue;
        }
        if (e.kind == ReportElement::Kind::Image) {
            if (!e.picture.isNull())
                m_painter.drawImage(rect(e.left, top + e.top, e.width, e.height), e.picture);
            continue;
        }
        const QFont font = fontOf(e);
        m_painter.setFont(font);
        const QString text = textOf(e, dataset, row);
        if (e.wordWrap) {
            // The block ends with its band: a text longer than a page is cut there.
            const QRectF block = rect(e.left, top + e.top, e.width, height - e.top);
            m_painter.save();
            m_painter.setClipRect(block);
            m_painter.drawText(block, static_cast<int>(e.alignment) | kBlockFlags, text);
            m_painter.restore();
            continue;
        }
        double width = e.width;
        if (e.autoSize)
            width = QFontMetricsF(font, m_painter.device()).horizontalAdvance(text) / m_scale + 2;
        const double left = e.alignToBandRight ? m_bandWidth - width : e.left;
        const QRectF r = rect(left, top + e.top, width, e.height);
        if (!e.transparent && band.background.isValid())
            m_painter.fillRect(r, band.background);
        m_painter.drawText(r, static_cast<int>(e.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }
    m_painter.restore();
}

} // namespace framework
