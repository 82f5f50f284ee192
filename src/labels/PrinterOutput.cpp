/*
 * Sends label texts to a port and works out the bytes a port gets. SendToPrinterPort hands GENERIC
 * to the spooler through SpoolRawJob and every other name to a PortWriter through WriteToPort,
 * then turns failures into one exception. bytesOnPrinterPort and labelFileOnPort send nothing but
 * repeat the same GENERIC and line-end choice, so a change to one belongs in the others.
 */
#include "labels/PrinterOutput.h"

#include "labels/CodePage.h"
#include "labels/Mensagens.h"
#include "labels/PortWriter.h"
#include "labels/PrinterSystem.h"

namespace labels {

bool SpoolRawJob(const QString& namePart, const QString& text) {
    PrinterSystem& printers = printerSystem();
    const QString printer = printers.selectPrinterContaining(namePart);
    int error = 0;
    const auto session = printers.openPrinter(printer, &error);
    if (!session || !session->startDocument(QStringLiteral("Spooler Document Name")))
        return false;
    // As with the spooler's own write, a short write shows only when the
    // document is ended.
    session->writeData(text.toUtf8());
    return session->endDocument();
}

QStringList WriteToPort(PortWriter& writer, const QString& port, const QString& text) {
    // Nothing was opened, so a failed open returns its single message without a write or a close.
    if (!writer.open())
        return {withFailureDetail(Mensagens::portaNaoAbre(port), writer)};
    QStringList failures;
    if (!writer.write(text + QStringLiteral("\r\n")))
        failures << withFailureDetail(Mensagens::envioFalhou(), writer);
    if (!writer.close())
        failures << withFailureDetail(Mensagens::fechamentoFalhou(), writer);
    return failures;
}

QString joinLabelLines(const QByteArray& file, const CodePage& codePage) {
    QString text = codePage.decode(file);
    // Removed after decoding, so characters are dropped, not bytes: "A\r\nB\r\n" becomes "AB".
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QByteArray labelFileOnPort(const QByteArray& file, const QString& port, const QByteArray& codePageName) {
    const QString text = joinLabelLines(file, CodePage(codePageName));
    // Only line breaks count as empty here; a file of blanks is still sent, unlike in
    // bytesOnPrinterPort, which trims.
    if (text.isEmpty())
        return {};
    if (port.toUpper() == QLatin1String("GENERIC"))
        return text.toUtf8();
    return encodeText(text + QStringLiteral("\r\n"), codePageName);
}

QByteArray bytesOnPrinterPort(const QString& text, const QString& port) {
    if (text.trimmed().isEmpty())
        return {};
    if (port.toUpper() == QLatin1String("GENERIC"))
        return text.toUtf8();
    return (text + QStringLiteral("\r\n")).toUtf8();
}

void SendToPrinterPort(const QString& text, const QString& port) {
    if (text.trimmed().isEmpty())
        return;
    const QString failure = Mensagens::conexaoComPorta(port);
    QStringList failures;
    try {
        if (port.toUpper() == QLatin1String("GENERIC")) {
            if (!SpoolRawJob(QStringLiteral("Generic"), text))
                failures << failure;
        } else {
            // Inside the try because portTarget raises PrinterError when the text device has no
            // printer; the catch turns that into the port's own message.
            const auto writer = makePortWriter(portTarget(port, port == QLatin1String("TSPRN"), "UTF-8"));
            failures = WriteToPort(*writer, port, text);
        }
    } catch (...) {
        failures = QStringList{failure};
    }
    // Failures are in step order, so a failed write is reported ahead of the failed close that may
    // follow it.
    if (!failures.isEmpty())
        throw PrinterPortError(failures.first());
}

} // namespace labels
