#pragma once

#include "labels/LabelFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace labels {

// The platform cannot name a current printer at all (none installed, or the
// print server unreachable when the list was first read).
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The error code of a spooler that cannot be reached (IPP's "service
// unavailable", as a print server that is down gives it).
inline constexpr int kSpoolerUnavailable = 0x0502;

// A printer opened with the spooler, closed when destroyed. A job added and
// not scheduled is withdrawn on close, so it can neither linger nor print
// later. Failures set lastError(), always non-zero after a failure.
class SpoolSession {
public:
    virtual ~SpoolSession() = default;

    // A file job in the spooler's steps. The file is read without following
    // a link at its end; with an identity, only the file of that identity.
    virtual bool addJob(const QString& title) = 0;
    virtual bool copyFile(const QString& path, const std::optional<FileIdentity>& expected) = 0;
    virtual bool scheduleJob() = 0;

    // A raw job: start a document, write its bytes, end it.
    virtual bool startDocument(const QString& documentName) = 0;
    virtual bool writeData(const QByteArray& bytes) = 0;
    virtual bool endDocument() = 0;

    virtual int lastError() const = 0;
};

// The module's printers: the list in the platform's order, the current
// printer (at first the platform's default) and the spooler. The list is read
// once, when first needed, and kept; the current printer is module-wide state
// shared by every thread.
class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    QStringList printers();
    // Raises PrinterError when there is no printer to name.
    QString currentPrinter();
    void setCurrentPrinter(const QString& name);
    // Makes the first printer whose name contains part (any letter case) the
    // current one (without a match the current printer stays) and returns the
    // current printer; raises PrinterError when there is none.
    QString selectPrinterContaining(const QString& part);
    // The printer selectPrinterContaining would make current, leaving the
    // current one as it is.
    QString printerContaining(const QString& part);
    // Forgets the list and the current printer; both are read again.
    void refresh();

    // Opens a printer with the spooler; nullptr and *error set on failure.
    virtual std::unique_ptr<SpoolSession> openPrinter(const QString& name, int* error) = 0;

protected:
    // The platform's list and its default printer (empty when it has none).
    virtual QStringList listPrinters() = 0;
    virtual QString defaultPrinter() = 0;

private:
    void loadLocked();
    QString containingLocked(const QString& part) const;

    std::mutex m_mutex;
    bool m_loaded = false;
    QStringList m_printers;
    QString m_current;
};

// The module's printer system: the CUPS one unless a test installed another.
PrinterSystem& printerSystem();
// Installs a printer system (nullptr restores the CUPS one); the caller keeps ownership.
void setPrinterSystem(PrinterSystem* system);

} // namespace labels
