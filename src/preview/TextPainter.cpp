/*
 * Turns a text field into glyphs on the painter, alone or wrapped into a block. A font
 * specification is first resolved to a Qt font, a horizontal scale, a cell height and a baseline;
 * measuring and drawing then use that same scale, so the line breaks agree with what is painted.
 * paintText sets the font and pen before any run is drawn, as drawRun sets nothing but the
 * transform, and restores the painter afterwards. Each field returns the rectangle it takes on the
 * label, which for a block is the whole block, however much text it holds.
 */
#include "preview/FieldPainters.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// A font's cell at magnification one; bitmapFont enlarges it by whole factors.
struct BitmapCell {
    char name;
    int height, width; // dots, with the gap between characters
};
// The resident bitmap fonts of a 203 dpi printer.
constexpr BitmapCell kBitmapFonts[] = {{'A', 9, 6},   {'B', 11, 9},  {'C', 18, 12}, {'D', 18, 12},
                                       {'E', 28, 20}, {'F', 26, 16}, {'G', 60, 48}, {'H', 21, 16}};

// Font merging is off, so a character the family lacks is not borrowed from another font with
// other widths. The pixel size is held at 1 or more because Qt rejects smaller ones.
QFont baseFont(const QString& family, QFont::Stretch stretch, int pixelSize) {
    QFont font(family);
    font.setStretch(stretch);
    font.setBold(true);
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// The height must not be zero, as it divides the width; resolveZplFont sees to that. Height 30 and
// width 24 give a horizontal scale of 0.8.
ZplFont scaledFont(int height, int width) {
    ZplFont z;
    z.font = baseFont(QStringLiteral("DejaVu Sans"), QFont::Condensed, height);
    z.height = height;
    z.xScale = static_cast<double>(width) / height;
    return z;
}

// Rounds the requested size to whole multiples of the cell, at least 1. A size of 0 means not
// given and takes the other side's factor, or 1 when both are missing. Font A (9 by 6) at height
// 20 and no width gets factor 2 both ways: 18 dots high, 12 per character.
ZplFont bitmapFont(const BitmapCell& cell, int height, int width) {
    const int mh = height > 0 ? std::max(1, static_cast<int>(std::lround(double(height) / cell.height))) : 0;
    const int mw = width > 0 ? std::max(1, static_cast<int>(std::lround(double(width) / cell.width))) : mh;
    const int magH = mh > 0 ? mh : std::max(1, mw);
    const int magW = mw > 0 ? mw : magH;
    ZplFont z;
    z.height = cell.height * magH;
    z.font = baseFont(QStringLiteral("DejaVu Sans Mono"), QFont::Unstretched, static_cast<int>(z.height));
    // Makes one character of the fixed-pitch font advance by exactly the magnified cell width,
    // whatever the Qt font's own advance is.
    z.xScale = cell.width * magW / QFontMetricsF(z.font).horizontalAdvance(QLatin1Char('M'));
    return z;
}

// The longest start of word, at least one character, that fits in width with
// a hyphen after it. A start grows wider with every character, so doubling
// then halving finds it while measuring about twice the text the line holds:
// a long word costs time in proportion to its length, not to its square.
qsizetype fittingStart(const ZplFont& f, QStringView word, double width) {
    const auto fits = [&](qsizetype n) {
        return textAdvance(f, word.left(n).toString() + QLatin1Char('-')) <= width;
    };
    qsizetype fit = 1;  // fits, or is the one character a line always takes
    qsizetype over = 2; // does not fit, once the doubling stops
    // For a word of 10 characters of which 6 fit: 2 and 4 fit, 8 does not; halving then tries 6,
    // which fits, and 7, which does not, and returns 6.
    while (over <= word.size() && fits(over)) {
        fit = over;
        over *= 2;
    }
    // When the doubling ran past the word's end, size + 1 becomes the upper limit, so the whole
    // word can still be tried.
    over = std::min(over, word.size() + 1);
    while (over - fit > 1) {
        const qsizetype middle = fit + (over - fit) / 2;
        if (fits(middle))
            fit = middle;
        else
            over = middle;
    }
    return fit;
}

// Breaks a word wider than the block: a hyphen at the block's edge, as the
// printer does, the rest on the next lines.
void breakWord(const ZplFont& f, QStringView word, double width, QList<BlockLine>& lines, double indent) {
    // Ends even when indent leaves no width, because fittingStart takes at least one character
    // each time.
    while (!word.isEmpty()) {
        const qsizetype n = fittingStart(f, word, width - indent);
        const bool rest = n < word.size();
        lines << BlockLine{word.left(n).toString() + (rest ? QStringLiteral("-") : QString()), indent};
        word = word.mid(n);
    }
}

// Qt applies the leftmost transform first: the run is scaled and moved to its place in the
// unturned field, then turned and placed on the label, then shifted by the base of the layer being
// painted. With x at 40 and a scale of 0.5, a point 10 into the text lands at 45. The height is
// left alone, as the font's pixel size already gives it.
void drawRun(const PaintContext& ctx, const ZplFont& f, const QTransform& field, double x, double baseline,
             const QString& text) {
    QTransform t;
    t.translate(x, baseline);
    t.scale(f.xScale, 1);
    ctx.painter.setWorldTransform(t * field * ctx.base);
    ctx.painter.drawText(QPointF(0, 0), text);
}

// A justified line: the words spread so that the line fills the block.
void drawJustified(const PaintContext& ctx, const ZplFont& f, const QTransform& field, const BlockLine& line,
                   double width, double baseline) {
    const QStringList words = line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double used = 0;
    for (const QString& w : words)
        used += textAdvance(f, w);
    // Three words using 340 dots of a 400-dot block without indent get two gaps of 30. A single
    // word gets no gap, which also avoids a division by zero.
    const double gap = words.size() > 1 ? (width - line.indent - used) / (words.size() - 1) : 0;
    double x = line.indent;
    for (const QString& w : words) {
        drawRun(ctx, f, field, x, baseline, w);
        x += textAdvance(f, w) + gap;
    }
}

QRectF paintBlock(const PaintContext& ctx, const ZplFont& f, const TextField& field) {
    const FieldBlock& block = *field.block;
    const QList<BlockLine> lines = blockLines(f, field.text, block);
    const double lineHeight = f.height + block.lineSpacing;
    // The spacing lies between lines, not after the last: three lines of 30 with spacing 5 make
    // 105 - 5 = 100 dots. Size and typesetting point, the baseline of the last allowed line,
    // follow from maxLines, so the text's length does not move the block.
    const QSizeF size(block.width, block.maxLines * lineHeight - block.lineSpacing);
    const QPointF typeset(0, (block.maxLines - 1) * lineHeight + f.baseline);
    const QTransform t = placementTransform(ctx.element.at, size, typeset);
    if (lines.size() > block.maxLines)
        ctx.warnings << warning(
            WarningKind::OutsideLabel, ctx.element.command, ctx.element.offset,
            PreviewText::tr("^FB: o texto ocupa %1 linhas e o bloco tem %2; as demais são "
                            "impressas sobre a última.")
                .arg(lines.size())
                .arg(block.maxLines));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const BlockLine& line = lines[i];
        // Lines past the limit share the last allowed baseline: in a block of three, the fifth
        // line (i = 4) is drawn at row 2.
        const double baseline = std::min<qsizetype>(i, block.maxLines - 1) * lineHeight + f.baseline;
        const double free = block.width - line.indent - textAdvance(f, line.text);
        const bool last = i + 1 == lines.size();
        switch (block.justification) {
        case 'C':
            drawRun(ctx, f, t, line.indent + free / 2, baseline, line.text);
            break;
        case 'R':
            drawRun(ctx, f, t, line.indent + free, baseline, line.text);
            break;
        // The final line keeps its natural spacing and falls through to left alignment, which also
        // serves every letter not listed here.
        case 'J':
            if (!last) {
                drawJustified(ctx, f, t, line, block.width, baseline);
                break;
            }
            [[fallthrough]];
        default:
            drawRun(ctx, f, t, line.indent, baseline, line.text);
        }
    }
    return t.mapRect(QRectF(QPointF(0, 0), size));
}

} // namespace

