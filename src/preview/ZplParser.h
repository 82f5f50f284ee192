#pragma once

// Splits ZPL bytes into commands and label formats (^XA..^XZ). Nothing is
// interpreted here beyond where a command and its parameters end.

#include "preview/PreviewTypes.h"

#include <QByteArray>
#include <QList>

namespace preview {

struct ZplCommand {
    char prefix = '^'; // '^' format command, '~' control command
    QByteArray code;   // upper case: "FO", "BC", "A" (the font letter starts args)
    QByteArray args;   // everything up to the next command, line breaks removed
    qsizetype offset = 0;

    QString name() const { return QString(QLatin1Char(prefix)) + QString::fromLatin1(code); }
    // The comma-separated parameter at index, blanks trimmed; empty when absent.
    QByteArray param(int index) const;
    int paramCount() const;
};

struct ZplFormat {
    QList<ZplCommand> commands; // between ^XA and ^XZ, both left out
    qsizetype offset = 0;       // of its ^XA
    bool closed = false;        // ended by ^XZ
};

struct ZplDocument {
    QList<ZplFormat> formats;
    QList<ZplCommand> controlCommands; // '~' commands outside any format
    QList<Warning> warnings;           // bytes outside formats, truncated commands
};

ZplDocument parseZpl(const QByteArray& bytes);

// The commands whose parameter is free text running to the next '^': field
// data and comments. A '~' or comma there belongs to the text.
bool takesFieldData(const QByteArray& code);

} // namespace preview
