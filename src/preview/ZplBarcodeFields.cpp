#include "preview/ZplBarcodeFields.h"

#include "preview/ZplParams.h"

#include <cmath>

namespace preview {

namespace {

Warning barcodeWarning(WarningKind kind, const ZplCommand& cmd, const QString& text) {
    return warning(kind, cmd.name(), cmd.offset, cmd.name() + QStringLiteral(": ") + text);
}

// Code 128 field data may hold invocation codes (">" and one character). The
// start and subset codes only choose how the data is packed, which the
// encoder chooses again; the data the symbol carries stays the same.
QString code128Data(const QString& text, const ZplCommand& cmd, QList<Warning>& warnings) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('>') || i + 1 >= text.size()) {
            out.append(text[i]);
            continue;
        }
        const QChar code = text[++i];
        if (code == QLatin1Char('<'))
            out.append(QLatin1Char('>'));
        else if (code == QLatin1Char('8'))
            warnings << barcodeWarning(WarningKind::Unsupported, cmd,
                                       PreviewText::tr("o caractere de função FNC1 (>8) não é desenhado."));
        else if (!QStringLiteral("9:;567").contains(code))
            warnings << barcodeWarning(WarningKind::Unsupported, cmd,
                                       PreviewText::tr("código de invocação >%1 não é desenhado.").arg(code));
    }
    return out;
}

// ^BQ field data starts with the error correction level and the input mode:
// "QA," then the data; in manual mode a character-mode letter follows the
// comma (B with a four-digit byte count).
QByteArray qrData(const QByteArray& bytes, BarcodeField& field, const ZplCommand& cmd,
                  QList<Warning>& warnings) {
    static const QByteArray kLevels = "LMQH";
    if (bytes.size() < 3 || bytes[2] != ',' || !kLevels.contains(bytes[0]) ||
        !(bytes[1] == 'A' || bytes[1] == 'M')) {
        warnings << barcodeWarning(WarningKind::Malformed, cmd,
                                   PreviewText::tr("os dados não começam com o nível de correção e o modo "
                                                   "(por exemplo QA,); a impressora leria os dois primeiros "
                                                   "caracteres como tais."));
        return bytes;
    }
    field.errorCorrection = static_cast<int>(kLevels.indexOf(bytes[0])) + 1;
    QByteArray data = bytes.mid(3);
    if (bytes[1] == 'M' && !data.isEmpty())
        data = data.mid(data[0] == 'B' ? 5 : 1);
    return data;
}

int defaultQrMagnification(int dpi) {
    return dpi >= 600 ? 6 : dpi >= 300 ? 3 : 2;
}

// The wide-to-narrow ratio the encoder draws these symbologies with.
double drawnRatio(Symbology s) {
    return s == Symbology::Code39 ? 2.0 : 3.0;
}

} // namespace

