#pragma once

#include "labels/PrinterSystem.h"

namespace labels {

// The printers of a CUPS server through libcups: destinations in CUPS order,
// the default destination as the first current printer, raw and file jobs.
// Every call opens its own connection to the server and closes it again.
class CupsPrinterSystem : public PrinterSystem {
public:
    // server: a host name or a socket path; empty = libcups' own choice
    // (CUPS_SERVER, client.conf, the local scheduler), looked up per call.
    explicit CupsPrinterSystem(const QString& server = {}) : m_server(server) {}

    std::unique_ptr<SpoolSession> openPrinter(const QString& name, int* error) override;

protected:
    QStringList listPrinters() override;
    QString defaultPrinter() override;

private:
    QString m_server;
};

} // namespace labels
