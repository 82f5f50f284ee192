#include "session/ModuleSettings.h"
#include "session/DataFolder.h"
#include "session/ModuleError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using session::ModuleSettings;

namespace {

// Points the module at a settings file of the test's own, and back.
class SettingsFile {
public:
    SettingsFile() : m_previous(qgetenv("PRELABEL_SETTINGS")) { use(QStringLiteral("prelabel.ini")); }
    ~SettingsFile() {
        if (m_previous.isNull())
            qunsetenv("PRELABEL_SETTINGS");
        else
            qputenv("PRELABEL_SETTINGS", m_previous);
    }
    void use(const QString& name) {
        m_path = m_dir.filePath(name);
        qputenv("PRELABEL_SETTINGS", QFile::encodeName(m_path));
    }
    // Written in place, as an editor that keeps the file does.
    void write(const QByteArray& text) {
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(text), text.size());
    }
    void remove() { QFile::remove(m_path); }
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    QString m_path;
};

// A site file of the test's own in place of the installed one, and back.
class SiteFile {
public:
    SiteFile() : m_previous(ModuleSettings::siteFilePath()) {
        ModuleSettings::setSiteFilePath(m_dir.filePath(QStringLiteral("site.ini")));
    }
    ~SiteFile() { ModuleSettings::setSiteFilePath(m_previous); }
    void write(const QByteArray& text) {
        QFile f(ModuleSettings::siteFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(text), text.size());
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

void writeFile(const QString& path, const QByteArray& text, QFile::Permissions mode) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(text), text.size());
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, mode));
}

} // namespace

// The module keeps what it parsed, but a file changed, replaced, removed or
// named anew is read again at the next call: IT staff change it while the
// host runs.
TEST(ModuleSettings, SeesEveryChangeOfTheFileAtTheNextCall) {
    SettingsFile file;
    file.write("[labels]\nconfirmPauseMs=250\n");
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 250);
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 250);
    file.write("[labels]\nconfirmPauseMs=5\n");
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 5);
    file.write("[labels]\nconfirmPauseMs=1234\n");
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 1234);
    file.remove();
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 800);
    file.use(QStringLiteral("other.ini"));
    file.write("[labels]\nconfirmPauseMs=0\n[ports]\nlpt2=/tmp/lpt2.out\n");
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 0);
    EXPECT_EQ(ModuleSettings::portDevice(QStringLiteral("LPT2")), QStringLiteral("/tmp/lpt2.out"));
    EXPECT_EQ(ModuleSettings::portDevice(QStringLiteral("LPT3")), QStringLiteral("/dev/usb/lp2"));
}

// A label job reads the file once: while its snapshot lives, a change is not
// seen on its thread, though another thread sees it; the next job does.
// (Each value has a length of its own: QSettings itself keeps a file whose
// size and time stamp did not change.)
TEST(ModuleSettings, AJobsSnapshotKeepsTheFileAsItWasWhenTheJobBegan) {
    SettingsFile file;
    file.write("[labels]\nconfirmPauseMs=250\n");
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 250);
    file.write("[labels]\nconfirmPauseMs=3000\n");
    {
        const session::SettingsSnapshot job;
        EXPECT_EQ(ModuleSettings::confirmPauseMs(), 3000);
        file.write("[labels]\nconfirmPauseMs=5\n");
        EXPECT_EQ(ModuleSettings::confirmPauseMs(), 3000);
        {
            const session::SettingsSnapshot inner;
            EXPECT_EQ(ModuleSettings::confirmPauseMs(), 3000);
        }
        EXPECT_EQ(ModuleSettings::confirmPauseMs(), 3000);
        int elsewhere = 0;
        std::thread([&] { elsewhere = ModuleSettings::confirmPauseMs(); }).join();
        EXPECT_EQ(elsewhere, 5);
    }
    file.write("[labels]\nconfirmPauseMs=41\n");
    const session::SettingsSnapshot next;
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 41);
}

