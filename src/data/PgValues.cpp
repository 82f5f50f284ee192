#include "data/PgValues.h"

#include "data/DateTime.h"
#include "data/DbError.h"
#include "data/PgDateTime.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace data {

namespace {
// Type oids of the server's built-in types (pg_type.dat).
enum : unsigned {
    kBool = 16,
    kBytea = 17,
    kChar = 18,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kNumeric = 1700,
};

QByteArray timestampText(double days, bool dateOnly) {
    // A timestamp without time zone is the date and time as they stand; the
    // common years are written directly (QDateTime would look up the local
    // zone for nothing).
    const DayParts p = dayParts(days);
    if (p.date.isValid() && p.time.isValid() && p.date.year() >= 1 && p.date.year() <= 9999) {
        const QTime t = dateOnly ? QTime(0, 0) : p.time;
        char buf[32];
        const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.date.year(),
                                    p.date.month(), p.date.day(), t.hour(), t.minute(), t.second(), t.msec());
        return QByteArray(buf, n);
    }
    QDateTime dt = fromDays(days);
    if (dateOnly)
        dt.setTime(QTime(0, 0));
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
}

} // namespace

QByteArray numberLiteral(double v) {
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QByteArray(buf, static_cast<int>(res.ptr - buf));
}

namespace {
// A parameter bound without a type takes the type of its value.
ParamType boundType(const Param& p) {
    if (p.type != ParamType::Unknown)
        return p.type;
    switch (p.value.type()) {
    case Variant::Type::Number:
        return ParamType::Float;
    case Variant::Type::Integer:
        return ParamType::Integer;
    case Variant::Type::Text:
        return ParamType::String;
    case Variant::Type::DateTime:
        return ParamType::DateTime;
    case Variant::Type::Bytes:
        return ParamType::Blob;
    case Variant::Type::Null:
        break;
    }
    return ParamType::Unknown;
}

// The type the server is told, and how the value travels. A text goes
// untyped (oid 0), so the server reads it as whatever the statement needs.
PgParam typedNull(ParamType type) {
    PgParam out;
    switch (type) {
    case ParamType::Float:
        out.oid = kNumeric;
        break;
    case ParamType::Integer:
        out.oid = kInt8;
        break;
    case ParamType::Date:
    case ParamType::DateTime:
        out.oid = kTimestamp;
        break;
    case ParamType::Blob:
        out.oid = kBytea;
        out.binary = true;
        break;
    case ParamType::String:
    case ParamType::Unknown:
        break;
    }
    return out;
}

QByteArray encoded(ParamType type, const Variant& value, const QString& text) {
    switch (type) {
    case ParamType::Float:
        return numberLiteral(value.toDouble());
    case ParamType::Integer:
        return QByteArray::number(static_cast<qlonglong>(value.toInt64()));
    case ParamType::Date:
        return timestampText(value.toDateTime(), true);
    case ParamType::DateTime:
        return timestampText(value.toDateTime(), false);
    case ParamType::Blob:
        return value.toBytes();
    case ParamType::String:
    case ParamType::Unknown:
        break;
    }
    return (value.type() == Variant::Type::Text ? text : value.toString()).toUtf8();
}
} // namespace

PgParam toPgParam(const Param& p) {
    const ParamType type = boundType(p);
    PgParam out = typedNull(type);
    // libpq reads a text value up to its first NUL, so the server would
    // compare with the part before it; a NUL is dropped, as the quoting
    // routine drops it.
    const bool isText = p.value.type() == Variant::Type::Text;
    const QString text = isText ? QString(p.value.toString()).remove(QChar(0)) : QString();
    // As on the ERP's server, an empty text is NULL, whatever it is bound as:
    // "numero_caixa = :numero_caixa" must not find the boxes numbered ''.
    if (p.value.isNull() || (isText && text.isEmpty()))
        return out;
    out.isNull = false;
    try {
        out.bytes = encoded(type, p.value, text);
    } catch (const std::exception& e) {
        throw DbError::local(QStringLiteral("Parameter '%1': %2").arg(p.name, QString::fromUtf8(e.what())));
    }
    return out;
}

