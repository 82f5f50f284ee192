#pragma once

// A label format read into what it draws: text fields, bar codes, boxes and
// circles, in dots, each where the printer would put it.

#include "preview/PreviewTypes.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>
#include <variant>

namespace preview {

enum class Orientation { Normal, Rotated, Inverted, Bottom }; // N, R (90° clockwise), I, B

// Where a field goes: ^FO puts the top left corner of the field at origin,
// ^FT puts its typesetting point there (a text's baseline, a bar code's base).
struct Placement {
    QPointF origin;
    bool typeset = false;
    Orientation orientation = Orientation::Normal;
};

// Maps the field's own coordinates (top left corner at 0,0, size as given,
// typesetting point at typesetPoint) onto the label.
QTransform placementTransform(const Placement& at, const QSizeF& size, const QPointF& typesetPoint);

struct FontSpec {
    char name = 'A';
    int height = 0; // dots; 0 = the font's own
    int width = 0;
};

struct FieldBlock {
    int width = 0;
    int maxLines = 1;
    int lineSpacing = 0;
    char justification = 'L';
    int hangingIndent = 0;
};

struct TextField {
    FontSpec font;
    QString text;
    std::optional<FieldBlock> block;
};

enum class Symbology { Code128, Ean13, Code39, Interleaved2of5, QrCode, DataMatrix };

struct BarcodeField {
    Symbology symbology = Symbology::Code128;
    QByteArray data; // the bytes to encode, as the printer encodes them
    // What the field carries: the same as data unless the printer encodes
    // something else of it (EAN-13 data of another length than 12, a QR code
    // whose byte count is shorter than its data).
    QByteArray fieldData;
    QString text;    // the same as text, for the interpretation line
    int module = 2;  // narrow bar or module, dots
    int height = 10; // bars, dots
    bool interpretation = true;
    bool interpretationAbove = false;
    bool checkDigit = false;
    int errorCorrection = 3; // QR: 1 = L, 2 = M, 3 = Q, 4 = H
};

struct BoxField {
    int width = 1, height = 1, thickness = 1;
    bool white = false;
    int rounding = 0; // 0..8
};

struct CircleField {
    int diameter = 3, thickness = 1;
    bool white = false;
};

struct Element {
    Placement at;
    std::variant<TextField, BarcodeField, BoxField, CircleField> shape;
    bool reverse = false; // ^FR: inverts what lies under it
    QString command;      // the command that drew it, for warnings
    qsizetype offset = 0;
};

struct LabelLayout {
    int width = 0;  // dots
    int length = 0; // dots
    int copies = 1;
    QList<Element> elements;
    QList<Warning> warnings;
};

} // namespace preview
