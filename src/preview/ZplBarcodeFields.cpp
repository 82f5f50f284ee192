/*
 * Reads a barcode command, its field data and the current printer state into a BarcodeField for
 * painting. readBarcodeField fills in the defaults from the state, then hands the field to the
 * reader for the command's code, which sets the symbology, the bytes to encode and the text that
 * goes with them. The order matters: readers overwrite the defaults, and the raw field data is
 * completed from the encoded bytes afterwards if a reader left it empty. Problems are added to the
 * caller's warning list while reading goes on, and a field without data gives no result.
 */
#include "preview/ZplBarcodeFields.h"

#include "preview/ZplParams.h"

#include <algorithm>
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
    // Each code is dropped or replaced together with its ">": ">:AB>5123" becomes "AB123" and
    // "A><B" becomes "A>B". A ">" at the very end has no character after it and is kept as data.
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

// Manual input: a character-mode letter, and in byte mode (B) the count of
// the bytes that follow. The printer encodes that many bytes: a count
// shorter than the data cuts it.
QByteArray qrManualData(const QByteArray& data, BarcodeField& field, const ZplCommand& cmd,
                        QList<Warning>& warnings) {
    if (data.isEmpty())
        return data;
    // For other letters just the letter goes; fieldData stays empty here and readBarcodeField
    // fills it from the result.
    if (data[0] != 'B')
        return data.mid(1);
    // "B0003ABCDE" leaves "ABCDE" in fieldData, while the count of 3 cuts the encoded data to
    // "ABC". A count that is not a number, or that reaches the data's length, leaves the data
    // whole.
    field.fieldData = data.mid(5);
    bool ok = false;
    const int count = data.mid(1, 4).toInt(&ok);
    if (!ok || count >= field.fieldData.size())
        return field.fieldData;
    warnings << barcodeWarning(WarningKind::Malformed, cmd,
                               PreviewText::tr("o modo byte conta %1 bytes e o campo traz %2; a impressora "
                                               "codifica só os %1 primeiros.")
                                   .arg(count)
                                   .arg(field.fieldData.size()));
    // A negative count such as "-001" parses as a number, so it is raised to 0 and gives empty
    // data.
    return field.fieldData.left(std::max(0, count));
}

// ^BQ field data starts with the error correction level and the input mode:
// "QA," then the data; in manual mode a character-mode letter follows the
// comma (B with a four-digit byte count).
QByteArray qrData(const QByteArray& bytes, BarcodeField& field, const ZplCommand& cmd,
                  QList<Warning>& warnings) {
    static const QByteArray kLevels = "LMQH";
    // The length is tested first, as the other tests read the first three bytes.
    if (bytes.size() < 3 || bytes[2] != ',' || !kLevels.contains(bytes[0]) ||
        !(bytes[1] == 'A' || bytes[1] == 'M')) {
        warnings << barcodeWarning(WarningKind::Malformed, cmd,
                                   PreviewText::tr("os dados não começam com o nível de correção e o modo "
                                                   "(por exemplo QA,); a impressora leria os dois primeiros "
                                                   "caracteres como tais."));
        // Without a valid start nothing is stripped, and the correction level taken from the
        // command's parameter stands.
        return bytes;
    }
    // Levels L, M, Q and H become 1 to 4, so "QA,1234" sets level 3 and leaves "1234". This
    // replaces the level from the command's parameter.
    field.errorCorrection = static_cast<int>(kLevels.indexOf(bytes[0])) + 1;
    const QByteArray data = bytes.mid(3);
    return bytes[1] == 'M' ? qrManualData(data, field, cmd, warnings) : data;
}

int defaultQrMagnification(int dpi) {
    return dpi >= 600 ? 6 : dpi >= 300 ? 3 : 2;
}

// The wide-to-narrow ratio the encoder draws these symbologies with.
double drawnRatio(Symbology s) {
    return s == Symbology::Code39 ? 2.0 : 3.0;
}

// One reader per symbology: each takes the command's own parameters and
// the field data the way that symbology's command defines them.
struct FieldInput {
    const ZplCommand& cmd;
    const ParamReader& p;
    const QByteArray& bytes;
    const QString& text;
    const PrinterState& state;
    QList<Warning>& warnings;
};

// The height and the interpretation line from parameter `first` on, in the
// order these commands share.
void readHeightAndInterpretation(const FieldInput& in, BarcodeField& f, int first) {
    // Uses three parameters in a row. Code 39 passes 2, as its parameter 1 is the check digit; the
    // other callers pass 1.
    f.height = in.p.integer(first, in.state.barHeight, 1, kMaxDots);
    f.interpretation = in.p.yesNo(first + 1, true);
    f.interpretationAbove = in.p.yesNo(first + 2, false);
}

void readCode128(const FieldInput& in, BarcodeField& f) {
    f.symbology = Symbology::Code128;
    readHeightAndInterpretation(in, f, 1);
    if (in.p.yesNo(4, false))
        in.warnings << barcodeWarning(WarningKind::Unsupported, in.cmd,
                                      PreviewText::tr("o dígito verificador UCC não é desenhado."));
    const char mode = in.p.letter(5, 'N', "NUAD");
    if (mode == 'U' || mode == 'D')
        in.warnings << barcodeWarning(
            WarningKind::Unsupported, in.cmd,
            PreviewText::tr("o modo %1 é desenhado como Code 128 simples.").arg(QLatin1Char(mode)));
    // Invocation codes are interpreted in mode N alone: there "A>5B" gives "AB", while in the
    // other modes the ">5" remains part of the data.
    f.text = mode == 'N' ? code128Data(in.text, in.cmd, in.warnings) : in.text;
    f.data = f.text.toUtf8();
}

