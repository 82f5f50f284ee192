/*
 * Gathers the commands of one field in members and, when the field ends, appends at most one
 * element to the layout. take sorts each command to its handler; ^FD and the bar code command are
 * only stored, since reading them needs the rest of the field. end chooses what to draw and clears
 * the members for the next field. The printer state is held by reference, so a setting changed by
 * the interpreter counts from the next time it is read here.
 */
#include "preview/ZplFieldBuilder.h"

#include "preview/ZplBarcodeFields.h"
#include "preview/ZplParams.h"

namespace preview {

void ZplFieldBuilder::warn(WarningKind kind, const ZplCommand& cmd, const QString& text) {
    m_layout.warnings << warning(kind, cmd.name(), cmd.offset, text);
}

// True means the command was used up here, even when it drew nothing or only gave a warning; on
// false the caller decides what to report.
bool ZplFieldBuilder::take(const ZplCommand& cmd) {
    if (cmd.prefix != '^')
        return false;
    const QByteArray& c = cmd.code;
    if (c == "FO" || c == "FT") {
        origin(cmd, c == "FT");
    } else if (c == "A" || c == "A@") {
        font(cmd);
    } else if (c == "FB") {
        block(cmd);
    } else if (c == "FH") {
        // Only the first byte after ^FH counts; without one the indicator is '_'.
        m_hexIndicator = cmd.args.isEmpty() ? '_' : cmd.args[0];
    } else if (c == "FR") {
        m_reverse = true;
    } else if (c == "FD") {
        // Kept whole, not just its bytes, so that later warnings can give its name and offset. A
        // second ^FD before ^FS replaces the first.
        m_data = cmd;
    } else if (c == "FS") {
        end(&cmd);
    } else if (c == "BC" || c == "BE" || c == "B3" || c == "B2" || c == "BQ" || c == "BX") {
        // The parameters are read in barcodeElement, once the field's data is known.
        m_barcode = cmd;
    } else if (c == "GB" || c == "GC") {
        graphic(cmd);
    } else {
        return false;
    }
    return true;
}

// Only data or a graphic makes a field worth closing; a lone origin or font at the end is dropped
// without a warning.
void ZplFieldBuilder::finish() {
    if (m_data || m_graphic)
        end(nullptr);
}

// An open field must be ended before the new position is stored, because end sets m_at back to the
// label home. Origin and typeset are assigned one by one so that an orientation already given by
// ^A is kept.
void ZplFieldBuilder::origin(const ZplCommand& cmd, bool typeset) {
    if (m_data || m_graphic)
        end(nullptr);
    const ParamReader p(cmd, m_layout.warnings);
    if (typeset && (!p.has(0) || !p.has(1)))
        warn(WarningKind::Unsupported, cmd,
             PreviewText::tr("^FT sem coordenada: desenhado na posição do campo anterior."));
    // The fallback is the last origin seen from the current home, so adding the home again gives
    // the same point: home 10,20 and last origin 110,70 fall back to 100,50. It may be negative
    // after ^LH moved the home; that works because ParamReader does not check a fallback against
    // the range.
    const QPointF last = m_lastOrigin - m_state.home;
    const QPointF offset(p.integer(0, static_cast<int>(last.x()), 0, kMaxDots),
                         p.integer(1, static_cast<int>(last.y()), 0, kMaxDots));
    m_at.origin = m_state.home + offset;
    m_at.typeset = typeset;
    m_lastOrigin = m_at.origin;
}

void ZplFieldBuilder::font(const ZplCommand& cmd) {
    // ^A0N,h,w: the font letter, then the orientation, height and width.
    FontSpec spec = m_state.font;
    // The font letter is glued to the orientation, so it is cut off a copy: args "0N,30,20" give
    // font '0' and "N,30,20", which puts the orientation at index 0. p refers to this copy, which
    // must therefore live as long as p.
    ZplCommand rest = cmd;
    if (cmd.code == "A@") {
        warn(WarningKind::Unsupported, cmd, PreviewText::tr("^A@: fonte por nome desenhada como a fonte 0."));
        spec.name = '0';
    } else if (!cmd.args.isEmpty()) {
        spec.name = static_cast<char>(QChar::fromLatin1(cmd.args[0]).toUpper().toLatin1());
        rest.args = cmd.args.mid(1);
    }
    const ParamReader p(rest, m_layout.warnings);
    m_at.orientation = p.orientation(0, Orientation::Normal);
    spec.height = p.integer(1, 0, 0, kMaxDots);
    spec.width = p.integer(2, 0, 0, kMaxDots);
    m_font = spec;
}

// A missing width is stored as 0 and only rejected in textElement, where the field is known to be
// text.
void ZplFieldBuilder::block(const ZplCommand& cmd) {
    const ParamReader p(cmd, m_layout.warnings);
    FieldBlock b;
    b.width = p.integer(0, 0, 0, kMaxDots);
    b.maxLines = p.integer(1, 1, 1, 9999);
    b.lineSpacing = p.integer(2, 0, -9999, 9999);
    b.justification = p.letter(3, 'L', "LCRJ");
    b.hangingIndent = p.integer(4, 0, 0, 9999);
    m_block = b;
}

void ZplFieldBuilder::graphic(const ZplCommand& cmd) {
    const ParamReader p(cmd, m_layout.warnings);
    // Orientation is left out of the placement on purpose of the aggregate: boxes and circles stay
    // Normal whatever ^A set.
    Element e{Placement{m_at.origin, m_at.typeset}, BoxField{}, m_reverse, cmd.name(), cmd.offset};
    if (cmd.code == "GB") {
        BoxField box;
        // Thickness comes first because it is both the fallback and the lower limit of the sides:
        // 200,0,4 gives a box 200 wide and 4 high, which is a horizontal line.
        box.thickness = p.integer(2, 1, 1, kMaxDots);
        box.width = std::max(p.integer(0, box.thickness, 1, kMaxDots), box.thickness);
        box.height = std::max(p.integer(1, box.thickness, 0, kMaxDots), box.thickness);
        box.white = p.letter(3, 'B', "BW") == 'W';
        box.rounding = p.integer(4, 0, 0, 8);
        e.shape = box;
    } else {
        CircleField circle;
        circle.diameter = p.integer(0, 3, 3, 4095);
        circle.thickness = p.integer(1, 1, 1, 4095);
        circle.white = p.letter(2, 'B', "BW") == 'W';
        e.shape = circle;
    }
    m_graphic = e;
}

// Needs m_data to be set. Call it once per field, since each call on malformed data adds its
// warning again.
QByteArray ZplFieldBuilder::fieldBytes() {
    const QByteArray raw = m_data->args;
    if (!m_hexIndicator)
        return raw;
    bool malformed = false;
    const QByteArray bytes = unescapeHex(raw, *m_hexIndicator, &malformed);
    if (malformed)
        warn(WarningKind::Malformed, *m_data,
             PreviewText::tr("^FD: o indicador %1 de ^FH não é seguido de dois dígitos hexadecimais.")
                 .arg(QLatin1Char(*m_hexIndicator)));
    return bytes;
}

// The font of ^A wins over the ^CF default, and the bytes are decoded with the character set in
// force when the field ends.
std::optional<Element> ZplFieldBuilder::textElement() {
    bool invalid = false;
    TextField text{m_font.value_or(m_state.font), decodeField(fieldBytes(), m_state.charset, &invalid),
                   m_block};
    if (invalid)
        warn(WarningKind::Malformed, *m_data,
             PreviewText::tr("^FD: bytes que não são UTF-8 válido (^CI28); desenhados como �."));
    // Checked after decoding, so a warning about invalid bytes is still given for a text that is
    // then not drawn.
    if (text.block && text.block->width <= 0) {
        warn(WarningKind::Malformed, *m_data,
             PreviewText::tr("^FB sem largura: a impressora não imprime o texto do campo."));
        return std::nullopt;
    }
    return Element{m_at, text, m_reverse, m_data->name(), m_data->offset};
}

std::optional<Element> ZplFieldBuilder::barcodeElement() {
    const ZplCommand& cmd = *m_barcode;
    // A copy, because readBarcodeField writes the bar code's own orientation into it.
    Placement at = m_at;
    const QByteArray bytes = fieldBytes();
    const QString text = decodeField(bytes, m_state.charset);
    std::optional<BarcodeField> field = readBarcodeField(cmd, bytes, text, m_state, at, m_layout.warnings);
    if (!field)
        return std::nullopt;
    return Element{at, *field, m_reverse, cmd.name(), cmd.offset};
}

// fs is null when the field was cut off by a new origin or by the end of the format; it is only
// tested, never read.
void ZplFieldBuilder::end(const ZplCommand* fs) {
    if (!fs && (m_data || m_graphic)) {
        const QString name = m_data ? m_data->name() : m_graphic->command;
        const qsizetype offset = m_data ? m_data->offset : m_graphic->offset;
        m_layout.warnings << warning(WarningKind::Malformed, name, offset,
                                     PreviewText::tr("Campo sem ^FS; desenhado como se terminasse ali."));
    }
    std::optional<Element> element;
    // A graphic wins over data, and data with a bar code command over plain text. A bar code
    // command without ^FD matches no branch and draws nothing.
    if (m_graphic)
        element = m_graphic;
    else if (m_barcode && m_data)
        element = barcodeElement();
    else if (m_data)
        element = textElement();
    if (element)
        m_layout.elements << *element;
    // Cleared even when nothing was drawn, so no setting leaks into the next field. m_lastOrigin
    // is left alone, as origin needs it for missing coordinates.
    m_at = Placement{m_state.home};
    m_font.reset();
    m_block.reset();
    m_hexIndicator.reset();
    m_reverse = false;
    m_barcode.reset();
    m_graphic.reset();
    m_data.reset();
}

} // namespace preview