// The site's file holds what the station shares; the user's file replaces it
// key by key (a port's name in any letter case), and a change of either is
// seen at the next call.
TEST(ModuleSettings, TheUsersFileOverridesTheSitesKeyByKey) {
    SiteFile site;
    SettingsFile user;
    site.write("[labels]\nconfirmPauseMs=250\nrunAhead=7\n[ports]\nLPT1=/site/lp0\nLPT2=/site/lp1\n");
    user.write("[labels]\nrunAhead=2\n[ports]\nlpt1=/user/lp0\n");
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 250);
    EXPECT_EQ(ModuleSettings::runAhead(), 2);
    EXPECT_EQ(ModuleSettings::portDevice(QStringLiteral("LPT1")), QStringLiteral("/user/lp0"));
    EXPECT_EQ(ModuleSettings::portDevice(QStringLiteral("LPT2")), QStringLiteral("/site/lp1"));

    site.write("[labels]\nconfirmPauseMs=90\nrunAhead=7\n");
    EXPECT_EQ(ModuleSettings::confirmPauseMs(), 90);
    EXPECT_EQ(ModuleSettings::portDevice(QStringLiteral("LPT2")), QStringLiteral("/dev/usb/lp1"));
    user.remove();
    EXPECT_EQ(ModuleSettings::runAhead(), 7);
    EXPECT_EQ(ModuleSettings::portDevice(QStringLiteral("LPT1")), QStringLiteral("/dev/usb/lp0"));
}

// A password file that anyone but its owner may read is refused, with its
// path in the message, from the settings and from the environment alike.
TEST(ModuleSettings, RefusesAPasswordFileOthersCanRead) {
    SettingsFile user;
    const QByteArray previousEnv = qgetenv("TOREL_ROLE_PASSWORD_FILE");
    qunsetenv("TOREL_ROLE_PASSWORD_FILE");
    const QString secret = QDir(user.dir()).filePath(QStringLiteral("senha"));
    user.write("[database]\nrolePasswordFile=" + QFile::encodeName(secret) + "\n");
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const struct {
        QFile::Permissions mode;
        bool refused;
    } cases[] = {
        {owner, false},
        {QFile::ReadOwner, false},
        {owner | QFile::ReadGroup, true},
        {owner | QFile::ReadOther, true},
        {owner | QFile::ReadGroup | QFile::ReadOther, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        writeFile(secret, "s3gredo\n", c.mode);
        if (!c.refused) {
            EXPECT_EQ(ModuleSettings::rolePassword(), QStringLiteral("s3gredo"));
            continue;
        }
        try {
            static_cast<void>(ModuleSettings::rolePassword());
            ADD_FAILURE() << "read a password from a file others can read";
        } catch (const session::ModuleError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Arquivo de senha %1 pode ser lido por outros usuários! "
                                               "Use o modo 0600.")
                                    .arg(secret));
            EXPECT_FALSE(e.text().contains(QStringLiteral("s3gredo")));
        }
        qputenv("TOREL_ROLE_PASSWORD_FILE", QFile::encodeName(secret));
        EXPECT_THROW(ModuleSettings::rolePassword(), session::ModuleError);
        qunsetenv("TOREL_ROLE_PASSWORD_FILE");
    }
    if (!previousEnv.isNull())
        qputenv("TOREL_ROLE_PASSWORD_FILE", previousEnv);
}

// The data folder is found above the module's own folder: the installed
// layout from lib/<multiarch>/prelabel, and the build tree's from its tests.
TEST(DataFolder, IsFoundAboveTheModulesFolder) {
    QTemporaryDir root;
    const QString usr = root.filePath(QStringLiteral("usr"));
    ASSERT_TRUE(QDir().mkpath(usr + QStringLiteral("/lib/x86_64-linux-gnu/prelabel")));
    ASSERT_TRUE(QDir().mkpath(usr + QStringLiteral("/share/prelabel")));
    EXPECT_EQ(session::dataFolderAbove(usr + QStringLiteral("/lib/x86_64-linux-gnu/prelabel")),
              usr + QStringLiteral("/share/prelabel"));
    EXPECT_EQ(session::dataFolderAbove(root.filePath(QStringLiteral("usr/lib"))),
              usr + QStringLiteral("/share/prelabel"));
    EXPECT_EQ(session::dataFolderAbove(root.path()), QString());

    const QString built = session::dataFolder();
    EXPECT_TRUE(QFile::exists(built + QStringLiteral("/prelabel_es.qm"))) << built.toStdString();
    EXPECT_TRUE(QFile::exists(built + QStringLiteral("/prelabel_en.qm"))) << built.toStdString();
    EXPECT_TRUE(QFile::exists(built + QStringLiteral("/Erro.wav"))) << built.toStdString();
}
