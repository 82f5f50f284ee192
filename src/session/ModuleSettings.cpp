#include "session/ModuleSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace session {

namespace {
QVariant setting(const QString& key, const QVariant& fallback = {}) {
    QSettings s(ModuleSettings::filePath(), QSettings::IniFormat);
    return s.value(key, fallback);
}

QString readSecretFile(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

// A port's entry in the port map, whatever the letter case of its key.
QString portSetting(const QString& port, const QString& fallback) {
    QSettings s(ModuleSettings::filePath(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("ports"));
    for (const QString& key : s.childKeys())
        if (key.compare(port, Qt::CaseInsensitive) == 0)
            return s.value(key).toString();
    return fallback;
}

// A whole number of at least minimum; anything else gives the fallback.
int atLeast(const QString& key, int minimum, int fallback) {
    bool ok = false;
    const int value = setting(key, fallback).toInt(&ok);
    return ok && value >= minimum ? value : fallback;
}
// A yes or no: true/false, yes/no, on/off or 1/0 in any letter case;
// anything else gives the fallback.
bool yesOrNo(const QString& key, bool fallback) {
    const QString value = setting(key).toString().trimmed().toLower();
    if (value == QLatin1String("true") || value == QLatin1String("yes") || value == QLatin1String("on") ||
        value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("false") || value == QLatin1String("no") || value == QLatin1String("off") ||
        value == QLatin1String("0"))
        return false;
    return fallback;
}
} // namespace

QString ModuleSettings::filePath() {
    const QString env = qEnvironmentVariable("PRELABEL_SETTINGS");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/torel/prelabel.ini");
}

QString ModuleSettings::rolePassword() {
    const QString env = qEnvironmentVariable("TOREL_ROLE_PASSWORD");
    if (!env.isEmpty())
        return env;
    const QString envFile = qEnvironmentVariable("TOREL_ROLE_PASSWORD_FILE");
    if (!envFile.isEmpty())
        return readSecretFile(envFile);
    return readSecretFile(setting(QStringLiteral("database/rolePasswordFile")).toString());
}

QString ModuleSettings::portDevice(const QString& port) {
    static const QRegularExpression re(QStringLiteral("^(LPT|COM)([1-4])$"),
                                       QRegularExpression::CaseInsensitiveOption);
    // PRN is the printer device of the original platform: the first parallel port.
    if (port.compare(QLatin1String("PRN"), Qt::CaseInsensitive) == 0)
        return portSetting(port, portDevice(QStringLiteral("LPT1")));
    const auto m = re.match(port);
    if (!m.hasMatch())
        return port;
    const int n = m.captured(2).toInt() - 1;
    const QString fallback = m.captured(1).toUpper() == QLatin1String("LPT")
                                 ? QStringLiteral("/dev/usb/lp%1").arg(n)
                                 : QStringLiteral("/dev/ttyS%1").arg(n);
    return portSetting(port, fallback);
}

int ModuleSettings::portWriteTimeoutMs() {
    return atLeast(QStringLiteral("ports/writeTimeoutMs"), 1, 30000);
}

int ModuleSettings::networkConnectTimeoutMs() {
    return atLeast(QStringLiteral("network/connectTimeoutMs"), 1, 5000);
}

int ModuleSettings::networkWriteTimeoutMs() {
    return atLeast(QStringLiteral("network/writeTimeoutMs"), 1, portWriteTimeoutMs());
}

bool ModuleSettings::networkStatusQuery() {
    return yesOrNo(QStringLiteral("network/statusQuery"), true);
}

int ModuleSettings::networkStatusTimeoutMs() {
    return atLeast(QStringLiteral("network/statusTimeoutMs"), 1, 3000);
}

int ModuleSettings::networkCloseWaitMs() {
    return atLeast(QStringLiteral("network/closeWaitMs"), 0, 2000);
}

QByteArray ModuleSettings::codePage() {
    return setting(QStringLiteral("printing/codePage"), QStringLiteral("Windows-1252")).toString().toLatin1();
}

QString ModuleSettings::defaultTempFolder() {
    // The user's own: the runtime folder of the session, else the cache.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base + QStringLiteral("/TOREL/");
}

QString ModuleSettings::tempFolder() {
    QString folder = setting(QStringLiteral("printing/tempFolder"), defaultTempFolder()).toString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

int ModuleSettings::spoolerTimeoutMs() {
    return atLeast(QStringLiteral("printing/spoolerTimeoutMs"), 1, 30000);
}

QString ModuleSettings::errorSoundFile() {
    return setting(QStringLiteral("messages/errorSound"),
                   QFileInfo(filePath()).absolutePath() + QStringLiteral("/Erro.wav"))
        .toString();
}

int ModuleSettings::confirmPauseMs() {
    return atLeast(QStringLiteral("labels/confirmPauseMs"), 0, 800);
}

int ModuleSettings::exitWaitMs() {
    return atLeast(QStringLiteral("labels/exitWaitMs"), 0, 45000);
}

int ModuleSettings::shelfLockTimeoutMs() {
    return atLeast(QStringLiteral("labels/shelfLockTimeoutMs"), 1, 10000);
}

} // namespace session
