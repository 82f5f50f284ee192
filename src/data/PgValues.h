#pragma once

// Conversions between the layer's values and libpq's text protocol. Internal
// to the data layer.

#include "data/Types.h"

#include <QByteArray>

#include <optional>

namespace data {

struct PgParam {
    unsigned oid = 0;
    QByteArray bytes;
    bool isNull = true;
    bool binary = false;
};

PgParam toPgParam(const Param& p);

std::optional<FieldKind> builtinKind(unsigned oid);
FieldKind kindOfCategory(char typcategory);

// Gives every field its reported name: server names without upper-case
// letters in upper case, and repeated names as NAME, NAME_1, NAME_2.
void nameFields(std::vector<FieldInfo>& fields);

struct DateTextFormat;
// A value of the server's text form; date-times in the session's DateStyle.
Variant fromPgText(const FieldInfo& field, const char* text, int length, const DateTextFormat& dates);

// Exact decimal text of a double, the shortest that reads back the same.
QByteArray numberLiteral(double v);

} // namespace data
