#pragma once

// The command line of prelabel-preview, apart from the application object so
// that its steps can be followed on their own.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace previewcli {

// Exit statuses.
enum Exit {
    Drawn = 0,         // every label drawn, nothing to warn about
    DrawnWithWarnings, // drawn, with warnings on stderr (or no label at all)
    Usage,             // wrong arguments
    InputOutput,       // the file could not be read or a picture not written
};

// The picture file of the label at index (0-based) of count: OUT.png for the
// first, OUT-2.png, OUT-3.png... for the next ones.
QString pictureName(const QString& out, int index);

// Runs the command on its arguments (without the program name); what it
// prints goes to out and err.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace previewcli
