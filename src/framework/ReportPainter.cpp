#include "framework/ReportPainter.h"

#include "data/Query.h"
#include "framework/FieldText.h"

#include <QFontMetricsF>
#include <QPainter>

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
        return m_issued.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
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

void ReportPainter::paint(const ReportBand& band, int top, const data::Query* dataset, int row) {
    if (!band.enabled)
        return;
    m_painter.save();
    if (band.background.isValid())
        m_painter.fillRect(rect(0, top, m_bandWidth, band.height), band.background);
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
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(e.fontSize);
        font.setBold(e.bold);
        m_painter.setFont(font);
        const QString text = textOf(e, dataset, row);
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
