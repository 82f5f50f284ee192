#include "labels/PortWriter.h"

#include "labels/FileWriter.h"
#include "labels/PrinterSystem.h"
#include "labels/TextDeviceWriter.h"
#include "session/ModuleSettings.h"

#include <mutex>

namespace labels {

namespace {
std::mutex g_factoryMutex;
PortWriterFactory g_factory;
} // namespace

PortTarget portTarget(const QString& port, bool textDevice, const QByteArray& charset) {
    PortTarget target;
    if (textDevice) {
        target.kind = PortTarget::Kind::TextDevice;
        target.printer = printerSystem().currentPrinter();
    } else if (!port.trimmed().isEmpty()) {
        target.path = session::ModuleSettings::portDevice(port);
    }
    target.charset = charset;
    target.writeTimeoutMs = session::ModuleSettings::portWriteTimeoutMs();
    return target;
}

std::unique_ptr<PortWriter> makeRealPortWriter(const PortTarget& target) {
    if (target.kind == PortTarget::Kind::TextDevice)
        return std::make_unique<TextDeviceWriter>(target.printer);
    return std::make_unique<FileWriter>(target.path, target.charset, target.writeTimeoutMs);
}

std::unique_ptr<PortWriter> makePortWriter(const PortTarget& target) {
    PortWriterFactory factory;
    {
        std::lock_guard lock(g_factoryMutex);
        factory = g_factory;
    }
    return factory ? factory(target) : makeRealPortWriter(target);
}

void setPortWriterFactory(PortWriterFactory factory) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(factory);
}

} // namespace labels
