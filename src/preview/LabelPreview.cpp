#include "preview/LabelPreview.h"

#include "preview/LabelCanvas.h"
#include "preview/TextLinesPreview.h"
#include "preview/ZplInterpreter.h"
#include "preview/ZplParser.h"

#include <stdexcept>

namespace preview {

namespace {

// A bound on the pictures of one input (each at most a few megabytes).
constexpr qsizetype kMaxLabels = 200;

Preview renderZpl(const QByteArray& bytes, int dpi) {
    Preview preview;
    preview.zpl = true;
    const ZplDocument doc = parseZpl(bytes);
    preview.warnings = doc.warnings;
    ZplInterpreter interpreter(dpi);
    for (const ZplCommand& cmd : doc.controlCommands)
        interpreter.control(cmd, preview.warnings);
    for (const ZplFormat& format : doc.formats.mid(0, kMaxLabels))
        preview.labels << paintLabel(interpreter.read(format), dpi);
    if (doc.formats.size() > kMaxLabels)
        preview.warnings << warning(WarningKind::Clamped, QStringLiteral("^XA"),
                                    doc.formats[kMaxLabels].offset,
                                    PreviewText::tr("%1 etiquetas; desenhadas as primeiras %2.")
                                        .arg(doc.formats.size())
                                        .arg(kMaxLabels));
    return preview;
}

} // namespace

bool isSupportedDpi(int dpi) {
    return dpi == 203 || dpi == 300 || dpi == 600;
}

bool looksLikeZpl(const QByteArray& bytes) {
    const QByteArray start = bytes.trimmed();
    return start.startsWith('^') || start.startsWith('~') || bytes.toUpper().contains("^XA");
}

Preview renderLabel(const QByteArray& bytes, int dpi) {
    if (!isSupportedDpi(dpi))
        throw std::invalid_argument("unsupported printer resolution: " + std::to_string(dpi));
    Preview preview;
    if (looksLikeZpl(bytes))
        preview = renderZpl(bytes, dpi);
    else if (!bytes.trimmed().isEmpty())
        preview.labels << drawTextLines(bytes, dpi);
    if (preview.labels.isEmpty())
        preview.warnings << warning(WarningKind::NothingToDraw, QString(), -1,
                                    PreviewText::tr("Nenhuma etiqueta para desenhar."));
    return preview;
}

} // namespace preview
