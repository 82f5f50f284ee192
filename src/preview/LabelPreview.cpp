/*
 * Decides whether the input is ZPL or plain text lines, reads it once in the constructor and
 * paints a label when draw() is called. For ZPL the constructor keeps one layout per format; for
 * text it keeps the bytes, which count as a single label. renderLabel runs the whole path and
 * collects each picture along with the warnings about the input.
 */
#include "preview/LabelPreview.h"

#include "preview/LabelCanvas.h"
#include "preview/TextLinesPreview.h"
#include "preview/ZplInterpreter.h"
#include "preview/ZplParser.h"

#include <stdexcept>

namespace preview {

namespace {

// A bound on the labels of one input.
constexpr qsizetype kMaxLabels = 200;

} // namespace

bool isSupportedDpi(int dpi) {
    return dpi == 203 || dpi == 300 || dpi == 600;
}

bool looksLikeZpl(const QByteArray& bytes) {
    const QByteArray start = bytes.trimmed();
    // A leading command character is enough; otherwise ^XA may stand anywhere, in either case, so
    // text before the first format does not hide it.
    return start.startsWith('^') || start.startsWith('~') || bytes.toUpper().contains("^XA");
}

LabelDocument::LabelDocument(const QByteArray& bytes, int dpi) : m_dpi(dpi), m_zpl(looksLikeZpl(bytes)) {
    if (!isSupportedDpi(dpi))
        throw std::invalid_argument("unsupported printer resolution: " + std::to_string(dpi));
    if (m_zpl) {
        // The formats are read in order, as settings carry over from one to
        // the next; only painting waits for draw().
        const ZplDocument doc = parseZpl(bytes);
        m_warnings = doc.warnings;
        ZplInterpreter interpreter(dpi);
        for (const ZplCommand& cmd : doc.controlCommands)
            interpreter.control(cmd, m_warnings);
        for (const ZplFormat& format : doc.formats.mid(0, kMaxLabels))
            m_labels << interpreter.read(format);
        // With 250 formats, 200 are read and the warning points at the 201st, the first one left
        // out.
        if (doc.formats.size() > kMaxLabels)
            m_warnings << warning(WarningKind::Clamped, QStringLiteral("^XA"), doc.formats[kMaxLabels].offset,
                                  PreviewText::tr("%1 etiquetas; desenhadas as primeiras %2.")
                                      .arg(doc.formats.size())
                                      .arg(kMaxLabels));
    } else if (!bytes.trimmed().isEmpty()) {
        m_textLines = bytes;
    }
    // Covers both kinds of input: ZPL without a format, and bytes that are empty or hold
    // whitespace alone, for which m_textLines was left empty.
    if (size() == 0)
        m_warnings << warning(WarningKind::NothingToDraw, QString(), -1,
                              PreviewText::tr("Nenhuma etiqueta para desenhar."));
}

qsizetype LabelDocument::size() const {
    return m_zpl ? m_labels.size() : (m_textLines.isEmpty() ? 0 : 1);
}

LabelPicture LabelDocument::draw(qsizetype index) const {
    return m_zpl ? paintLabel(m_labels.at(index), m_dpi) : drawTextLines(m_textLines, m_dpi);
}

Preview renderLabel(const QByteArray& bytes, int dpi) {
    const LabelDocument document(bytes, dpi);
    Preview preview;
    preview.zpl = document.zpl();
    preview.warnings = document.warnings();
    for (qsizetype i = 0; i < document.size(); ++i)
        preview.labels << document.draw(i);
    return preview;
}

} // namespace preview
