// A print server that stops in the middle of a spooler run, and one that is
// down when a station prints its first spooler label: the label gets the
// spooler's message and its lot entry is cancelled, nothing hangs, and the
// labels print again once the server is back. The server is a private one of
// the test's own, so the other tests' spooler jobs never see it stop.
#include "FaultJobs.h"

#include <QCoreApplication>
#include <QProcess>

using namespace faulttest;
using namespace labels;

namespace {

const QString kFila = QStringLiteral("Zebra_Linha1"); // the default queue of the script
const QString kSemImpressora = QStringLiteral(
    "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use impressão "
    "diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!");

class SpoolerFault : public RecordingFault {
protected:
    void SetUp() override {
        m_antes = {qgetenv("CUPS_SERVER"), qgetenv("PRELABEL_CUPS_DIR")};
        qputenv("CUPS_SERVER", QFile::encodeName(m_pasta + QStringLiteral("/cups.sock")));
        qputenv("PRELABEL_CUPS_DIR", QFile::encodeName(m_pasta));
        ASSERT_TRUE(servidor(QStringLiteral("start")));
        RecordingFault::SetUp();
    }
    void TearDown() override {
        RecordingFault::TearDown();
        servidor(QStringLiteral("stop"));
        qputenv("CUPS_SERVER", m_antes.first);
        qputenv("PRELABEL_CUPS_DIR", m_antes.second);
    }

    bool servidor(const QString& comando) {
        QProcess script;
        script.start(QStringLiteral("bash"), {QStringLiteral(PRELABEL_CUPS_SCRIPT), comando, m_pasta});
        return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit &&
               script.exitCode() == 0;
    }
    // The job of the box that reached the queue.
    static bool naFila(const QString& caixa) {
        return labeltest::cups::waitForJob(
                   kFila, {}, [&](const QByteArray& bytes) { return bytes.contains(caixa.toUtf8()); })
            .has_value();
    }

private:
    QString m_pasta = QStringLiteral("/tmp/plrel-%1").arg(QCoreApplication::applicationPid());
    std::pair<QByteArray, QByteArray> m_antes;
};

TEST_F(SpoolerFault, AServerThatStopsInTheMiddleOfARun) {
    const QString box = lottest::caixa("SM");
    bool primeira = false;
    gauge.actions[1] = [&] {
        primeira = naFila(box + QStringLiteral("-1"));
        EXPECT_TRUE(servidor(QStringLiteral("stop")));
    };
    gauge.actions[2] = [&] { EXPECT_TRUE(servidor(QStringLiteral("start"))); };
    corre(box, 3, QString(), true);
    EXPECT_TRUE(primeira);
    ASSERT_EQ(dialogs.messages().size(), 1u) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(dialogs.messages()[0].text, kSemImpressora);
    EXPECT_EQ(dialogs.messages()[0].fontSize, 9);
    EXPECT_TRUE(naFila(box + QStringLiteral("-3"))) << "printed once the server was back";
    esperaEntradas(box, {true, false, true});
    EXPECT_TRUE(temporarios().isEmpty());
}

TEST_F(SpoolerFault, AServerThatIsDownForTheStationsFirstSpoolerLabel) {
    ASSERT_TRUE(servidor(QStringLiteral("stop")));
    const QString box = lottest::caixa("SD");
    gauge.actions[1] = [&] { EXPECT_TRUE(servidor(QStringLiteral("start"))); };
    corre(box, 2, QString(), true);
    EXPECT_EQ(dialogs.texts(), QStringList({kSemImpressora}));
    EXPECT_TRUE(naFila(box + QStringLiteral("-2")));
    esperaEntradas(box, {false, true});
    EXPECT_TRUE(temporarios().isEmpty());
}

} // namespace
