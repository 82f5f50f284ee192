#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace data {

// A nullable tagged value: what a field, a parameter or a record member holds
// when it may be absent. Date-times are kept as day counts (see DateTime.h) so
// that arithmetic on them matches the ERP's conventions.
class Variant {
public:
    enum class Type { Null, Number, Integer, Text, DateTime, Bytes };

    Variant() = default;
    Variant(double v) : m_value(v) {}
    Variant(int v) : m_value(int64_t{v}) {}
    Variant(int64_t v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}
    Variant(const QByteArray& v) : m_value(v) {}

    static Variant fromDateTime(double days);
    static Variant fromDateTime(const QDateTime& dt);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isNumeric() const { return type() == Type::Number || type() == Type::Integer; }

    // Conversions follow the lenient rules of the ERP's database layer: a text
    // holding a number converts, a null converts to 0 or the empty text.
    // toDouble/toInt throw std::invalid_argument for text that is no number.
    double toDouble() const;
    int64_t toInt64() const;
    int32_t toInt() const;
    bool toBool() const;
    QString toString() const;
    double toDateTime() const; // days since 1899-12-30
    QDateTime toQDateTime() const;
    QByteArray toBytes() const;

    bool operator==(const Variant& other) const;

private:
    struct DateTimeDays {
        double days;
        bool operator==(const DateTimeDays&) const = default;
    };
    using Storage = std::variant<std::monostate, double, int64_t, QString, DateTimeDays, QByteArray>;
    explicit Variant(DateTimeDays d) : m_value(d) {}
    Storage m_value;
};

} // namespace data
