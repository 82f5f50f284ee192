// prelabel-preview as a designer runs it: the files it writes, what it
// prints, its exit statuses.
#include "PreviewTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the real preview program as a child process and checks its exit status, both output streams
// and the pictures it leaves. The fixture writes input files into a temporary folder, run() starts
// the program and collects an Outcome, and the tests decode or measure the pictures. A status of
// -1 means that the program did not exit normally.
struct Outcome {
    int status = -1;
    QString out, err;
};

Outcome run(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(PRELABEL_PREVIEW_PROGRAM), args);
    p.write(input);
    // Closing the channel gives the program its end of input; without it, a run reading "-" would
    // wait until the timeout.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

class Cli : public ::testing::Test {
protected:
    // The file is closed when f goes out of scope, so its bytes are on disk before the program
    // starts.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(Cli, DrawsEveryLabelIntoNumberedPictures) {
    const QString in = file("two.zpl", "^XA^PW406^LL203^FO20,20^BY2^BCN,80^FD111^FS^PQ3^XZ"
                                       "^XA^PW406^LL203^FO20,20^BY2^BCN,80^FD222^FS^XZ");
    const Outcome r = run({in, "--dpi", "300", "-o", path("out.png")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // ^PQ3 does not give three pictures: the label is drawn once and its copies are only reported.
    // The second label takes the given name with "-2".
    EXPECT_EQ(r.out, path("out.png") + " (3 copies)\n" + path("out-2.png") + "\n");
    EXPECT_TRUE(r.err.isEmpty());
    const QImage first(path("out.png")), second(path("out-2.png"));
    EXPECT_EQ(first.size(), QSize(406, 203));
    EXPECT_EQ(previewtest::texts(previewtest::decodeAll(first)), std::vector<std::string>{"111"});
    EXPECT_EQ(previewtest::texts(previewtest::decodeAll(second)), std::vector<std::string>{"222"});
    // PNG stores whole dots per metre: 300 dpi becomes 11811, which gives back 299.9994, hence the
    // rounding.
    EXPECT_EQ(qRound(first.dotsPerMeterX() * 0.0254), 300);
}

TEST_F(Cli, WarningsGoToStandardErrorWithTheirLabel) {
    const QString in = file("odd.zpl", "^XA^FO10,10^FDa^FS^XZ^XA^FO10,10^ZZ1^FDb^FS^XZ");
    const Outcome r = run({in, "-o", path("odd.png")});
    // A warning gives status 1, yet the pictures are still written.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(QFile::exists(path("odd-2.png")));
    EXPECT_TRUE(r.err.startsWith(in + ": label 2: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("^ZZ"));
    EXPECT_EQ(r.err.count('\n'), 1);
}

TEST_F(Cli, ReadsStandardInputAndTextLayouts) {
    const Outcome r = run({"-", "-o", path("text.png")}, "PRE-ETIQUETA 6\r\nPicanha\r\n");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(QImage(path("text.png")).isNull());
}

TEST_F(Cli, ExitStatusesOfFailures) {
    const QString good = file("good.zpl", "^XA^FO10,10^FDa^FS^XZ");
    struct Case {
        const char* name;
        QStringList args;
        int status;
    };
    // Status 2 is a wrong command line, 3 a file that cannot be read or written, 1 nothing to
    // draw. The file() calls run while this table is built, so the inputs exist before the loop.
    const Case cases[] = {
        {"no output named", {good}, 2},
        {"no file", {"-o", path("x.png")}, 2},
        {"a resolution no template has", {good, "--dpi", "150", "-o", path("x.png")}, 2},
        {"an unknown option", {good, "--scale", "2", "-o", path("x.png")}, 2},
        {"a file that is not there", {path("missing.zpl"), "-o", path("x.png")}, 3},
        {"a folder that is not there", {good, "-o", path("no/such/x.png")}, 3},
        {"nothing to draw", {file("empty.zpl", ""), "-o", path("empty.png")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Several cases share x.png, so one check after the loop covers them together.
    EXPECT_FALSE(QFile::exists(path("x.png")));
    EXPECT_FALSE(QFile::exists(path("empty.png")));
}

} // namespace
