#pragma once

#include <QDateTime>
#include <QString>

namespace data {

// Date-times are days since 1899-12-30 with the time of day as the fraction,
// the representation the ERP's windows and label records are built on.
double toDays(const QDateTime& dt);
QDateTime fromDays(double days);
// The calendar date and the time of day of a day count, as they stand: no
// time zone is applied (fromDays gives a local date-time).
struct DayParts {
    QDate date;
    QTime time;
};
DayParts dayParts(double days);

// Current local date-time in days.
double nowDays();

// The module's short date format, "dd/mm/yyyy".
QString formatShortDate(double days);
QString formatShortDate(const QDate& date);
// Parses "dd/mm/yyyy" strictly; returns an invalid QDate when the text is no date.
QDate parseShortDate(const QString& text);

} // namespace data
