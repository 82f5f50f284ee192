#include "session/ModuleSettings.h"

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

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    QString m_path;
};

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
