// The port check before a print run: real files, devices and printers on the
// loopback, each found ready or refused with the words a label to it would
// have given, and nothing created or printed by the check.
#include "LabelTestSupport.h"
#include "LoopbackPrinter.h"
#include "NetworkTestSupport.h"

#include "labels/PortCheck.h"
#include "labels/PrinterOutput.h"
#include "labels/ZplHostStatus.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace labels;
using namespace labeltest;
using testsupport::LoopbackPrinter;
using Situacao = EstadoPorta::Situacao;

namespace {

const QString kZpl = QStringLiteral("^XA^FO30,30^A0N,45,45^FDx^FS^XZ");

// The engine's words for a ZPL label sent to the port; empty when it printed.
QString falhaDoMotor(const QString& porta) {
    try {
        SendToPrinterPort(kZpl, porta);
        return QString();
    } catch (const PrinterPortError& e) {
        return e.text();
    }
}

} // namespace

TEST(PortCheck, FindsEachPortAsTheEngineWouldOpenIt) {
    TestSettings settings;
    settings.set(QStringLiteral("network/connectTimeoutMs"), QStringLiteral("1000"));
    settings.set(QStringLiteral("network/statusTimeoutMs"), QStringLiteral("300"));
    const QString existente = settings.file(QStringLiteral("etiquetas.txt"));
    writeFile(existente, "antes");
    settings.set(QStringLiteral("ports/LPT1"), existente);
    const QString novo = settings.file(QStringLiteral("nova.txt"));
    const QString semPasta = settings.file(QStringLiteral("sem-pasta/etiquetas.txt"));
    LoopbackPrinter pronta;
    pronta.setStatusAnswer(nettest::kReady);
    LoopbackPrinter semPapel;
    semPapel.setStatusAnswer(nettest::hostStatus(true, false, false));
    const QString recusa = QStringLiteral("127.0.0.1:%1").arg(LoopbackPrinter::closedPort());

    struct Case {
        QString porta;
        bool modelo;
        Situacao situacao;
        QString motivo; // the cause shown beside the port box; empty when ready
    };
    const QString abrir = QStringLiteral("Problemas ao abrir a porta %1 da impressora !");
    const Case cases[] = {
        {existente, true, Situacao::Pronta, {}},
        {QStringLiteral(" lpt1 "), true, Situacao::Pronta, {}}, // the map's LPT1, an existing file
        {QStringLiteral("/dev/null"), true, Situacao::Pronta, {}},
        {novo, true, Situacao::Pronta, {}}, // created by the engine in a folder it may write
        {semPasta, true, Situacao::NaoEncontrada, abrir.arg(semPasta)},
        {QStringLiteral("LTP1"), true, Situacao::NaoEncontrada, abrir.arg(QStringLiteral("LTP1"))},
        {QStringLiteral("/dev/nao-existe"), true, Situacao::NaoEncontrada,
         abrir.arg(QStringLiteral("/dev/nao-existe"))},
        {QStringLiteral("   "), true, Situacao::NaoEncontrada, abrir.arg(QString())},
        {QStringLiteral("fd00::15:9100"), true, Situacao::NaoEncontrada,
         QStringLiteral("Escreva o endereço IPv6 da impressora entre colchetes: [fd00::15]:9100 !")},
        {pronta.address(), true, Situacao::Pronta, {}},
        {semPapel.address(), true, Situacao::NaoPronta,
         QStringLiteral("A impressora %1 não está pronta: sem papel !").arg(semPapel.address())},
        // A fixed-field label is never preceded by a status query.
        {semPapel.address(), false, Situacao::Pronta, {}},
        {recusa, true, Situacao::NaoPronta,
         QStringLiteral("A impressora %1 recusou a conexão !").arg(recusa)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.porta.toStdString());
        const EstadoPorta estado = verificaPorta(c.porta, c.modelo);
        EXPECT_EQ(estado.situacao, c.situacao);
        EXPECT_EQ(estado.motivo(), c.motivo);
        if (c.situacao != Situacao::Pronta && c.modelo) {
            EXPECT_EQ(estado.mensagem, falhaDoMotor(c.porta.trimmed())) << "the engine's own words";
        }
    }
    EXPECT_FALSE(QFile::exists(novo)) << "the check creates nothing";
    EXPECT_EQ(readFile(existente), "antes") << "nor truncates what is there";
    EXPECT_FALSE(QFile::exists(QStringLiteral("LTP1")));
    // The printers were asked their status and given no label.
    const QList<QByteArray> conexoes = pronta.waitForConnections(1);
    ASSERT_EQ(conexoes.size(), 1);
    EXPECT_EQ(conexoes.first(), kZplHostStatusQuery);
    EXPECT_EQ(semPapel.waitForConnections(3).size(), 3) << "the two checks and the engine's label";
    for (const QByteArray& bytes : semPapel.connections())
        EXPECT_FALSE(bytes.contains("^XA")) << bytes.toStdString();
}
