/*
 * Converts between date-times and day counts, and between dates and their short text. Both
 * directions share one epoch and count the time in whole milliseconds.
 */
#include "data/DateTime.h"

#include <QRegularExpression>

#include <cmath>

namespace data {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
} // namespace

double toDays(const QDateTime& dt) {
    const qint64 dayNumber = kEpoch.daysTo(dt.date());
    const double fraction = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    // Days before the epoch keep a positive time fraction, as the ERP stores them.
    return dayNumber >= 0 ? dayNumber + fraction : dayNumber - fraction;
}

QDateTime fromDays(double days) {
    const DayParts p = dayParts(days);
    return QDateTime(p.date, p.time);
}

DayParts dayParts(double days) {
    // Truncating toward zero, not down, undoes toDays for days before the epoch: -1.25 is day -1
    // with fraction 0.25, so 1899-12-29 at 06:00.
    const double whole = std::trunc(days);
    double fraction = std::fabs(days - whole);
    qint64 ms = std::llround(fraction * kMsPerDay);
    qint64 dayNumber = static_cast<qint64>(whole);
    if (ms >= static_cast<qint64>(kMsPerDay)) { // rounding reached midnight
        ms -= static_cast<qint64>(kMsPerDay);
        dayNumber += days >= 0 ? 1 : -1;
    }
    return {kEpoch.addDays(dayNumber), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms))};
}

double nowDays() {
    return toDays(QDateTime::currentDateTime());
}

QString formatShortDate(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString formatShortDate(double days) {
    return formatShortDate(fromDays(days).date());
}

QDate parseShortDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    // The pattern checks only the shape. A day that does not exist, such as 31/02/2024, passes it,
    // and QDate then turns out invalid, the same answer as for unmatched text.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

} // namespace data
