#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace data {
class Query;
}

namespace framework {

// One element of a report band. Positions and sizes are in the report's
// units: screen pixels at 96 per inch, so a grid column's width on screen is
// its width on paper.
struct ReportElement {
    enum class Kind { Label, DataText, SysDate, PageNumber, Image, Line };

    QString name;
    Kind kind = Kind::Label;
    int left = 0;
    int top = 0;
    int width = 65;
    int height = 17;
    QString caption; // Label
    QString field;   // DataText: a field of the report's dataset
    Qt::Alignment alignment = Qt::AlignLeft;
    bool alignToBandRight = false; // the right edge follows the band's
    bool bold = false;
    int fontSize = 10;    // points
    bool autoSize = true; // the width follows the text when printed
    // A text block: the text wraps within the width and the element grows
    // downwards with it, and its band with the element.
    bool wordWrap = false;
    QString format; // SysDate: Qt's date-time picture; empty: date and time
    bool transparent = false;
    bool enabled = true;
    QImage picture; // Image: stretched to the frame

    int right() const { return left + width; }

    // An element standing where it says, with the defaults otherwise.
    static ReportElement at(const QString& name, Kind kind, int left, int top, int width, int height) {
        ReportElement e;
        e.name = name;
        e.kind = kind;
        e.left = left;
        e.top = top;
        e.width = width;
        e.height = height;
        return e;
    }
};

// A horizontal strip of the page: the page header, the footer, the column
// header or the detail printed once per row.
class ReportBand {
public:
    ReportBand(QString bandName, int bandHeight, QColor bandBackground = {})
        : height(bandHeight), background(bandBackground), m_name(std::move(bandName)) {}

    const QString& name() const { return m_name; }
    int height;
    QColor background; // invalid: transparent
    bool frameTop = false;
    bool enabled = true;

    // Adds an element as the report generator does: 10 units to the right of
    // the right-most element already there, at 1 when the band is empty.
    ReportElement& add(ReportElement element);
    // Adds an element where it says it stands (the fixed parts of a page).
    ReportElement& place(ReportElement element);
    void remove(const QString& name);
    ReportElement* find(const QString& name);
    const QList<ReportElement>& elements() const { return m_elements; }
    QList<ReportElement>& elements() { return m_elements; }

private:
    QString m_name;
    QList<ReportElement> m_elements;
};

} // namespace framework
