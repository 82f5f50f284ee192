#include "framework/GridFooter.h"

#include "framework/DataGrid.h"
#include "framework/QueryTableModel.h"

#include <QHeaderView>
#include <QPainter>

namespace framework {

GridFooter::GridFooter(DataGrid& grid) : QWidget(&grid), m_grid(grid) {
    setObjectName(QStringLiteral("footer"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().color(QPalette::ButtonText));
    const QHeaderView* header = m_grid.header();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const QString text = m_grid.footerText(c);
        if (text.isEmpty())
            continue;
        const QRect cell(header->sectionViewportPosition(c) + 3, 1, header->sectionSize(c) - 6, height() - 1);
        p.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

} // namespace framework
