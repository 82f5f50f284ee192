// Printer ports that go away in the middle of a run, and a printer that stops
// reading: the labels after it fail with the port's message and their lot
// entries are cancelled, the printed ones stay, and nothing hangs.
#include "FaultJobs.h"
#include "LoopbackPrinter.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace faulttest;
using namespace labels;

namespace {

const QString kAbrePorta = QStringLiteral("Problemas ao abrir a porta %1 da impressora !");
const QString kEnviaDados = QStringLiteral("Problemas ao enviar dados para a impressora !");

// The reading end of a FIFO port, read only when the test says so.
class Fifo {
public:
    explicit Fifo(const QString& path) : m_path(path) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        m_reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(m_reader, 0);
    }
    ~Fifo() { close(); }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    // What the port holds now.
    QByteArray read() {
        QByteArray bytes;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(m_reader, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        return bytes;
    }
    // A pipe that takes nothing more: its smallest size, filled.
    void fill() {
        ::fcntl(m_reader, F_SETPIPE_SZ, 4096);
        const int writer = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        const QByteArray block(4096, 'x');
        while (::write(writer, block.constData(), 1) == 1) {
        }
        EXPECT_EQ(errno, EAGAIN);
        ::close(writer);
    }
    void close() {
        if (m_reader >= 0)
            ::close(m_reader);
        m_reader = -1;
    }

private:
    QString m_path;
    int m_reader = -1;
};

using PortFault = RecordingFault;

TEST_F(PortFault, AFifoPortWhoseReaderGoesAway) {
    Fifo fifo(settings.file(QStringLiteral("lpt")));
    QByteArray primeira;
    gauge.actions[1] = [&] {
        primeira = fifo.read();
        fifo.close();
    };
    const QString box = lottest::caixa("PF");
    corre(box, 3, settings.file(QStringLiteral("lpt")));
    EXPECT_TRUE(primeira.contains((box + QStringLiteral("-1")).toUtf8())) << primeira.toStdString();
    EXPECT_EQ(dialogs.texts(), QStringList(2, kAbrePorta.arg(settings.file(QStringLiteral("lpt")))));
    esperaEntradas(box, {true, false, false});
    EXPECT_TRUE(temporarios().isEmpty());
}

TEST_F(PortFault, AFilePortWhoseFolderIsRemoved) {
    const QString pasta = settings.file(QStringLiteral("impressora"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString porta = pasta + QStringLiteral("/lpt");
    QByteArray primeira;
    gauge.actions[1] = [&] {
        primeira = labeltest::readFile(porta);
        QDir(pasta).removeRecursively();
    };
    const QString box = lottest::caixa("PD");
    corre(box, 3, porta);
    EXPECT_TRUE(primeira.contains((box + QStringLiteral("-1")).toUtf8())) << primeira.toStdString();
    EXPECT_EQ(dialogs.texts(), QStringList(2, kAbrePorta.arg(porta)));
    EXPECT_FALSE(QFileInfo::exists(pasta)) << "nothing creates the folder again";
    esperaEntradas(box, {true, false, false});
}

TEST_F(PortFault, ANetworkPrinterThatGoesAwayBetweenLabels) {
    auto printer = std::make_unique<testsupport::LoopbackPrinter>();
    const QString porta = printer->address();
    QList<QByteArray> primeira;
    gauge.actions[1] = [&] {
        primeira = printer->waitForConnections(1);
        printer.reset();
    };
    const QString box = lottest::caixa("PN");
    corre(box, 3, porta);
    ASSERT_EQ(primeira.size(), 1);
    EXPECT_TRUE(primeira[0].contains((box + QStringLiteral("-1")).toUtf8()));
    EXPECT_EQ(dialogs.texts(), QStringList(2, kAbrePorta.arg(porta) + QStringLiteral("\rA impressora ") +
                                                  porta + QStringLiteral(" recusou a conexão !")));
    esperaEntradas(box, {true, false, false});
}

// A printer that stops reading: the pipe is full. The write gives up after
// the port's timeout, and once the printer reads again the next label prints.
TEST_F(PortFault, AFifoPortThatStopsReading) {
    settings.set(QStringLiteral("ports/writeTimeoutMs"), QStringLiteral("200"));
    const QString porta = settings.file(QStringLiteral("lpt"));
    Fifo fifo(porta);
    fifo.fill();
    const QString box = lottest::caixa("PC");
    corre(box, 1, porta);
    EXPECT_EQ(dialogs.texts(), QStringList({kEnviaDados}));
    esperaEntradas(box, {false});

    fifo.read();
    dialogs.clear();
    const QString seguinte = lottest::caixa("PS");
    corre(seguinte, 1, porta);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(fifo.read().contains(seguinte.toUtf8()));
    esperaEntradas(seguinte, {true});
    EXPECT_TRUE(temporarios().isEmpty());
}

} // namespace
