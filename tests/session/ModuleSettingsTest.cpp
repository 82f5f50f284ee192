#include "session/ModuleSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
