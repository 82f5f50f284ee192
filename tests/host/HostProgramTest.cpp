// erp-host run as the operator would run it (offscreen), closing its windows
// through its own --auto-close.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The exit code starts at -1, which neither expected result (0 or 1) equals.
struct HostRun {
    int exitCode = -1;
    QString stderrText;
};

// Starts the host with the module and a zero auto-close delay, then appends the caller's
// arguments. The wait also returns false when the program cannot be started, so that failure is
// reported as a host that did not end.
HostRun runHost(const QStringList& args,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(ERP_HOST_FILE, QStringList{"--module", PRELABEL_MODULE_FILE, "--auto-close", "0"} + args);
    EXPECT_TRUE(p.waitForFinished(60000)) << "erp-host did not end";
    // QProcess gives a meaningful exit code only after a normal exit.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "erp-host crashed";
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}
} // namespace

TEST(HostProgram, OpensTheModulesWindowAndEndsCleanly) {
    QTemporaryDir dir;
    const QString shot = dir.filePath("shot.png");
    for (const QStringList& mode : {QStringList{}, QStringList{"--non-modal"}}) {
        // Both modes write to the same path; removing the file keeps the second from passing on
        // the first one's picture.
        QFile::remove(shot);
        const HostRun run = runHost(QStringList{"--language", "2", "--screenshot", shot} << mode);
        EXPECT_EQ(run.exitCode, 0) << run.stderrText.toStdString();
        EXPECT_FALSE(QImage(shot).isNull()) << mode.join(' ').toStdString();
    }
}

TEST(HostProgram, ReportsAFailedConnectionOrRoleAndExitsWithAnError) {
    // libpq takes a host beginning with a slash as a socket directory, so this fails without any
    // network.
    HostRun run = runHost({"--conninfo", "host=/nonexistent-socket-dir"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.stderrText.contains("could not connect")) << run.stderrText.toStdString();

    // Copies the whole environment and changes one variable, so everything else the host needs
    // stays available.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString wrong = "WRXHS5ZBTTGEAH3MXE2UQN7OTNDB9";
    env.insert("TOREL_ROLE_PASSWORD", wrong);
    run = runHost({}, env);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.stderrText.contains("TOREL_USER")) << run.stderrText.toStdString();
    // The message may name the role but must not repeat the password it was given.
    EXPECT_FALSE(run.stderrText.contains(wrong));
}
