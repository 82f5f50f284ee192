/*
 * Turns a port name into a PortTarget and the target into the writer a label goes through.
 * portTarget settles the kind once, from the port map and the shape of the mapped name;
 * makePortWriter then asks the installed factory or, without one, makeRealPortWriter, which picks
 * the class by that kind. Both installable factories share one mutex and are copied out under it
 * before they are called.
 */
#include "labels/PortWriter.h"

#include "labels/FileWriter.h"
#include "labels/Mensagens.h"
#include "labels/NetworkPortWriter.h"
#include "labels/PrinterSystem.h"
#include "session/ModuleSettings.h"

#include <mutex>

namespace labels {

namespace {
std::mutex g_factoryMutex;
PortWriterFactory g_factory;
// Made on first use: a program may install its writer while its statics are
// still being initialised.
TextDeviceWriterFactory& textDeviceFactory() {
    static TextDeviceWriterFactory factory;
    return factory;
}

// A copy taken under the lock, so that a writer is made without holding it.
template <class Factory> Factory copyOf(const Factory& factory) {
    // The mutex is not recursive. A factory that wraps the real writer calls makeRealPortWriter,
    // which comes back here for the text device, so holding the lock while a factory runs would
    // deadlock.
    std::lock_guard lock(g_factoryMutex);
    return factory;
}

NetworkOptions networkOptions() {
    using session::ModuleSettings;
    NetworkOptions options;
    options.connectTimeoutMs = ModuleSettings::networkConnectTimeoutMs();
    options.writeTimeoutMs = ModuleSettings::networkWriteTimeoutMs();
    options.statusQuery = ModuleSettings::networkStatusQuery();
    options.statusTimeoutMs = ModuleSettings::networkStatusTimeoutMs();
    options.closeWaitMs = ModuleSettings::networkCloseWaitMs();
    options.labelTimeoutMs = ModuleSettings::networkLabelTimeoutMs();
    return options;
}

// A port that is never opened: its every step fails with the reason.
class RefusedWriter : public PortWriter {
public:
    explicit RefusedWriter(const QString& reason) : m_reason(reason) {}
    bool open() override { return false; }
    bool write(const QString&) override { return false; }
    // The failure was told at the open; there is nothing to close.
    bool close() override { return true; }
    QString failureDetail() const override { return m_reason; }

private:
    QString m_reason;
};
} // namespace

QString withFailureDetail(const QString& message, const PortWriter& writer) {
    const QString detail = writer.failureDetail();
    // A lone carriage return is the line break: "A" with detail "B" gives "A\rB".
    return detail.isEmpty() ? message : message + QLatin1Char('\r') + detail;
}

PortTarget portTarget(const QString& port, bool textDevice, const QByteArray& charset) {
    PortTarget target;
    if (textDevice) {
        target.kind = PortTarget::Kind::TextDevice;
        target.printer = printerSystem().currentPrinter();
    } else if (!port.trimmed().isEmpty()) {
        // The map is read before the address test, so a plain port name mapped to HOST:PORT
        // becomes a network target. A blank name skips this branch and stays Kind::File with an
        // empty path.
        target.path = session::ModuleSettings::portDevice(port);
        if (const auto address = networkAddress(target.path)) {
            target.kind = PortTarget::Kind::Network;
            target.address = *address;
            target.network = networkOptions();
        } else if (const auto unbracketed = unbracketedIpv6(target.path)) {
            target.kind = PortTarget::Kind::Refused;
            target.refusal = Mensagens::ipv6SemColchetes(unbracketed->text());
        }
    }
    target.charset = charset;
    target.writeTimeoutMs = session::ModuleSettings::portWriteTimeoutMs();
    return target;
}

std::unique_ptr<PortWriter> makeRealPortWriter(const PortTarget& target) {
    switch (target.kind) {
    case PortTarget::Kind::TextDevice: {
        const TextDeviceWriterFactory textDevice = copyOf(textDeviceFactory());
        // With no writer installed the reason is empty, so a failed open shows the engine's
        // message alone.
        return textDevice ? textDevice(target.printer) : std::make_unique<RefusedWriter>(QString());
    }
    case PortTarget::Kind::Network:
        return std::make_unique<NetworkPortWriter>(target.address, target.charset, target.network);
    case PortTarget::Kind::Refused:
        return std::make_unique<RefusedWriter>(target.refusal);
    case PortTarget::Kind::File:
        break;
    }
    // File leaves the switch by its break, so every path of the function returns a writer.
    return std::make_unique<FileWriter>(target.path, target.charset, target.writeTimeoutMs);
}

std::unique_ptr<PortWriter> makePortWriter(const PortTarget& target) {
    const PortWriterFactory factory = copyOf(g_factory);
    return factory ? factory(target) : makeRealPortWriter(target);
}

void setPortWriterFactory(PortWriterFactory factory) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

void setTextDeviceWriterFactory(TextDeviceWriterFactory factory) {
    std::lock_guard lock(g_factoryMutex);
    textDeviceFactory() = std::move(factory);
}

} // namespace labels
