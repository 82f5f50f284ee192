/*
 * Keeps the printer list and the current printer behind one mutex, and hands out the printer
 * system in use. Each public method except refresh locks and calls loadLocked before it touches
 * the state; the methods named Locked expect the mutex to be held already. refresh only clears, so
 * the next call reads the platform again.
 */
#include "labels/PrinterSystem.h"

#include "labels/CupsPrinterSystem.h"
#include "labels/Mensagens.h"

#include <atomic>
#include <utility>

namespace labels {

namespace {
PrinterError noPrinter() {
    return PrinterError(Mensagens::nenhumaImpressora());
}
} // namespace

void PrinterSystem::loadLocked() {
    if (m_loaded)
        return;
    // The platform is asked with the mutex held, so an implementation of listPrinters or
    // defaultPrinter must not call the public methods of this class: it would deadlock.
    m_printers = listPrinters();
    // A printer chosen before the list could be read stays chosen.
    if (m_current.isEmpty())
        m_current = defaultPrinter();
    if (m_current.isEmpty() && !m_printers.isEmpty())
        m_current = m_printers.first();
    // An empty answer (no server yet) is asked again next time.
    m_loaded = !m_printers.isEmpty() || !m_current.isEmpty();
}

QStringList PrinterSystem::printers() {
    std::lock_guard lock(m_mutex);
    loadLocked();
    return m_printers;
}

QString PrinterSystem::currentPrinter() {
    std::lock_guard lock(m_mutex);
    loadLocked();
    if (m_current.isEmpty())
        throw noPrinter();
    return m_current;
}

void PrinterSystem::setCurrentPrinter(const QString& name) {
    std::lock_guard lock(m_mutex);
    loadLocked();
    // Stored as given, without looking it up in the list.
    m_current = name;
}

QString PrinterSystem::containingLocked(const QString& part) const {
    const QString wanted = part.toUpper();
    // The first match in list order wins, and an empty part matches the first printer.
    for (const QString& name : m_printers) {
        if (name.toUpper().contains(wanted))
            return name;
    }
    if (m_current.isEmpty())
        throw noPrinter();
    return m_current;
}

QString PrinterSystem::selectPrinterContaining(const QString& part) {
    std::lock_guard lock(m_mutex);
    loadLocked();
    m_current = containingLocked(part);
    return m_current;
}

QString PrinterSystem::printerContaining(const QString& part) {
    std::lock_guard lock(m_mutex);
    loadLocked();
    return containingLocked(part);
}

void PrinterSystem::refresh() {
    std::lock_guard lock(m_mutex);
    m_loaded = false;
    m_printers.clear();
    m_current.clear();
}

namespace {
std::atomic<PrinterSystem*> g_installed{nullptr};
}

PrinterSystem& printerSystem() {
    static CupsPrinterSystem cups;
    PrinterSystem* installed = g_installed.load();
    return installed ? *installed : cups;
}

void setPrinterSystem(PrinterSystem* system) {
    // Only the pointer is kept, so the system must outlive its use through printerSystem().
    g_installed.store(system);
}

} // namespace labels
