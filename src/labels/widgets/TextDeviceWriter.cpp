#include "labels/widgets/TextDeviceWriter.h"

#include "labels/GuiThread.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

namespace labels {

TextDeviceWriter::TextDeviceWriter(const QString& printerName) : m_printerName(printerName) {}

// The printer lives on the GUI thread from its creation to its end, as the
// platform's print support and fonts like best; the job waits meanwhile.
TextDeviceWriter::~TextDeviceWriter() {
    try {
        runOnGuiThread([this] {
            if (m_painter && m_painter->isActive())
                m_painter->end();
            m_painter.reset();
            m_printer.reset();
        });
    } catch (...) {
    }
}

bool TextDeviceWriter::open() {
    bool opened = false;
    runOnGuiThread([this, &opened] { opened = begin(); });
    return opened;
}

bool TextDeviceWriter::write(const QString& text) {
    bool written = false;
    runOnGuiThread([this, &text, &written] { written = drawLines(text); });
    return written;
}

bool TextDeviceWriter::close() {
    bool closed = false;
    runOnGuiThread([this, &closed] { closed = m_painter && m_painter->isActive() && m_painter->end(); });
    return closed;
}

bool TextDeviceWriter::begin() {
    m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setPrinterName(m_printerName);
    m_printer->setDocName(QStringLiteral("Etiqueta"));
    if (!m_printer->isValid() || m_printer->printerName() != m_printerName)
        return false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get()))
        return false;
    m_painter->setFont(QFont(QStringLiteral("Courier New"), 10));
    m_y = 0;
    return true;
}

bool TextDeviceWriter::drawLines(const QString& text) {
    if (!m_painter || !m_painter->isActive())
        return false;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // The line break that ends the text starts no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QFontMetricsF metrics(m_painter->font(), m_printer.get());
    const qreal pageHeight = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height();
    for (const QString& line : std::as_const(lines)) {
        if (m_y + metrics.height() > pageHeight && m_y > 0) {
            if (!m_printer->newPage())
                return false;
            m_y = 0;
        }
        m_painter->drawText(QPointF(0, m_y + metrics.ascent()), line);
        m_y += metrics.lineSpacing();
    }
    return true;
}

void installTextDeviceWriter() {
    setTextDeviceWriterFactory(
        [](const QString& printer) { return std::make_unique<TextDeviceWriter>(printer); });
}

} // namespace labels
