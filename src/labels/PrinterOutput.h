#pragma once

#include "labels/LabelError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace labels {

class CodePage;

// A label that could not be sent to its port; the text is the operator's.
class PrinterPortError : public LabelError {
public:
    using LabelError::LabelError;
};

class PortWriter;

// Writes a label text and a carriage return and line feed to an opened-to-be
// port: open, write, close. The operator's message of each step that failed
// (the close is tried after a failed write), with the port's cause on a
// second line; empty when the port took every byte. One text per failure,
// whatever the label's kind.
QStringList WriteToPort(PortWriter& writer, const QString& port, const QString& text);

// Sends a label text to a printer port in UTF-8, followed by a carriage return
// and a line feed, in one write. "GENERIC" (any letter case) sends it as a raw
// job to the first printer whose name contains "Generic"; "TSPRN" prints it on
// the text printing device; every other name, "PRN" included, is opened as a
// device or file (LPTn and COMn through the module's port map). A blank text
// sends nothing. Any failure raises PrinterPortError.
void SendToPrinterPort(const QString& text, const QString& port);

// The bytes SendToPrinterPort hands its port for a text: a raw job's UTF-8,
// or the UTF-8 with a carriage return and a line feed; nothing for a blank
// text.
QByteArray bytesOnPrinterPort(const QString& text, const QString& port);

// Sends a text as one raw job, in UTF-8 and without a line break added, to the
// first printer whose name contains namePart in any letter case; that printer
// stays the module's current one. Without a match the job goes to the current
// printer. Reports nothing; the result tells whether the spooler took the job.
// Raises PrinterError only when there is no printer at all.
bool SpoolRawJob(const QString& namePart, const QString& text);

// A fixed-field label file as a port gets it: its lines read in the code
// page and joined without separators.
QString joinLabelLines(const QByteArray& file, const CodePage& codePage);

// The bytes a port receives of a fixed-field label file: "GENERIC" (any
// letter case) a raw job of the joined lines in UTF-8; every other port the
// joined lines, a carriage return and a line feed, in the code page. Nothing
// when the lines are empty. Raises CodePageError for an unknown code page.
QByteArray labelFileOnPort(const QByteArray& file, const QString& port, const QByteArray& codePageName);

} // namespace labels
