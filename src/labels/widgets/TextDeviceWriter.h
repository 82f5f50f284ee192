#pragma once

#include "labels/PortWriter.h"

#include <memory>

class QPainter;
class QPrinter;

namespace labels {

// The text printing device: a document on a printer, one drawn line of text
// per written line. Opening starts the document, closing ends it. The
// drawing runs on the GUI thread.
class TextDeviceWriter : public PortWriter {
public:
    explicit TextDeviceWriter(const QString& printerName);
    ~TextDeviceWriter() override;

    bool open() override;
    bool write(const QString& text) override;
    bool close() override;

private:
    bool begin();
    bool drawLines(const QString& text);

    QString m_printerName;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    qreal m_y = 0;
};

// Makes this the writer of the text printing device (setTextDeviceWriterFactory).
void installTextDeviceWriter();

} // namespace labels
