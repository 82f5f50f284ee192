#include "data/PgDateTime.h"

#include "data/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <cmath>

namespace data {

namespace {

// The parts every style shows, before the zone and the era are applied.
struct Parts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    double second = 0;
    QString rest; // zone and era, after the time
};

int monthOf(const QString& abbreviation) {
    static const QStringList months = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                       QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                       QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                       QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    return static_cast<int>(months.indexOf(abbreviation.toLower())) + 1;
}

void readTime(const QRegularExpressionMatch& m, int first, Parts& p) {
    if (m.captured(first).isEmpty())
        return;
    p.hour = m.captured(first).toInt();
    p.minute = m.captured(first + 1).toInt();
    p.second = m.captured(first + 2).toDouble();
}

// ISO "2024-03-05 07:08:09", SQL "05/03/2024 07:08:09" (DMY) or
// "03/05/2024 ..." (MDY), German "05.03.2024 ...", and the Postgres style's
// dates "05-03-2024" (DMY) or "03-05-2024" (MDY).
std::optional<Parts> numericForm(const QString& text, bool dayFirst) {
    static const QRegularExpression re(
        QStringLiteral("^(\\d+)([-/.])(\\d+)\\2(\\d+)(?: (\\d+):(\\d+):(\\d+(?:\\.\\d*)?))?(.*)$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    const int c = m.captured(4).toInt();
    Parts p;
    if (m.captured(2) == QLatin1String("-") && m.captured(1).size() > 2) {
        p.year = a;
        p.month = b;
        p.day = c;
    } else {
        const bool dmy = m.captured(2) == QLatin1String(".") || dayFirst;
        p.day = dmy ? a : b;
        p.month = dmy ? b : a;
        p.year = c;
    }
    readTime(m, 5, p);
    p.rest = m.captured(8);
    return p;
}

// Postgres style: "Tue 05 Mar 07:08:09 2024" (DMY) or "Tue Mar 05 07:08:09 2024".
std::optional<Parts> postgresForm(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z]{3} (?:([A-Za-z]{3}) (\\d+)|(\\d+) ([A-Za-z]{3})) "
                       "(\\d+):(\\d+):(\\d+(?:\\.\\d*)?) (\\d+)(.*)$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Parts p;
    const bool monthFirst = !m.captured(1).isEmpty();
    p.month = monthOf(monthFirst ? m.captured(1) : m.captured(4));
    p.day = (monthFirst ? m.captured(2) : m.captured(3)).toInt();
    readTime(m, 5, p);
    p.year = m.captured(8).toInt();
    p.rest = m.captured(9);
    return p;
}

// A numeric zone offset such as "-03", "+05:30" or "+05:30:15", in seconds.
std::optional<int> offsetOf(const QString& zone) {
    static const QRegularExpression re(QStringLiteral("^([+-])(\\d{1,2})(?::(\\d{2}))?(?::(\\d{2}))?$"));
    const auto m = re.match(zone);
    if (!m.hasMatch())
        return std::nullopt;
    const int seconds = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60 + m.captured(4).toInt();
    return m.captured(1) == QLatin1String("-") ? -seconds : seconds;
}

} // namespace

DateTextFormat DateTextFormat::fromServer(const char* dateStyle, const char* timeZone) {
    DateTextFormat f;
    f.dayFirst = dateStyle && QByteArray(dateStyle).toUpper().contains("DMY");
    f.timeZone = timeZone ? QByteArray(timeZone) : QByteArray();
    return f;
}

std::optional<double> parseServerDateTime(const char* text, bool withTimeZone, const DateTextFormat& format) {
    const QString s = QString::fromLatin1(text);
    std::optional<Parts> parts = numericForm(s, format.dayFirst);
    if (!parts)
        parts = postgresForm(s);
    if (!parts)
        return std::nullopt;

    QString zone = parts->rest.trimmed();
    const bool beforeChrist = zone.endsWith(QLatin1String("BC"));
    if (beforeChrist)
        zone = zone.chopped(2).trimmed();
    // The calendar has no year 0: 1 BC is the year -1.
    const QDate date(beforeChrist ? -parts->year : parts->year, parts->month, parts->day);
    const int wholeSecond = static_cast<int>(parts->second);
    const int ms = static_cast<int>(std::lround((parts->second - wholeSecond) * 1000));
    // Rounding the fraction may reach the next day: add it to the date-time,
    // not to the time of day, which would wrap to the same day's midnight.
    QDateTime dt = QDateTime(date, QTime(parts->hour, parts->minute, wholeSecond)).addMSecs(ms);
    if (const auto offset = offsetOf(zone)) {
        dt = QDateTime(dt.date(), dt.time(), QTimeZone(*offset)).toLocalTime();
    } else if (withTimeZone && !zone.isEmpty()) {
        // An abbreviation ("UTC", "IST"): the time is the session zone's.
        const QTimeZone session(format.timeZone);
        if (session.isValid())
            dt = QDateTime(dt.date(), dt.time(), session).toLocalTime();
    }
    if (!dt.isValid())
        return std::nullopt;
    return toDays(dt);
}

} // namespace data
