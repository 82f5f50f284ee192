#pragma once

// What a preview gives back: one picture per label, each with the warnings
// about what the picture may not show as the printer would print it.

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace preview {

// The context of the preview's texts for the translation catalogues.
class PreviewText {
    Q_DECLARE_TR_FUNCTIONS(PreviewText)
};

enum class WarningKind {
    UnknownCommand, // a command the preview does not interpret; it is left out of the picture
    Unsupported,    // a command or parameter drawn differently from the printer (said how)
    Malformed,      // a parameter or field that the printer would reject or misread
    Clamped,        // a size beyond what a printer takes, drawn at the largest it takes
    OutsideLabel,   // a field that does not fit on the label
    Unterminated,   // a label format without its end (^XZ); the printer would not print it
    OutsideFormat,  // bytes outside any ^XA..^XZ format
    NothingToDraw,  // no label at all in the input
};

struct Warning {
    WarningKind kind = WarningKind::Malformed;
    qsizetype offset = -1; // byte position in the input; -1 when none applies
    QString command;       // "^XY" when a command is concerned
    QString text;          // for the operator (translated)
};

inline Warning warning(WarningKind kind, const QString& command, qsizetype offset, const QString& text) {
    return Warning{kind, offset, command, text};
}

struct LabelPicture {
    QImage image; // one pixel per printer dot, black or white (QImage::Format_Mono)
    int copies = 1;
    QList<Warning> warnings;
    // Where each element of the format's layout was drawn, in dots and in the
    // layout's order; empty for one that drew nothing. May reach past the
    // picture, which holds only what lies on the label.
    QList<QRectF> areas;
};

struct Preview {
    bool zpl = false;
    QList<LabelPicture> labels;
    QList<Warning> warnings; // about the input as a whole, outside any label

    bool hasWarnings() const {
        if (!warnings.isEmpty())
            return true;
        for (const LabelPicture& label : labels)
            if (!label.warnings.isEmpty())
                return true;
        return false;
    }
};

} // namespace preview
