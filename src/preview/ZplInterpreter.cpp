/*
 * Runs through the commands of a format, offering each first to formatCommand, which updates the
 * printer state, and then to the field builder. What neither takes is reported, unless it is known
 * not to affect the picture. The state lives in the interpreter and the layout is new for each
 * read, so formats must be read in the order they would be printed. The label size is settled
 * last, from the state the whole format leaves behind.
 */
#include "preview/ZplInterpreter.h"

#include "preview/ZplFieldBuilder.h"
#include "preview/ZplParams.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace preview {

namespace {

// The widest print head of a label printer, and a bound on the picture's
// size that keeps its memory within reach of any workstation.
constexpr double kWidestHeadInches = 8.5;
constexpr qint64 kMaxPixels = 48'000'000;

// Printer settings that change how the printer handles the media or how dark
// it prints, never what a label holds.
bool leavesPictureAlone(const ZplCommand& cmd) {
    // The two lists are kept apart by prefix, so ^SD is not mistaken for ~SD. ^FX is here because
    // its text is a comment.
    static const char* const kFormat[] = {"FX", "PR", "MD", "MM", "MN", "MT"};
    static const char* const kControl[] = {"SD", "TA"};
    if (cmd.prefix == '^')
        return std::any_of(std::begin(kFormat), std::end(kFormat),
                           [&](const char* c) { return cmd.code == c; });
    return std::any_of(std::begin(kControl), std::end(kControl),
                       [&](const char* c) { return cmd.code == c; });
}

Warning unknown(const ZplCommand& cmd) {
    return warning(WarningKind::UnknownCommand, cmd.name(), cmd.offset,
                   PreviewText::tr("Comando %1 (byte %2) não é interpretado pela pré-visualização; o que ele "
                                   "faz não aparece na figura.")
                       .arg(cmd.name())
                       .arg(cmd.offset));
}

} // namespace

ZplInterpreter::ZplInterpreter(int dpi) {
    m_state.dpi = dpi;
}

// Leaves the printer state as it is; the only result is a warning for a command that is not in the
// lists above.
void ZplInterpreter::control(const ZplCommand& cmd, QList<Warning>& warnings) {
    if (!leavesPictureAlone(cmd))
        warnings << unknown(cmd);
}

LabelLayout ZplInterpreter::read(const ZplFormat& format) {
    LabelLayout layout;
    // The format is still read and drawn; the warning is the only difference from a closed one.
    if (!format.closed)
        layout.warnings << warning(WarningKind::Unterminated, QStringLiteral("^XA"), format.offset,
                                   PreviewText::tr("O formato iniciado no byte %1 não termina com ^XZ; a "
                                                   "impressora não imprimiria esta etiqueta.")
                                       .arg(format.offset));
    // The builder refers to m_state and layout, so a ^LH, ^CF or ^CI between two fields reaches
    // the next one without being passed on.
    ZplFieldBuilder field(m_state, layout);
    for (const ZplCommand& cmd : format.commands) {
        if (formatCommand(cmd, layout) || field.take(cmd))
            continue;
        if (!leavesPictureAlone(cmd))
            layout.warnings << unknown(cmd);
    }
    // Draws a field left open by the last command before the layout is handed out.
    field.finish();
    labelSize(layout);
    return layout;
}

