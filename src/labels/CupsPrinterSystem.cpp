#include "labels/CupsPrinterSystem.h"

#include "labels/LabelFiles.h"
#include "session/ModuleSettings.h"

#include <cups/cups.h>

namespace labels {

static_assert(kSpoolerUnavailable == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE);

namespace {

// IPP status codes stand for the last error code of the spooler. A failure
// that left no status behind still reports a non-zero code.
int failureCode(ipp_status_t fallback = IPP_STATUS_ERROR_INTERNAL) {
    const ipp_status_t status = cupsLastError();
    return status > IPP_STATUS_OK_EVENTS_COMPLETE ? static_cast<int>(status) : static_cast<int>(fallback);
}

// A blocking connection whose every wait is bounded: a print server that
// takes the connection and then never answers would otherwise hold the job
// (and the spooler's queue of jobs) for good.
class Connection {
public:
    explicit Connection(const QString& server) {
        const QByteArray host = server.isEmpty() ? QByteArray(cupsServer()) : server.toUtf8();
        const int timeoutMs = session::ModuleSettings::spoolerTimeoutMs();
        m_http = httpConnect2(host.constData(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs,
                              nullptr);
        if (m_http) // no callback: a request that waits longer fails
            httpSetTimeout(m_http, timeoutMs / 1000.0, nullptr, nullptr);
    }
    ~Connection() {
        if (m_http)
            httpClose(m_http);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    http_t* get() const { return m_http; }

private:
    http_t* m_http = nullptr;
};

class CupsSession : public SpoolSession {
public:
    CupsSession(std::unique_ptr<Connection> connection, const QString& server, const QString& printer)
        : m_connection(std::move(connection)), m_server(server), m_printer(printer.toUtf8()) {}

    // A job added and not scheduled is withdrawn. Its connection may be in
    // the middle of a document, so it is dropped first (which ends that
    // request unfinished) and the job is cancelled on a fresh one.
    ~CupsSession() override {
        if (m_jobId <= 0 || m_scheduled)
            return;
        m_connection.reset();
        Connection fresh(m_server);
        if (fresh.get())
            cupsCancelJob2(fresh.get(), m_printer.constData(), m_jobId, 1);
    }

    bool addJob(const QString& title) override {
        m_jobId = cupsCreateJob(http(), m_printer.constData(), title.toUtf8().constData(), 0, nullptr);
        return m_jobId > 0 || fail();
    }

    bool copyFile(const QString& path, const std::optional<FileIdentity>& expected) override {
        QByteArray bytes;
        if (readLabelFile(path, expected, bytes) != LabelFileRead::Ok)
            return fail(IPP_STATUS_ERROR_DOCUMENT_ACCESS);
        return begin(path.section(QLatin1Char('/'), -1)) && writeData(bytes);
    }

    bool scheduleJob() override { return finish(); }

    bool startDocument(const QString& documentName) override {
        return addJob(documentName) && begin(documentName);
    }

    bool writeData(const QByteArray& bytes) override {
        if (!m_documentOpen)
            return fail();
        return cupsWriteRequestData(http(), bytes.constData(), static_cast<size_t>(bytes.size())) ==
                   HTTP_STATUS_CONTINUE ||
               fail();
    }

    bool endDocument() override { return finish(); }

    int lastError() const override { return m_lastError; }

private:
    http_t* http() const { return m_connection->get(); }

    bool fail(ipp_status_t fallback = IPP_STATUS_ERROR_INTERNAL) {
        m_lastError = failureCode(fallback);
        return false;
    }

    bool begin(const QString& documentName) {
        if (m_jobId <= 0)
            return fail();
        if (cupsStartDocument(http(), m_printer.constData(), m_jobId, documentName.toUtf8().constData(),
                              CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
            return fail();
        m_documentOpen = true;
        return true;
    }

    bool finish() {
        if (!m_documentOpen)
            return fail();
        m_documentOpen = false;
        if (cupsFinishDocument(http(), m_printer.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
            return fail();
        m_scheduled = true;
        return true;
    }

    std::unique_ptr<Connection> m_connection;
    QString m_server;
    QByteArray m_printer;
    int m_jobId = 0;
    bool m_documentOpen = false;
    bool m_scheduled = false;
    int m_lastError = 0;
};

} // namespace

QStringList CupsPrinterSystem::listPrinters() {
    Connection connection(m_server);
    QStringList names;
    if (!connection.get())
        return names;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.get(), &dests);
    for (int i = 0; i < count; ++i) {
        // Instances are lpoptions presets of a queue, not printers of their own.
        if (!dests[i].instance)
            names << QString::fromUtf8(dests[i].name);
    }
    cupsFreeDests(count, dests);
    return names;
}

QString CupsPrinterSystem::defaultPrinter() {
    Connection connection(m_server);
    if (!connection.get())
        return {};
    const char* name = cupsGetDefault2(connection.get());
    return name ? QString::fromUtf8(name) : QString();
}

std::unique_ptr<SpoolSession> CupsPrinterSystem::openPrinter(const QString& name, int* error) {
    auto connection = std::make_unique<Connection>(m_server);
    if (!connection->get()) {
        *error = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        return nullptr;
    }
    cups_dest_t* dest = cupsGetNamedDest(connection->get(), name.toUtf8().constData(), nullptr);
    if (!dest || name.isEmpty()) {
        if (dest)
            cupsFreeDests(1, dest);
        *error = failureCode(IPP_STATUS_ERROR_NOT_FOUND);
        return nullptr;
    }
    cupsFreeDests(1, dest);
    return std::make_unique<CupsSession>(std::move(connection), m_server, name);
}

} // namespace labels
