#pragma once

#include "labels/NetworkAddress.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace labels {

// Something a label is written to: a device or file, the text printing
// device, or a printer on the network. One open, one write and one close per
// label.
class PortWriter {
public:
    virtual ~PortWriter() = default;
    // Starts writing: creates or truncates a file, starts a document,
    // connects.
    virtual bool open() = 0;
    virtual bool write(const QString& text) = 0;
    virtual bool close() = 0;
    // Why the last step failed, in the operator's words, where the port can
    // tell more than the engine's message does; empty otherwise.
    virtual QString failureDetail() const { return {}; }
};

// The engine's message for a failed step of writer, followed on a line of its
// own by the writer's detail when it has one.
QString withFailureDetail(const QString& message, const PortWriter& writer);

// The bounds of a network printer's connection (the settings' [network]).
struct NetworkOptions {
    int connectTimeoutMs = 5000; // finding the address and connecting
    int writeTimeoutMs = 30000;  // the printer taking no data
    bool statusQuery = true;     // asking a ZPL printer's status before a label
    int statusTimeoutMs = 3000;  // its answer
    int closeWaitMs = 2000;      // the printer ending the connection after a label
    int labelTimeoutMs = 120000; // the whole label, from connecting to its end
};

struct PortTarget {
    enum class Kind { File, TextDevice, Network, Refused };
    Kind kind = Kind::File;
    QString path;               // File: the device or file to open
    QString printer;            // TextDevice: the printer to print on
    NetworkAddress address;     // Network: the printer's host and port
    NetworkOptions network;     // Network: its bounds
    QByteArray charset;         // File, Network: the encoding of the bytes written ("UTF-8" or a code page)
    int writeTimeoutMs = 30000; // File: how long the port may take no data before the write fails
    QString refusal;            // Refused: why the port is never opened, in the operator's words
};

// Where a port name is written to: the text printing device on the current
// printer when textDevice; else the device of the module's port map, which
// is a network printer when it is written HOST:PORT (see networkAddress: a
// name of the map or a path never is one, though the map may name one), is
// refused when it is an IPv6 address and a port without the brackets, or is
// a device or file (nothing for a blank name). In charset, with the write
// timeout and network bounds of the settings. Raises PrinterError for the
// text device when there is no printer.
PortTarget portTarget(const QString& port, bool textDevice, const QByteArray& charset);

// Makes the writer for a target: the real one unless a test installed a factory.
std::unique_ptr<PortWriter> makePortWriter(const PortTarget& target);
// The real writer, for factories that wrap it.
std::unique_ptr<PortWriter> makeRealPortWriter(const PortTarget& target);

using PortWriterFactory = std::function<std::unique_ptr<PortWriter>(const PortTarget&)>;
// Tests only: replaces the writers (an empty factory restores the real ones).
// Some failures cannot be produced with real parts, a close that fails for one.
void setPortWriterFactory(PortWriterFactory factory);

// The text printing device draws through Qt's print support, which brings
// widgets with it: a program with windows installs the writer
// (labels/widgets/TextDeviceWriter.h). Without one the device is refused.
using TextDeviceWriterFactory = std::function<std::unique_ptr<PortWriter>(const QString& printer)>;
void setTextDeviceWriterFactory(TextDeviceWriterFactory factory);

} // namespace labels
