#include "HostOptions.h"

#include <QCommandLineParser>

namespace host {

std::optional<HostOptions> parseOptions(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in for the ERP's main program: connects to the database, hands the session over to the "
        "pre-label module and opens its window."));
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Language: 1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Company code to work with."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of libprelabel.so."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption nonModal(
        QStringLiteral("non-modal"),
        QStringLiteral("Open the window non-modally and run until it is closed."));
    const QCommandLineOption conninfo(
        QStringLiteral("conninfo"), QStringLiteral("libpq connection string (default: the PG* environment)."),
        QStringLiteral("STR"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("With --auto-close: save a picture of the screen first."), QStringLiteral("FILE"));
    const QCommandLineOption autoClose(
        QStringLiteral("auto-close"),
        QStringLiteral("Close the module's windows SECONDS after one is shown."), QStringLiteral("SECONDS"));
    parser.addOptions({language, company, module, nonModal, conninfo, screenshot, autoClose});
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return std::nullopt;
    }

    HostOptions o;
    o.language = parser.value(language);
    o.company = parser.value(company).trimmed();
    bool ok = false;
    o.company.toLongLong(&ok);
    if (!ok) {
        *error = QStringLiteral("--company needs a whole number: ") + o.company;
        return std::nullopt;
    }
    o.modulePath = parser.value(module);
    o.nonModal = parser.isSet(nonModal);
    o.conninfo = parser.value(conninfo);
    o.screenshot = parser.value(screenshot);
    if (parser.isSet(autoClose)) {
        o.autoCloseSeconds = parser.value(autoClose).toInt(&ok);
        if (!ok || o.autoCloseSeconds < 0) {
            *error = QStringLiteral("--auto-close needs a number of seconds: ") + parser.value(autoClose);
            return std::nullopt;
        }
    }
    return o;
}

} // namespace host