// Must apply the same scale as drawRun, or wrapping and alignment would drift from the drawn text.
double textAdvance(const ZplFont& f, const QString& text) {
    return QFontMetricsF(f.font).horizontalAdvance(text) * f.xScale;
}

// Fills each line with as many words as fit, starting afresh at every \& break. Runs of spaces
// shrink to one, since empty parts are skipped.
QList<BlockLine> blockLines(const ZplFont& f, const QString& text, const FieldBlock& block) {
    QList<BlockLine> lines;
    QString unescaped = text;
    // Escaped backslashes are set aside before the split, so that a\\&b stays one line reading
    // a\&b instead of breaking at \&. They return after wrapping.
    unescaped.replace(QLatin1String("\\\\"), QChar(0xE000));
    const QStringList paragraphs = unescaped.split(QLatin1String("\\&"));
    for (const QString& paragraph : paragraphs) {
        QString current;
        // Evaluated anew at each use: it is 0 until the block has its first line, then the hanging
        // indent.
        auto indent = [&] { return lines.isEmpty() ? 0.0 : double(block.hangingIndent); };
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (textAdvance(f, candidate) <= block.width - indent()) {
                current = candidate;
                continue;
            }
            if (!current.isEmpty())
                lines << BlockLine{current, indent()};
            current.clear();
            // The word is measured again because storing the line above may have brought the
            // indent into force and narrowed the room.
            if (textAdvance(f, word) <= block.width - indent())
                current = word;
            else
                breakWord(f, word, block.width, lines, indent());
        }
        // An empty paragraph still takes a blank line. One whose last word went through breakWord
        // has nothing left in current and adds none.
        if (!current.isEmpty() || paragraph.trimmed().isEmpty())
            lines << BlockLine{current, indent()};
    }
    for (BlockLine& line : lines)
        line.text.replace(QChar(0xE000), QLatin1Char('\\'));
    return lines;
}

