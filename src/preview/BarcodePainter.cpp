#include "preview/FieldPainters.h"

#include <QFontMetricsF>

#include <zint.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace preview {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

int zintSymbology(Symbology s) {
    switch (s) {
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Ean13:
        return BARCODE_EANX;
    case Symbology::Code39:
        return BARCODE_CODE39;
    case Symbology::Interleaved2of5:
        return BARCODE_C25INTER;
    case Symbology::QrCode:
        return BARCODE_QRCODE;
    case Symbology::DataMatrix:
        return BARCODE_DATAMATRIX;
    }
    return BARCODE_CODE128;
}

bool isMatrix(Symbology s) {
    return s == Symbology::QrCode || s == Symbology::DataMatrix;
}

// Encodes the field; the vector output is left to the caller, who knows the
// module size only once the symbol's rows are known. None on an error, which
// is reported.
Symbol encode(const PaintContext& ctx, const BarcodeField& field) {
    Symbol s(ZBarcode_Create());
    s->symbology = zintSymbology(field.symbology);
    // Matrix symbols carry the field's bytes as they are; linear symbols take
    // the text (the encoder packs it in the symbology's own character set).
    s->input_mode = isMatrix(field.symbology) ? DATA_MODE : UNICODE_MODE;
    s->show_hrt = field.symbology == Symbology::Ean13 && field.interpretation && !field.interpretationAbove;
    if (field.checkDigit)
        s->option_2 = 1;
    if (field.symbology == Symbology::QrCode)
        s->option_1 = field.errorCorrection;
    if (field.symbology == Symbology::DataMatrix)
        s->option_3 = DM_SQUARE;
    const int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(field.data.constData()),
                                   static_cast<int>(field.data.size()));
    if (rc >= ZINT_ERROR) {
        ctx.warnings << warning(WarningKind::Malformed, ctx.element.command, ctx.element.offset,
                                PreviewText::tr("%1: o código de barras não pode ser gerado (%2).")
                                    .arg(ctx.element.command, QString::fromUtf8(s->errtxt)));
        return nullptr;
    }
    return s;
}

int moduleOf(const BarcodeField& field, const zint_symbol& s) {
    if (field.symbology == Symbology::DataMatrix && field.module == 0)
        return std::max(1, field.height / std::max(1, s.rows)); // ^BX without a size: the ^BY height
    return std::max(1, field.module);
}

QFont interpretationFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The encoder's own texts (EAN-13 digits under and beside the bars).
void drawSymbolTexts(const PaintContext& ctx, const zint_vector& v, const QTransform& field) {
    for (const zint_vector_string* s = v.strings; s; s = s->next) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
        const QFont font = interpretationFont(static_cast<int>(s->fsize));
        const double natural = QFontMetricsF(font).horizontalAdvance(text);
        const double xScale = s->width > 0 && natural > 0 ? std::min(1.0, s->width / natural) : 1.0;
        const double drawn = natural * xScale;
        const double left = s->halign == 1 ? s->x : s->halign == 2 ? s->x - drawn : s->x - drawn / 2;
        QTransform t;
        t.translate(left, s->y);
        t.scale(xScale, 1);
        ctx.painter.setFont(font);
        ctx.painter.setWorldTransform(t * field * ctx.base);
        ctx.painter.drawText(QPointF(0, 0), text);
    }
}

// The bars' height in modules, within what the encoder draws (1 to 2000).
float barHeight(const PaintContext& ctx, const BarcodeField& field, int module) {
    constexpr int kMaxModules = 2000;
    const int height = std::clamp(field.height, module, kMaxModules * module);
    if (height != field.height)
        ctx.warnings << warning(WarningKind::Clamped, ctx.element.command, ctx.element.offset,
                                PreviewText::tr("%1: barras de %2 pontos desenhadas com %3.")
                                    .arg(ctx.element.command)
                                    .arg(field.height)
                                    .arg(height));
    return static_cast<float>(height) / module;
}

} // namespace

QRectF paintBarcode(const PaintContext& ctx, const BarcodeField& field) {
    const Symbol s = encode(ctx, field);
    if (!s)
        return {};
    const int module = moduleOf(field, *s);
    s->scale = module / 2.0f; // the encoder's vectors are half a module per unit
    if (!isMatrix(field.symbology))
        s->height = barHeight(ctx, field, module);
    if (ZBarcode_Buffer_Vector(s.get(), 0) >= ZINT_ERROR || !s->vector) {
        ctx.warnings << warning(WarningKind::Malformed, ctx.element.command, ctx.element.offset,
                                QString::fromUtf8(s->errtxt));
        return {};
    }
    const zint_vector& v = *s->vector;
    // Our own interpretation line, in a cell of eight modules, one module away
    // from the bars; the encoder draws EAN-13's (digits beside the guards).
    const bool ownText = field.interpretation && !s->show_hrt;
    const QString text = std::strlen(reinterpret_cast<const char*>(s->text)) > 0
                             ? QString::fromUtf8(reinterpret_cast<const char*>(s->text))
                             : field.text;
    const double textHeight = ownText ? std::max(10, 8 * module) : 0;
    const double textBand = ownText ? textHeight + module : 0;
    const double barsTop = field.interpretationAbove ? textBand : 0;
    const double barsHeight = isMatrix(field.symbology) ? v.height : s->height * module;
    const QSizeF size(v.width, std::max<double>(v.height, barsHeight) + textBand);
    const QTransform t = placementTransform(ctx.element.at, size, QPointF(0, barsTop + barsHeight));

    ctx.painter.save();
    ctx.painter.setWorldTransform(t * ctx.base);
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        ctx.painter.fillRect(QRectF(r->x, barsTop + r->y, r->width, r->height), ctx.ink);
    ctx.painter.setPen(ctx.ink);
    drawSymbolTexts(ctx, v, t);
    if (ownText) {
        const QFont font = interpretationFont(static_cast<int>(textHeight));
        const QFontMetricsF m(font);
        const double baseline = (field.interpretationAbove ? 0 : barsHeight + module) +
                                textHeight * m.ascent() / (m.ascent() + m.descent());
        ctx.painter.setFont(font);
        ctx.painter.setWorldTransform(t * ctx.base);
        ctx.painter.drawText(QPointF((v.width - m.horizontalAdvance(text)) / 2, baseline), text);
    }
    ctx.painter.restore();
    return t.mapRect(QRectF(QPointF(0, 0), size));
}

} // namespace preview
