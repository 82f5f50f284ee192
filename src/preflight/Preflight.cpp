/*
 * Draws the formats of a ZPL job and reads their bar codes back from the picture, to find the
 * first one that leaves the label, cannot be read or gives other data. check walks the formats in
 * order, checkLabel draws one and pairs each bar code field with its drawn area, and checkField
 * judges that field. The first refusal ends the whole walk, so later fields and formats stay
 * unjudged. Bytes that are not ZPL pass without being drawn.
 */
#include "preflight/Preflight.h"

#include "preflight/BarcodeReader.h"
#include "preview/LabelPreview.h"

#include <QGuiApplication>

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace preflight {

namespace {

// A field may end on the label's last dot: half a dot of slack, as the
// preview's own warning allows.
constexpr double kSlack = 0.5;

// What reading the symbol may give besides the field's own data: EAN-13
// adds its check digit to twelve digits; Code 39 and Interleaved 2 of 5 add
// theirs when asked, and the latter a leading zero to an odd count.
bool sameData(const preview::BarcodeField& f, QByteArray read) {
    const QByteArray& carried = f.fieldData;
    if (read == carried)
        return true;
    switch (f.symbology) {
    // Twelve digits 789123456789 match any thirteen that begin with them; the added digit's own
    // value is not compared.
    case preview::Symbology::Ean13:
        return carried.size() == 12 && read.size() == 13 && read.startsWith(carried);
    case preview::Symbology::Code39:
        return f.checkDigit && read.size() == carried.size() + 1 && read.startsWith(carried);
    case preview::Symbology::Interleaved2of5:
        // The check digit goes before the leading zero is looked for, as the size test counts on
        // it. With a check digit, 1234 may read as 01234C: the chop leaves 01234, one longer than
        // the field, and dropping the zero gives 1234.
        if (f.checkDigit)
            read.chop(1);
        if (read.size() == carried.size() + 1 && read.startsWith('0'))
            read.remove(0, 1);
        return read == carried;
    default:
        return false;
    }
}

bool rotated(preview::Orientation o) {
    return o == preview::Orientation::Rotated || o == preview::Orientation::Bottom;
}

// The width is tested first, so an area past both edges is reported as PastWidth. On a label 800
// dots wide, a right edge at 800.5 still passes and one at 801 does not.
std::optional<Cause> outside(const QRectF& area, const preview::LabelLayout& layout) {
    if (area.left() < -kSlack || area.right() > layout.width + kSlack)
        return Cause::PastWidth;
    if (area.top() < -kSlack || area.bottom() > layout.length + kSlack)
        return Cause::PastLength;
    return std::nullopt;
}

std::optional<Refusal> checkField(const preview::Element& e, const preview::BarcodeField& f,
                                  const QRectF& area, const preview::LabelPicture& picture,
                                  const preview::LabelLayout& layout) {
    Refusal r;
    r.command = e.command;
    r.symbology = f.symbology;
    r.origin = e.at.origin.toPoint();
    // Position is judged before reading: a symbol that runs off the label is refused even if it
    // could be read.
    if (const std::optional<Cause> cause = outside(area, layout)) {
        r.cause = *cause;
        r.limit = *cause == Cause::PastWidth ? layout.width : layout.length;
        return r;
    }
    // Nothing drawn (the encoder refused the data) reads as nothing.
    const QList<QByteArray> read = area.isEmpty() ? QList<QByteArray>{}
                                                  : readBarcodes(picture.image, area.toAlignedRect(),
                                                                 f.symbology, rotated(e.at.orientation));
    // One match is enough, since the area may hold more than one symbol of the kind.
    for (const QByteArray& data : read)
        if (sameData(f, data))
            return std::nullopt;
    r.cause = read.isEmpty() ? Cause::Unreadable : Cause::OtherData;
    if (!read.isEmpty()) {
        r.expected = QString::fromUtf8(f.fieldData);
        r.read = QString::fromUtf8(read.first());
    }
    return r;
}

std::optional<Refusal> checkLabel(const preview::LabelDocument& document, qsizetype index) {
    const preview::LabelLayout& layout = document.layout(index);
    // A format without bar codes is never drawn.
    const bool anyBarcode = std::any_of(layout.elements.begin(), layout.elements.end(), [](const auto& e) {
        return std::holds_alternative<preview::BarcodeField>(e.shape);
    });
    if (!anyBarcode)
        return std::nullopt;
    const preview::LabelPicture picture = document.draw(index);
    // The index ties an element to its area in the picture. An element without an area gets an
    // empty rectangle, which passes the bounds test and ends as Unreadable.
    for (qsizetype i = 0; i < layout.elements.size(); ++i) {
        const preview::Element& e = layout.elements[i];
        const auto* field = std::get_if<preview::BarcodeField>(&e.shape);
        if (!field)
            continue;
        if (std::optional<Refusal> r = checkField(e, *field, picture.areas.value(i), picture, layout)) {
            r->label = index;
            return r;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Refusal> check(const QByteArray& bytes, int dpi) {
    // The cast gives null both without an application and with one that is not a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::logic_error("the preflight draws labels: it needs a QGuiApplication");
    const preview::LabelDocument document(bytes, dpi);
    if (!document.zpl())
        return std::nullopt;
    for (qsizetype i = 0; i < document.size(); ++i)
        if (std::optional<Refusal> r = checkLabel(document, i))
            return r;
    return std::nullopt;
}

// There is no default case, so the compiler can warn about an enumerator without a name.
QString symbologyName(preview::Symbology symbology) {
    switch (symbology) {
    case preview::Symbology::Code128:
        return QStringLiteral("Code 128");
    case preview::Symbology::Ean13:
        return QStringLiteral("EAN-13");
    case preview::Symbology::Code39:
        return QStringLiteral("Code 39");
    case preview::Symbology::Interleaved2of5:
        return QStringLiteral("Interleaved 2 of 5");
    case preview::Symbology::QrCode:
        return QStringLiteral("QR Code");
    case preview::Symbology::DataMatrix:
        return QStringLiteral("Data Matrix");
    }
    return {};
}

} // namespace preflight
