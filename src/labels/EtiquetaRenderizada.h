#pragma once

// A label rendered to the bytes its printer would receive (see renderLabel in
// LabelRendering.h). A plain value, so that callers without the engine (the
// pre-label model) can pass it on.

#include <QByteArray>
#include <QString>

namespace labels {

struct EtiquetaRenderizada {
    // Template layout: each row's filled template as the port receives it.
    // Fixed-field layout: the label file's lines joined as the port receives
    // them, or the file as it is for a job through the spooler; in direct
    // mode the text as the port receives it.
    QByteArray bytes;
    bool modelo = false; // a template (ZPL) layout
    QString resolucao;   // the station's printer resolution code
    int dpi = 0;         // its resolution; 0 for a code that names none (a
                         // template layout then has no template to fill)
};

} // namespace labels