std::optional<FieldKind> builtinKind(unsigned oid) {
    switch (oid) {
    case kBool:
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
        return FieldKind::Integer;
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return FieldKind::Float;
    case kDate:
    case kTimestamp:
    case kTimestamptz:
        return FieldKind::DateTime;
    case kText:
    case kChar:
    case kName:
    case kBpchar:
    case kVarchar:
        return FieldKind::Text;
    case kBytea:
        return FieldKind::Blob;
    default:
        return std::nullopt;
    }
}

FieldKind kindOfCategory(char typcategory) {
    switch (typcategory) {
    case 'N':
        return FieldKind::Float;
    case 'S':
        return FieldKind::Text;
    case 'D':
        return FieldKind::DateTime;
    default:
        return FieldKind::Other;
    }
}

namespace {
// QString::toUpper, with a short way for the plain ASCII names that servers
// mostly give (the general case mapping costs far more per character).
QString upperName(const QString& name) {
    QString upper(name.size(), Qt::Uninitialized);
    QChar* out = upper.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return name.toUpper();
        out[i] = QChar(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c);
    }
    return upper;
}
} // namespace

void nameFields(std::vector<FieldInfo>& fields) {
    // This runs for every result: a statement has few columns, so the names
    // given so far (in upper case) are searched in a plain list, and each
    // name is put in upper case once.
    std::vector<QString> used;
    used.reserve(fields.size());
    const auto taken = [&](const QString& upper) {
        return std::find(used.begin(), used.end(), upper) != used.end();
    };
    for (FieldInfo& f : fields) {
        const bool hasUpper =
            std::any_of(f.serverName.begin(), f.serverName.end(), [](QChar c) { return c.isUpper(); });
        const QString base = hasUpper ? f.serverName : upperName(f.serverName);
        const QString baseUpper = hasUpper ? upperName(base) : base;
        QString name = base;
        QString upper = baseUpper;
        for (int n = 1; taken(upper); ++n) {
            const QString suffix = QLatin1Char('_') + QString::number(n);
            name = base + suffix;
            upper = baseUpper + suffix;
        }
        used.push_back(upper);
        f.name = name;
    }
}

namespace {
// The server's text of a number, read without a copy; whatever std::from_chars
// does not read to the end goes the general way.
template <typename T> std::optional<T> readNumber(const char* text, int length) {
    T value{};
    const char* end = text + length;
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}
} // namespace

Variant fromPgText(const FieldInfo& field, const char* text, int length, const DateTextFormat& dates) {
    switch (field.kind) {
    case FieldKind::Integer:
        if (field.typeOid == kBool)
            return Variant(int64_t{text[0] == 't' ? 1 : 0});
        if (const auto n = readNumber<int64_t>(text, length))
            return Variant(*n);
        return Variant(static_cast<int64_t>(QByteArray(text, length).toLongLong()));
    case FieldKind::Float: {
        if (const auto n = readNumber<double>(text, length); n && std::isfinite(*n))
            return Variant(*n);
        const QByteArray t(text, length);
        if (t == "NaN")
            return Variant(std::nan(""));
        if (t == "Infinity" || t == "-Infinity")
            return Variant(t[0] == '-' ? -HUGE_VAL : HUGE_VAL);
        return Variant(t.toDouble());
    }
    case FieldKind::DateTime:
        if (auto d = parseServerDateTime(text, field.typeOid == kTimestamptz, dates))
            return Variant::fromDateTime(*d);
        return Variant(QString::fromUtf8(text, length)); // infinity and the like
    case FieldKind::Blob: {
        size_t n = 0;
        unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
        QByteArray bytes(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(n));
        PQfreemem(raw);
        return Variant(bytes);
    }
    case FieldKind::Text:
    case FieldKind::Other:
        break;
    }
    return Variant(QString::fromUtf8(text, length));
}

} // namespace data
