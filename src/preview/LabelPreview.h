#pragma once

// The label preview: the exact bytes a label job would send, drawn as the
// printer would print them, without a printer. ZPL formats give one picture
// each; a fixed-field layout's text gives one picture of its lines. Fonts need
// a QGuiApplication (the offscreen platform will do).

#include "preview/PreviewTypes.h"
#include "preview/ZplElements.h"

#include <QByteArray>

namespace preview {

// A label input read once, each label drawn only when it is asked for: a
// file of many labels then holds one picture at a time, not all of them.
class LabelDocument {
public:
    // Raises std::invalid_argument for a resolution that is not supported.
    LabelDocument(const QByteArray& bytes, int dpi);

    bool zpl() const { return m_zpl; }
    qsizetype size() const;
    // index in [0, size()); the picture and its warnings, drawn anew.
    LabelPicture draw(qsizetype index) const;
    // index in [0, size()) of a ZPL input: what that format draws, each
    // element in the order of the picture's areas.
    const LabelLayout& layout(qsizetype index) const { return m_labels.at(index); }
    // About the input as a whole, outside any label.
    const QList<Warning>& warnings() const { return m_warnings; }

private:
    int m_dpi;
    bool m_zpl;
    QByteArray m_textLines;      // a fixed-field layout's output, when it is one
    QList<LabelLayout> m_labels; // ZPL: what each format draws, read in order
    QList<Warning> m_warnings;
};

// The printer resolutions the templates are written for: 203, 300, 600 dpi.
bool isSupportedDpi(int dpi);

// Raises std::invalid_argument for a resolution that is not supported.
// Never fails on the bytes: what cannot be drawn is listed in the warnings.
Preview renderLabel(const QByteArray& bytes, int dpi);

// ZPL when the bytes hold a format start (^XA) or begin with a command.
bool looksLikeZpl(const QByteArray& bytes);

} // namespace preview
