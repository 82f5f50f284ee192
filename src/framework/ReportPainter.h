#pragma once

#include "framework/ReportBand.h"

#include <QDateTime>

class QPainter;

namespace framework {

// Paints bands with a painter on a device of any resolution: positions are in
// report units (96 per inch) and become device pixels through one scale.
class ReportPainter {
public:
    ReportPainter(QPainter& painter, double unitsToDevice, int bandWidth, QDateTime issued);

    void setPageNumber(int page) { m_page = page; }
    // Paints a band with its top at `top` (report units from the printable
    // area's top); `row` is the dataset row for data texts, `height` what
    // bandHeight gave for it (the band's own height when negative).
    void paint(const ReportBand& band, int top, const data::Query* dataset = nullptr, int row = -1,
               int height = -1);
    // The height a band takes for a row: its own, or more when a text block
    // needs more, but never more than `limit` (the room of an empty page).
    int bandHeight(const ReportBand& band, const data::Query* dataset, int row, int limit) const;

private:
    QRectF rect(double left, double top, double width, double height) const;
    QFont fontOf(const ReportElement& e) const;
    double blockHeight(const ReportElement& e, const QString& text) const;
    QString textOf(const ReportElement& e, const data::Query* dataset, int row) const;

    QPainter& m_painter;
    double m_scale;
    int m_bandWidth;
    QDateTime m_issued;
    int m_page = 1;
};

} // namespace framework
