#include "session/ModuleSettings.h"

#include "session/DataFolder.h"
#include "session/ModuleError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <map>
#include <mutex>
#include <thread>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace session {

namespace {
// The file's bytes as they are now (empty when it cannot be read): a few
// system calls, where parsing the file through QSettings costs far more.
QByteArray fileBytes(const QString& path) {
    QByteArray bytes;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// The file's values, parsed again only when its path or its bytes change: a
// label asks for several settings, and parsing the file for each cost more
// than the rest of the label's own work.
class SettingsCache {
public:
    QVariant value(const QString& key, const QVariant& fallback) {
        const std::lock_guard lock(m_mutex);
        refresh();
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? fallback : *it;
    }
    // The key of a group whose name matches in any letter case.
    QString keyInGroup(const QString& group, const QString& name) {
        const std::lock_guard lock(m_mutex);
        refresh();
        const QString prefix = group + QLatin1Char('/');
        for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
            const QStringView key = QStringView(it.key());
            if (key.startsWith(prefix) && key.indexOf(QLatin1Char('/'), prefix.size()) < 0 &&
                key.mid(prefix.size()).compare(name, Qt::CaseInsensitive) == 0)
                return it.key();
        }
        return {};
    }

    // The first snapshot of a thread looks at the file; until its last ends,
    // that thread does not look again.
    void beginSnapshot() {
        const std::lock_guard lock(m_mutex);
        if (m_snapshots[std::this_thread::get_id()]++ == 0)
            reload();
    }
    void endSnapshot() {
        const std::lock_guard lock(m_mutex);
        const auto it = m_snapshots.find(std::this_thread::get_id());
        if (it != m_snapshots.end() && --it->second == 0)
            m_snapshots.erase(it);
    }

private:
    // Before a value is read: the file again, unless this thread's snapshot
    // holds it.
    void refresh() {
        if (!m_loaded || m_snapshots.count(std::this_thread::get_id()) == 0)
            reload();
    }
    void reload() {
        const QString sitePath = ModuleSettings::siteFilePath();
        const QString path = ModuleSettings::filePath();
        QByteArray siteBytes = fileBytes(sitePath);
        QByteArray bytes = fileBytes(path);
        if (m_loaded && sitePath == m_sitePath && path == m_path && siteBytes == m_siteBytes &&
            bytes == m_bytes)
            return;
        m_values.clear();
        readInto(sitePath);
        readInto(path);
        m_sitePath = sitePath;
        m_siteBytes = std::move(siteBytes);
        m_path = path;
        m_bytes = std::move(bytes);
        m_loaded = true;
    }
    // A key of a later file replaces the earlier file's, whatever the letter
    // case of either (the port map's names are matched so).
    void readInto(const QString& path) {
        QSettings s(path, QSettings::IniFormat);
        for (const QString& key : s.allKeys()) {
            m_values.removeIf(
                [&](const auto& it) { return it.key().compare(key, Qt::CaseInsensitive) == 0; });
            m_values.insert(key, s.value(key));
        }
    }

    std::mutex m_mutex;
    bool m_loaded = false;
    QString m_sitePath;
    QByteArray m_siteBytes;
    QString m_path;
    QByteArray m_bytes;
    QMap<QString, QVariant> m_values; // in the order QSettings lists them
    // Snapshots alive per thread. Kept here, not in a thread-local variable:
    // the module is a library the host unloads, and LeakSanitizer's check at
    // the process's exit crashed on the thread storage it had left behind.
    std::map<std::thread::id, int> m_snapshots;
};

SettingsCache& cache() {
    static SettingsCache c;
    return c;
}

QVariant setting(const QString& key, const QVariant& fallback = {}) {
    return cache().value(key, fallback);
}

// A password file others can read gives the password away: it is refused,
// not read.
QString readSecretFile(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    struct stat st {};
    if (::fstat(f.handle(), &st) == 0 && (st.st_mode & (S_IRGRP | S_IROTH)) != 0)
        throw ModuleError(QCoreApplication::translate(
                              "session::ModuleSettings",
                              "Arquivo de senha %1 pode ser lido por outros usuários! Use o modo 0600.")
                              .arg(path));
    return QString::fromUtf8(f.readAll()).trimmed();
}

QString g_siteFile = QStringLiteral(PRELABEL_SITE_SETTINGS);

// A port's entry in the port map, whatever the letter case of its key.
QString portSetting(const QString& port, const QString& fallback) {
    const QString key = cache().keyInGroup(QStringLiteral("ports"), port);
    return key.isEmpty() ? fallback : setting(key).toString();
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

QString ModuleSettings::siteFilePath() {
    return g_siteFile;
}

void ModuleSettings::setSiteFilePath(const QString& path) {
    g_siteFile = path;
}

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

int ModuleSettings::networkLabelTimeoutMs() {
    return atLeast(QStringLiteral("network/labelTimeoutMs"), 1, 120000);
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
    return setting(QStringLiteral("messages/errorSound"), dataFolder() + QStringLiteral("/Erro.wav"))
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

int ModuleSettings::lockTimeoutMs() {
    return atLeast(QStringLiteral("labels/lockTimeoutMs"), 1, 10000);
}

int ModuleSettings::runAhead() {
    return atLeast(QStringLiteral("labels/runAhead"), 1, 4);
}

bool ModuleSettings::preflight() {
    return yesOrNo(QStringLiteral("labels/preflight"), true);
}

SettingsSnapshot::SettingsSnapshot() {
    cache().beginSnapshot();
}

SettingsSnapshot::~SettingsSnapshot() {
    cache().endSnapshot();
}

} // namespace session
