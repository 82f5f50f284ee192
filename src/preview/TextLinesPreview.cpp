/*
 * Draws plain text as a picture of lines: the bytes are decoded, split and cleaned of control
 * characters, then the picture is sized from the line count and the longest line and painted in
 * one pass. The size is settled before the image is created, within a bound on its pixels, and
 * text beyond that bound is cut with a warning.
 */
#include "preview/TextLinesPreview.h"

#include "preview/FieldText.h"
#include "preview/LabelCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

constexpr qint64 kMaxPixels = 48'000'000;

QString decodeLines(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? decodeField(bytes, Charset::Windows1252) : text;
}

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the last line's own line break
    // Tabs are widened before the loop over characters, which would otherwise turn them into
    // symbols too. That loop maps 0x1B to U+241B, for instance, and 0x7F to U+2421.
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line.replace(QLatin1Char('\t'), QStringLiteral("        "));
        for (QChar& c : line)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = QChar(c.unicode() == 0x7F ? 0x2421 : 0x2400 + c.unicode());
    }
    return lines;
}

} // namespace

LabelPicture drawTextLines(const QByteArray& bytes, int dpi) {
    LabelPicture picture;
    QStringList lines = splitLines(decodeLines(bytes));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(std::max(1, dpi / 8));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    const QFontMetricsF m(font);
    const int lineHeight = dpi / 6;
    const int margin = dpi / 10;
    qsizetype widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, line.size());
    const int width = std::max(
        4 * dpi, margin * 2 + static_cast<int>(std::ceil(widest * m.horizontalAdvance(QLatin1Char('M')))));
    const int drawnWidth = std::min<qint64>(width, kMaxPixels / (margin * 2 + lineHeight));
    const qsizetype fit = (kMaxPixels / drawnWidth - margin * 2) / lineHeight;
    if (lines.size() > fit || drawnWidth < width) {
        picture.warnings << warning(
            WarningKind::Clamped, QString(), -1,
            PreviewText::tr("Texto grande demais para a pré-visualização; mostradas %1 "
                            "de %2 linhas.")
                .arg(std::min(fit, lines.size()))
                .arg(lines.size()));
        lines = lines.mid(0, fit);
    }
    picture.image =
        QImage(drawnWidth, margin * 2 + std::max<int>(1, lines.size()) * lineHeight, QImage::Format_RGB32);
    picture.image.setDotsPerMeterX(qRound(dpi / 0.0254));
    picture.image.setDotsPerMeterY(qRound(dpi / 0.0254));
    picture.image.fill(Qt::white);
    QPainter p(&picture.image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(Qt::black);
    // Centres the font's ascent and descent in the line: with a line of 33, ascent 23 and descent
    // 6, the baseline lies 25 dots down, leaving 2 dots above and 2 below.
    for (qsizetype i = 0; i < lines.size(); ++i)
        p.drawText(QPointF(margin, margin + i * lineHeight + (lineHeight + m.ascent() - m.descent()) / 2.0),
                   lines[i]);
    // The painter must let go of the image before it is replaced.
    p.end();
    picture.image = toPrinterDots(picture.image);
    return picture;
}

} // namespace preview
