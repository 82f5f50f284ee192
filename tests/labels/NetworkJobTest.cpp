// Whole label jobs, from CriarEtq to a network printer on the loopback: both
// layout kinds arrive as a file port gets them, written on the job's thread,
// and a label the printer does not take is not counted as printed.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"
#include "LoopbackPrinter.h"
#include "LotEntryFixtures.h"
#include "NetworkTestSupport.h"

#include "labels/GuiThread.h"
#include "labels/PortWriter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>

using namespace labels;
using namespace layouttest;
using namespace nettest;
using testsupport::LoopbackPrinter;

namespace {

// The real writer, noting whether it was opened on the GUI thread.
class ThreadNotingWriter : public PortWriter {
public:
    ThreadNotingWriter(std::unique_ptr<PortWriter> real, std::atomic<int>& onGuiThread)
        : m_real(std::move(real)), m_onGuiThread(onGuiThread) {}
    bool open() override {
        if (isGuiThread())
            ++m_onGuiThread;
        return m_real->open();
    }
    bool write(const QString& text) override { return m_real->write(text); }
    bool close() override { return m_real->close(); }
    QString failureDetail() const override { return m_real->failureDetail(); }

private:
    std::unique_ptr<PortWriter> m_real;
    std::atomic<int>& m_onGuiThread;
};

class NetworkJob : public LayoutJobTest {
protected:
    void SetUp() override {
        LayoutJobTest::SetUp();
        settings.set(QStringLiteral("network/writeTimeoutMs"), QStringLiteral("300"));
        settings.set(QStringLiteral("network/statusTimeoutMs"), QStringLiteral("300"));
        setPortWriterFactory([this](const PortTarget& target) -> std::unique_ptr<PortWriter> {
            return std::make_unique<ThreadNotingWriter>(makeRealPortWriter(target), onGuiThread);
        });
    }
    void TearDown() override {
        setPortWriterFactory({});
        LayoutJobTest::TearDown();
    }
    static void run(const TEtiqueta& etq) {
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(labeltest::waitForJobs());
    }

    std::atomic<int> onGuiThread{0};
};

TEST_F(NetworkJob, BothLayoutKindsReachANetworkPrinterAsAFilePortGetsThem) {
    LoopbackPrinter printer;
    printer.setStatusAnswer(kReady);
    struct Case {
        double layout;
        const char* caixa;
        QByteArray asked; // before the label
    };
    const Case cases[] = {
        {1, "6", QByteArray()}, // the demo fixed-field layout: plain text, no status query
        {2, "8", "~HS"},        // the demo template layout: ZPL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        QFile::remove(port());
        run(printOnly(c.layout, port(), QLatin1String(c.caixa)));
        const QByteArray label = labeltest::readFile(port());
        ASSERT_FALSE(label.isEmpty());
        const auto before = printer.connections().size();
        run(printOnly(c.layout, printer.address(), QLatin1String(c.caixa)));
        const QList<QByteArray> received = printer.waitForConnections(before + 1);
        ASSERT_EQ(received.size(), before + 1);
        EXPECT_TRUE(received.back() == c.asked + label) << received.back().left(60).toStdString();
    }
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(onGuiThread, 0) << "ports are written on the job's thread";
}

TEST_F(NetworkJob, ALabelTheNetworkPrinterDoesNotTakeIsNotPrinted) {
    // A recorded label whose printer refuses the connection: its lot entry
    // is cancelled as for any port that cannot be opened.
    const double layout = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa from dual"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    const QString box = lottest::caixa("N") + QStringLiteral("R");
    TEtiqueta etq = lottest::registro(box, lottest::novoProduto());
    etq.idLayoutImpressao = layout;
    etq.portaImpressora = QStringLiteral("127.0.0.1:%1").arg(LoopbackPrinter::closedPort());
    run(etq);
    EXPECT_EQ(dialogs.texts(), QStringList({"Problemas ao abrir a porta " + etq.portaImpressora +
                                            " da impressora !\rA impressora " + etq.portaImpressora +
                                            " recusou a conexão !"}));
    EXPECT_TRUE(lottest::entradas(box).isEmpty()) << "the lot entry is deleted";
    EXPECT_EQ(lottest::motivos(box), QStringList({"04-Falha na impressão"}));

    // A template label for a printer out of paper: nothing but the status
    // query reaches it, and the label is not printed.
    dialogs.clear();
    LoopbackPrinter semPapel;
    semPapel.setStatusAnswer(hostStatus(true, false, false));
    const auto log = runRender(printOnly(2, semPapel.address(), QStringLiteral("8")));
    EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
    EXPECT_EQ(dialogs.texts(), QStringList({"Problemas ao enviar dados para a impressora !\rA impressora " +
                                            semPapel.address() + " não está pronta: sem papel !"}));
    EXPECT_EQ(semPapel.waitForConnections(1), QList<QByteArray>({"~HS"}));
    EXPECT_EQ(onGuiThread, 0);
}

TEST_F(NetworkJob, APrinterThatTakesTheLabelALittleAtATimeEndsAtTheLabelBound) {
    // A label of 8 MB (2000 lines of 4000 characters, joined) to a printer
    // that keeps taking it, a kilobyte every 10 ms, with a stall bound of a
    // minute: only the label's bound can end it before the minute is out.
    settings.set(QStringLiteral("network/writeTimeoutMs"), QStringLiteral("60000"));
    settings.set(QStringLiteral("network/labelTimeoutMs"), QStringLiteral("500"));
    const double layout = layouts->camposFixos(
        QStringLiteral("select rpad('x', 4000, 'x') as caixa from generate_series(1, 2000)"),
        {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    LoopbackPrinter printer(LoopbackPrinter::Mode::Trickle);
    const auto log = runRender(printOnly(layout, printer.address(), QStringLiteral("6")));
    EXPECT_EQ(log->impressoes(), std::vector<bool>({false}));
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Problemas ao enviar dados para a impressora !\rA impressora " +
                           printer.address() + " não recebeu a etiqueta inteira em 500 ms !"}));
}

} // namespace
