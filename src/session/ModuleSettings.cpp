#include "session/ModuleSettings.h"

#include <QDir>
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
    static const QRegularExpression re(QStringLiteral("^(LPT|COM)([1-4])$"));
    const auto m = re.match(port);
    if (!m.hasMatch())
        return port;
    const int n = m.captured(2).toInt() - 1;
    const QString fallback = m.captured(1) == QLatin1String("LPT") ? QStringLiteral("/dev/usb/lp%1").arg(n)
                                                                   : QStringLiteral("/dev/ttyS%1").arg(n);
    return setting(QStringLiteral("ports/") + port, fallback).toString();
}

QByteArray ModuleSettings::codePage() {
    return setting(QStringLiteral("printing/codePage"), QStringLiteral("Windows-1252")).toString().toLatin1();
}

QString ModuleSettings::tempFolder() {
    QString folder =
        setting(QStringLiteral("printing/tempFolder"), QDir::tempPath() + QStringLiteral("/TOREL/"))
            .toString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString ModuleSettings::errorSoundFile() {
    return setting(QStringLiteral("messages/errorSound"),
                   QFileInfo(filePath()).absolutePath() + QStringLiteral("/Erro.wav"))
        .toString();
}

int ModuleSettings::confirmPauseMs() {
    bool ok = false;
    const int ms = setting(QStringLiteral("labels/confirmPauseMs"), 800).toInt(&ok);
    return ok && ms >= 0 ? ms : 800;
}

} // namespace session
