#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace labels {

// Something a label is written to: a device or file, or the text printing
// device. One open, one write and one close per label.
class PortWriter {
public:
    virtual ~PortWriter() = default;
    // Starts writing: creates or truncates a file, starts a document.
    virtual bool open() = 0;
    virtual bool write(const QString& text) = 0;
    virtual bool close() = 0;
};

struct PortTarget {
    enum class Kind { File, TextDevice };
    Kind kind = Kind::File;
    QString path;               // File: the device or file to open
    QString printer;            // TextDevice: the printer to print on
    QByteArray charset;         // File: the encoding of the bytes written ("UTF-8" or a code page)
    int writeTimeoutMs = 30000; // File: how long the port may take no data before the write fails
};

// Where a port name is written to: the text printing device on the current
// printer when textDevice, else the device or file of the module's port map
// (nothing for a blank name), in charset, with the port write timeout of the
// settings. Raises PrinterError for the text device when there is no printer.
PortTarget portTarget(const QString& port, bool textDevice, const QByteArray& charset);

// Makes the writer for a target: the real one unless a test installed a factory.
std::unique_ptr<PortWriter> makePortWriter(const PortTarget& target);
// The real writer, for factories that wrap it.
std::unique_ptr<PortWriter> makeRealPortWriter(const PortTarget& target);

using PortWriterFactory = std::function<std::unique_ptr<PortWriter>(const PortTarget&)>;
// Tests only: replaces the writers (an empty factory restores the real ones).
// Some failures cannot be produced with real parts, a close that fails for one.
void setPortWriterFactory(PortWriterFactory factory);

} // namespace labels