// Any name outside the bitmap table gets the scalable font. There a missing height is taken from
// the width and the reverse, so width 20 alone gives 20 by 20; with neither, both are 9.
ZplFont resolveZplFont(const FontSpec& spec) {
    ZplFont z;
    const auto* cell = std::find_if(std::begin(kBitmapFonts), std::end(kBitmapFonts),
                                    [&](const BitmapCell& c) { return c.name == spec.name; });
    if (cell != std::end(kBitmapFonts)) {
        z = bitmapFont(*cell, spec.height, spec.width);
    } else {
        const int h = spec.height > 0 ? spec.height : (spec.width > 0 ? spec.width : 9);
        z = scaledFont(h, spec.width > 0 ? spec.width : h);
    }
    // The baseline divides the cell as the font's ascent and descent do.
    const QFontMetricsF m(z.font);
    z.baseline = z.height * m.ascent() / (m.ascent() + m.descent());
    return z;
}

QRectF paintText(const PaintContext& ctx, const TextField& field) {
    const bool resident =
        field.font.name == '0' || std::any_of(std::begin(kBitmapFonts), std::end(kBitmapFonts),
                                              [&](const BitmapCell& c) { return c.name == field.font.name; });
    if (!resident)
        ctx.warnings << warning(
            WarningKind::Unsupported, ctx.element.command, ctx.element.offset,
            PreviewText::tr("A fonte %1 é desenhada como a fonte 0.").arg(QLatin1Char(field.font.name)));
    const ZplFont f = resolveZplFont(field.font);
    ctx.painter.save();
    ctx.painter.setFont(f.font);
    ctx.painter.setPen(ctx.ink);
    QRectF area;
    if (field.block) {
        area = paintBlock(ctx, f, field);
    } else {
        const QSizeF size(textAdvance(f, field.text), f.height);
        const QTransform t = placementTransform(ctx.element.at, size, QPointF(0, f.baseline));
        drawRun(ctx, f, t, 0, f.baseline, field.text);
        // Mapped without ctx.base, so the area stays in label dots even when the field is painted
        // on a shifted layer.
        area = t.mapRect(QRectF(QPointF(0, 0), size));
    }
    ctx.painter.restore();
    return area;
}

} // namespace preview
