#pragma once

#include "data/Variant.h"

#include <QString>

#include <vector>

namespace data {

// How a parameter is sent: numbers go as exact decimals so that the server
// compares them with numeric columns (and uses their indexes), texts go
// untyped so that the server coerces them as it would a quoted literal.
enum class ParamType { Unknown, Float, Integer, String, Date, DateTime, Blob };

struct Param {
    QString name;
    ParamType type = ParamType::Unknown;
    Variant value;
};

enum class FieldKind { Integer, Float, DateTime, Text, Blob, Other };

struct FieldInfo {
    QString name;       // reported the ERP's way: all-lower-case server names in upper case
    QString serverName; // what the server called it; what SQL written by the module must quote
    FieldKind kind = FieldKind::Other;
    unsigned typeOid = 0;
};

using Row = std::vector<Variant>;

struct ResultTable {
    std::vector<FieldInfo> fields;
    std::vector<Row> rows;
    long long rowsAffected = 0;
    bool hasRows = false; // the statement returned a row set (even an empty one)
};

// The one quoting routine of every text written into SQL (the windows reach
// it as framework::clauses::quotedIdentifier / quotedLiteral). A NUL is
// dropped: the client library would end the statement there.
// An identifier: double quotes, embedded ones doubled.
QString quoteIdentifier(const QString& name);
// A value as an SQL string literal: single quotes, embedded ones doubled.
QString quoteLiteral(const QString& value);

} // namespace data