void readEan13(const FieldInput& in, BarcodeField& f) {
    f.symbology = Symbology::Ean13;
    readHeightAndInterpretation(in, f, 1);
    // Twelve digits; the printer computes the check digit itself.
    f.data = in.bytes.left(12);
    f.fieldData = in.bytes;
    if (in.bytes.size() != 12)
        in.warnings << barcodeWarning(
            WarningKind::Malformed, in.cmd,
            PreviewText::tr("EAN-13 leva 12 dígitos; recebeu %1.").arg(in.bytes.size()));
    if (f.data.size() < 12)
        f.data = f.data.rightJustified(12, '0');
    f.text = QString::fromLatin1(f.data);
}

void readCode39(const FieldInput& in, BarcodeField& f) {
    f.symbology = Symbology::Code39;
    f.checkDigit = in.p.yesNo(1, false);
    readHeightAndInterpretation(in, f, 2);
    f.text = in.text;
    // Encodes the decoded text as UTF-8, unlike Interleaved 2 of 5 below, which passes on the
    // field's bytes unconverted.
    f.data = in.text.toUtf8();
}

void readInterleaved2of5(const FieldInput& in, BarcodeField& f) {
    f.symbology = Symbology::Interleaved2of5;
    readHeightAndInterpretation(in, f, 1);
    f.checkDigit = in.p.yesNo(4, false);
    f.text = in.text;
    f.data = in.bytes;
}

void readQrCode(const FieldInput& in, BarcodeField& f) {
    f.symbology = Symbology::QrCode;
    if (in.p.integer(1, 2, 1, 2) != 2)
        in.warnings << barcodeWarning(WarningKind::Unsupported, in.cmd,
                                      PreviewText::tr("o modelo 1 é desenhado como modelo 2."));
    // Replaces the module width set from the state; without a parameter it depends on the
    // resolution, giving 2 at 203 dpi, 3 at 300 and 6 at 600.
    f.module = in.p.integer(2, defaultQrMagnification(in.state.dpi), 1, 10);
    // Has to be set before qrData runs, because a level at the start of the field data takes
    // precedence over this one.
    f.errorCorrection = static_cast<int>(QByteArray("LMQH").indexOf(in.p.letter(3, 'Q', "HQML"))) + 1;
    f.interpretation = false;
    f.data = qrData(in.bytes, f, in.cmd, in.warnings);
    // Decoded from the bytes left after qrData, so the text holds neither the level and mode
    // prefix nor anything past a byte count.
    f.text = decodeField(f.data, in.state.charset);
}

void readDataMatrix(const FieldInput& in, BarcodeField& f) {
    f.symbology = Symbology::DataMatrix;
    f.module = in.p.integer(1, 0, 0, kMaxDots); // 0: from the ^BY height
    if (in.p.integer(2, 200, 0, 200) != 200)
        in.warnings << barcodeWarning(WarningKind::Unsupported, in.cmd,
                                      PreviewText::tr("só a qualidade 200 (ECC 200) é desenhada."));
    if (in.p.has(3) || in.p.has(4))
        in.warnings << barcodeWarning(WarningKind::Unsupported, in.cmd,
                                      PreviewText::tr("o número de colunas e linhas é escolhido pelo tamanho "
                                                      "dos dados."));
    f.interpretation = false;
    // The field's bytes are encoded as they came; the decoded text goes into f.text alone.
    f.data = in.bytes;
    f.text = in.text;
}

// The last branch takes every code not tested above, so a new barcode command needs its own test
// before it.
void readSymbology(const FieldInput& in, BarcodeField& f) {
    const QByteArray& c = in.cmd.code;
    if (c == "BC")
        readCode128(in, f);
    else if (c == "BE")
        readEan13(in, f);
    else if (c == "B3")
        readCode39(in, f);
    else if (c == "B2")
        readInterleaved2of5(in, f);
    else if (c == "BQ")
        readQrCode(in, f);
    else // BX
        readDataMatrix(in, f);
}

} // namespace

std::optional<BarcodeField> readBarcodeField(const ZplCommand& cmd, const QByteArray& bytes,
                                             const QString& text, const PrinterState& state, Placement& at,
                                             QList<Warning>& warnings) {
    const ParamReader p(cmd, warnings);
    BarcodeField f;
    f.module = state.module;
    f.height = state.barHeight;
    // Written to the caller's placement at once, so it changes even when no barcode is returned.
    at.orientation = p.orientation(0, Orientation::Normal);
    // Must follow the defaults above, as a reader sets the height or module only where its command
    // has such a parameter.
    readSymbology(FieldInput{cmd, p, bytes, text, state, warnings}, f);
    if (f.fieldData.isEmpty())
        f.fieldData = f.data;
    const bool ratioMatters = f.symbology == Symbology::Code39 || f.symbology == Symbology::Interleaved2of5;
    // The tolerance absorbs small differences: Code 39 at ratio 2.0 passes without a warning, at
    // 2.5 it gets one.
    if (ratioMatters && std::abs(state.ratio - drawnRatio(f.symbology)) > 0.05)
        warnings << barcodeWarning(WarningKind::Unsupported, cmd,
                                   PreviewText::tr("desenhado com a razão %1:1 entre barras largas e "
                                                   "estreitas (^BY pede %2:1); a largura impressa difere.")
                                       .arg(drawnRatio(f.symbology))
                                       .arg(state.ratio));
    // Tested on the data to encode, so a QR field of just "QA," counts as empty although bytes
    // were sent.
    if (f.data.isEmpty()) {
        warnings << barcodeWarning(WarningKind::Malformed, cmd,
                                   PreviewText::tr("sem dados: nada é desenhado."));
        return std::nullopt;
    }
    return f;
}

} // namespace preview
