#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace host {

// The command line of erp-host.
struct HostOptions {
    QString language = QStringLiteral("1"); // written as given: the module decides what it means
    QString company = QStringLiteral("1");  // a number
    QString modulePath;                     // empty: the module built with the host
    bool nonModal = false;
    QString conninfo;          // empty: the PG* environment
    QString screenshot;        // demo: picture of the screen before closing
    int autoCloseSeconds = -1; // demo: close the windows this long after one shows
};

// Parses arguments (argv[0] first); on a usage error returns nullopt and sets
// error; --help prints usage and exits.
std::optional<HostOptions> parseOptions(const QStringList& arguments, QString* error);

} // namespace host