// Returns true when the command was a setting, even if its values had to be corrected. In most
// branches the fallback is the current value, so an omitted parameter leaves the setting
// unchanged.
bool ZplInterpreter::formatCommand(const ZplCommand& cmd, LabelLayout& layout) {
    if (cmd.prefix != '^')
        return false;
    const ParamReader p(cmd, layout.warnings);
    if (cmd.code == "LH") {
        m_state.home = QPointF(p.integer(0, 0, 0, kMaxDots), p.integer(1, 0, 0, kMaxDots));
    } else if (cmd.code == "PW") {
        // Sizes past the printer's are brought down, with a warning, by labelSize.
        m_state.width = p.integer(0, m_state.width.value_or(2), 2, std::numeric_limits<int>::max());
    } else if (cmd.code == "LL") {
        // Stored without a real upper bound. labelSize shortens only the layout's copy, so later
        // formats start again from the length as given and are warned about too.
        m_state.length = p.integer(0, m_state.length.value_or(1), 1, std::numeric_limits<int>::max());
    } else if (cmd.code == "CF") {
        const QByteArray name = cmd.param(0);
        if (!name.isEmpty())
            m_state.font.name = name[0];
        m_state.font.height = p.integer(1, m_state.font.height, 0, kMaxDots);
        // A height given alone resets the width to 0, so that an old width does not distort the
        // new size. After 30,20 the command ^CF0,40 leaves 40,0, while ^CF0 keeps 30,20.
        m_state.font.width = p.integer(2, p.has(1) ? 0 : m_state.font.width, 0, kMaxDots);
    } else if (cmd.code == "BY") {
        // Each part stands on its own: ^BY3 after ^BY2,2.5,50 leaves module 3, ratio 2.5 and
        // height 50.
        m_state.module = p.integer(0, m_state.module, 1, 10);
        m_state.ratio = p.real(1, m_state.ratio, 2.0, 3.0);
        m_state.barHeight = p.integer(2, m_state.barHeight, 1, kMaxDots);
    } else if (cmd.code == "CI") {
        const int set = p.integer(0, 0, 0, 36);
        // Every set but 28 is decoded as Windows-1252; sets 0 and 27 pass silently, while one such
        // as 13 gets a warning.
        m_state.charset = set == 28 ? Charset::Utf8 : Charset::Windows1252;
        if (set != 0 && set != 27 && set != 28)
            layout.warnings << warning(WarningKind::Unsupported, cmd.name(), cmd.offset,
                                       PreviewText::tr("^CI%1: conjunto de caracteres desenhado como "
                                                       "Windows-1252.")
                                           .arg(set));
        if (cmd.paramCount() > 1)
            layout.warnings << warning(WarningKind::Unsupported, cmd.name(), cmd.offset,
                                       PreviewText::tr("^CI: a troca de caracteres não é desenhada."));
    } else if (cmd.code == "PQ") {
        // Kept in the layout, not in the state, so the next format starts again at one copy.
        layout.copies = p.integer(0, 1, 1, 99'999'999);
    } else {
        return false;
    }
    return true;
}

// Without ^PW and ^LL the label is 4 by 6 inches, 812 by 1218 dots at 203 dpi. The widest head
// there is 8.5 * 203 = 1725.5, rounded to 1726.
void ZplInterpreter::labelSize(LabelLayout& layout) const {
    const int dpi = m_state.dpi;
    const int widest = static_cast<int>(std::lround(kWidestHeadInches * dpi));
    layout.width = m_state.width.value_or(4 * dpi);
    layout.length = m_state.length.value_or(6 * dpi);
    if (layout.width > widest) {
        // The offset is -1 because the width may have been set in an earlier format, where an
        // offset into this one would mean nothing.
        layout.warnings << warning(WarningKind::Clamped, QStringLiteral("^PW"), -1,
                                   PreviewText::tr("^PW%1 passa da cabeça de impressão mais larga; desenhada "
                                                   "com %2 pontos.")
                                       .arg(layout.width)
                                       .arg(widest));
        layout.width = widest;
    }
    // Must follow the width limit, since the pixel bound is divided by the final width. A width of
    // 1726 allows 27809 dots; at 812 the quotient is 59113, so kMaxDots decides.
    const int longest = static_cast<int>(std::min<qint64>(kMaxDots, kMaxPixels / layout.width));
    if (layout.length > longest) {
        layout.warnings << warning(
            WarningKind::Clamped, QStringLiteral("^LL"), -1,
            PreviewText::tr("^LL%1 é comprida demais para a pré-visualização; desenhada "
                            "com %2 pontos.")
                .arg(layout.length)
                .arg(longest));
        layout.length = longest;
    }
}

} // namespace preview
