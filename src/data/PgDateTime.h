#pragma once

// Reading the server's date-time text whatever the session's DateStyle. An
// adopted connection belongs to the host, which may use any style ("SQL, DMY"
// for one): the module reads each of the server's forms rather than change
// the host's session. Internal to the data layer.

#include <QByteArray>

#include <optional>

namespace data {

// How the session writes date-times, as the server reports it to libpq.
struct DateTextFormat {
    bool dayFirst = false; // "DMY": day before month in the SQL and Postgres styles
    QByteArray timeZone;   // the session's TimeZone, for zone abbreviations

    static DateTextFormat fromServer(const char* dateStyle, const char* timeZone);
};

// Days since 1899-12-30 (see DateTime.h) of a date, timestamp or timestamptz
// in the ISO, SQL, Postgres or German style; nothing for text that is none
// (infinity). A timestamptz comes back in local time.
std::optional<double> parseServerDateTime(const char* text, bool withTimeZone, const DateTextFormat& format);

} // namespace data
