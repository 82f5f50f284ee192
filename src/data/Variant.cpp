#include "data/Variant.h"

#include "data/DateTime.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace data {

namespace {
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

double parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("'" + text.toStdString() + "' is not a valid number");
    return v;
}

QString numberText(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}
} // namespace

Variant Variant::fromDateTime(double days) {
    return Variant(DateTimeDays{days});
}

Variant Variant::fromDateTime(const QDateTime& dt) {
    if (!dt.isValid())
        return {};
    return Variant(DateTimeDays{toDays(dt)});
}

Variant::Type Variant::type() const {
    return std::visit(Overloaded{[](std::monostate) { return Type::Null; },
                                 [](double) { return Type::Number; }, [](int64_t) { return Type::Integer; },
                                 [](const QString&) { return Type::Text; },
                                 [](DateTimeDays) { return Type::DateTime; },
                                 [](const QByteArray&) { return Type::Bytes; }},
                      m_value);
}

double Variant::toDouble() const {
    return std::visit(Overloaded{[](std::monostate) { return 0.0; }, [](double v) { return v; },
                                 [](int64_t v) { return static_cast<double>(v); },
                                 [](const QString& v) { return parseNumber(v); },
                                 [](DateTimeDays v) { return v.days; },
                                 [](const QByteArray& v) { return parseNumber(QString::fromUtf8(v)); }},
                      m_value);
}

int64_t Variant::toInt64() const {
    if (const auto* i = std::get_if<int64_t>(&m_value))
        return *i;
    const double d = std::round(toDouble());
    if (!(std::fabs(d) < 9.2e18))
        throw std::out_of_range("value out of the 64-bit integer range");
    return static_cast<int64_t>(d);
}

int32_t Variant::toInt() const {
    const int64_t v = toInt64();
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        throw std::out_of_range("value out of the 32-bit integer range");
    return static_cast<int32_t>(v);
}

bool Variant::toBool() const {
    if (const auto* s = std::get_if<QString>(&m_value)) {
        const QString t = s->trimmed().toLower();
        if (t == QLatin1String("true"))
            return true;
        if (t == QLatin1String("false") || t.isEmpty())
            return false;
    }
    return toDouble() != 0;
}

QString Variant::toString() const {
    return std::visit(
        Overloaded{[](std::monostate) { return QString(); }, [](double v) { return numberText(v); },
                   [](int64_t v) { return QString::number(v); }, [](const QString& v) { return v; },
                   [](DateTimeDays v) {
                       const QDateTime dt = fromDays(v.days);
                       if (dt.time().msecsSinceStartOfDay() == 0)
                           return formatShortDate(dt.date());
                       return formatShortDate(dt.date()) + dt.time().toString(QStringLiteral(" HH:mm:ss"));
                   },
                   [](const QByteArray& v) { return QString::fromUtf8(v); }},
        m_value);
}

double Variant::toDateTime() const {
    if (const auto* s = std::get_if<QString>(&m_value)) {
        const QDate d = parseShortDate(*s);
        if (!d.isValid())
            throw std::invalid_argument("'" + s->toStdString() + "' is not a valid date");
        return toDays(QDateTime(d, QTime(0, 0)));
    }
    return toDouble();
}

QDateTime Variant::toQDateTime() const {
    if (isNull())
        return {};
    return fromDays(toDateTime());
}

QByteArray Variant::toBytes() const {
    if (const auto* b = std::get_if<QByteArray>(&m_value))
        return *b;
    return toString().toUtf8();
}

bool Variant::operator==(const Variant& other) const {
    return m_value == other.m_value;
}

} // namespace data