std::optional<BarcodeField> readBarcodeField(const ZplCommand& cmd, const QByteArray& bytes,
                                             const QString& text, const PrinterState& state, Placement& at,
                                             QList<Warning>& warnings) {
    const ParamReader p(cmd, warnings);
    BarcodeField f;
    f.module = state.module;
    f.height = state.barHeight;
    at.orientation = p.orientation(0, Orientation::Normal);
    const QByteArray& c = cmd.code;
    if (c == "BC") {
        f.symbology = Symbology::Code128;
        f.height = p.integer(1, state.barHeight, 1, kMaxDots);
        f.interpretation = p.yesNo(2, true);
        f.interpretationAbove = p.yesNo(3, false);
        if (p.yesNo(4, false))
            warnings << barcodeWarning(WarningKind::Unsupported, cmd,
                                       PreviewText::tr("o dígito verificador UCC não é desenhado."));
        const char mode = p.letter(5, 'N', "NUAD");
        if (mode == 'U' || mode == 'D')
            warnings << barcodeWarning(
                WarningKind::Unsupported, cmd,
                PreviewText::tr("o modo %1 é desenhado como Code 128 simples.").arg(QLatin1Char(mode)));
        f.text = mode == 'N' ? code128Data(text, cmd, warnings) : text;
        f.data = f.text.toUtf8();
    } else if (c == "BE") {
        f.symbology = Symbology::Ean13;
        f.height = p.integer(1, state.barHeight, 1, kMaxDots);
        f.interpretation = p.yesNo(2, true);
        f.interpretationAbove = p.yesNo(3, false);
        // Twelve digits; the printer computes the check digit itself.
        f.data = bytes.left(12);
        if (bytes.size() != 12)
            warnings << barcodeWarning(
                WarningKind::Malformed, cmd,
                PreviewText::tr("EAN-13 leva 12 dígitos; recebeu %1.").arg(bytes.size()));
        if (f.data.size() < 12)
            f.data = f.data.rightJustified(12, '0');
        f.text = QString::fromLatin1(f.data);
    } else if (c == "B3") {
        f.symbology = Symbology::Code39;
        f.checkDigit = p.yesNo(1, false);
        f.height = p.integer(2, state.barHeight, 1, kMaxDots);
        f.interpretation = p.yesNo(3, true);
        f.interpretationAbove = p.yesNo(4, false);
        f.text = text;
        f.data = text.toUtf8();
    } else if (c == "B2") {
        f.symbology = Symbology::Interleaved2of5;
        f.height = p.integer(1, state.barHeight, 1, kMaxDots);
        f.interpretation = p.yesNo(2, true);
        f.interpretationAbove = p.yesNo(3, false);
        f.checkDigit = p.yesNo(4, false);
        f.text = text;
        f.data = bytes;
    } else if (c == "BQ") {
        f.symbology = Symbology::QrCode;
        if (p.integer(1, 2, 1, 2) != 2)
            warnings << barcodeWarning(WarningKind::Unsupported, cmd,
                                       PreviewText::tr("o modelo 1 é desenhado como modelo 2."));
        f.module = p.integer(2, defaultQrMagnification(state.dpi), 1, 10);
        f.errorCorrection = static_cast<int>(QByteArray("LMQH").indexOf(p.letter(3, 'Q', "HQML"))) + 1;
        f.interpretation = false;
        f.data = qrData(bytes, f, cmd, warnings);
        f.text = decodeField(f.data, state.charset);
    } else { // BX
        f.symbology = Symbology::DataMatrix;
        f.module = p.integer(1, 0, 0, kMaxDots); // 0: from the ^BY height
        if (p.integer(2, 200, 0, 200) != 200)
            warnings << barcodeWarning(WarningKind::Unsupported, cmd,
                                       PreviewText::tr("só a qualidade 200 (ECC 200) é desenhada."));
        if (p.has(3) || p.has(4))
            warnings << barcodeWarning(
                WarningKind::Unsupported, cmd,
                PreviewText::tr("o número de colunas e linhas é escolhido pelo tamanho "
                                "dos dados."));
        f.interpretation = false;
        f.data = bytes;
        f.text = text;
    }
    const bool ratioMatters = f.symbology == Symbology::Code39 || f.symbology == Symbology::Interleaved2of5;
    if (ratioMatters && std::abs(state.ratio - drawnRatio(f.symbology)) > 0.05)
        warnings << barcodeWarning(WarningKind::Unsupported, cmd,
                                   PreviewText::tr("desenhado com a razão %1:1 entre barras largas e "
                                                   "estreitas (^BY pede %2:1); a largura impressa difere.")
                                       .arg(drawnRatio(f.symbology))
                                       .arg(state.ratio));
    if (f.data.isEmpty()) {
        warnings << barcodeWarning(WarningKind::Malformed, cmd,
                                   PreviewText::tr("sem dados: nada é desenhado."));
        return std::nullopt;
    }
    return f;
}

} // namespace preview
