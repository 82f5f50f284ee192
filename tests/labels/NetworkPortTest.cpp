// Network label printers as ports: labels over TCP to a printer on the
// loopback, and every way such a printer fails, as the operator is told and
// as the printer sees it.
#include "LabelTestSupport.h"
#include "LoopbackPrinter.h"
#include "NetworkTestSupport.h"

#include "labels/NetworkAddress.h"
#include "labels/PortWriter.h"
#include "labels/PrinterOutput.h"
#include "labels/TcpConnection.h"
#include "labels/ZplHostStatus.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace labels;
using namespace labeltest;
using namespace nettest;
using testsupport::LoopbackPrinter;

namespace {

const QString kOpenPort = QStringLiteral("Problemas ao abrir a porta %1 da impressora !");
const QString kSendData = QStringLiteral("Problemas ao enviar dados para a impressora !");

class NetworkPort : public ::testing::Test {
protected:
    void SetUp() override {
        settings.set(QStringLiteral("network/connectTimeoutMs"), QStringLiteral("1000"));
        settings.set(QStringLiteral("network/writeTimeoutMs"), QStringLiteral("300"));
        settings.set(QStringLiteral("network/statusTimeoutMs"), QStringLiteral("300"));
    }

    // A label file sent by a job's port output: its result.
    std::optional<int32_t> sendFile(const QByteArray& bytes, const QString& port) {
        dialogs.clear();
        const QString path = settings.file(QStringLiteral("etiqueta_%1").arg(++m_files));
        writeFile(path, bytes);
        return printWith([&](TestJob& job) { return job.porta(path, port); });
    }
    // A label text sent by SendToPrinterPort: the error it raised, empty when none.
    static QString sendText(const QString& text, const QString& port) {
        try {
            SendToPrinterPort(text, port);
            return QString();
        } catch (const PrinterPortError& e) {
            return e.text();
        }
    }

    TestSettings settings;
    FakeDialogs dialogs;
    int m_files = 0;
};

const QString kZpl = QStringLiteral("^XA\n^CI28\n^FO30,30^A0N,45,45^FDAção Nº 8^FS\n^XZ");

} // namespace

TEST(NetworkAddress, OnlyAHostAndAPortMakeANetworkPrinter) {
    struct Case {
        const char* port;
        const char* address; // as the printer is named; empty: not a network printer
    };
    const Case cases[] = {
        {"etiquetas01:9100", "etiquetas01:9100"},
        {"zebra-linha2.fabrica.local:9100", "zebra-linha2.fabrica.local:9100"},
        {"10.20.0.15:9100", "10.20.0.15:9100"},
        {" 10.20.0.15:6101 ", "10.20.0.15:6101"},
        {"[fd00::15]:9100", "[fd00::15]:9100"},
        {"[::1]:9100", "[::1]:9100"},
        // the names of the port map and of the engine, also with a colon
        {"LPT1", ""},
        {"lpt1:", ""},
        {"COM1:9600", ""},
        {"com2:9100", ""},
        {"Prn:9100", ""},
        {"TSPRN:1", ""},
        {"generic:9100", ""},
        // paths and drive letters
        {"C:9100", ""},
        {"C:\\etiquetas\\porta.txt", ""},
        {"c:/etiquetas:9100", ""},
        {"/dev/usb/lp0", ""},
        {"/tmp/host:9100", ""},
        {"etiquetas", ""},
        // no host or no port
        {"host:", ""},
        {":9100", ""},
        {"host:0", ""},
        {"host:65536", ""},
        {"host:91a", ""},
        {"ho st:9100", ""},
        {"-host:9100", ""},
        {"::1:9100", ""},
        {"[zz::1]:9100", ""},
        {"[10.0.0.1]:9100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        const auto address = networkAddress(QString::fromLatin1(c.port));
        EXPECT_EQ(address ? address->text() : QString(), QString::fromLatin1(c.address));
    }
}

TEST(ZplHostStatus, TheFlagsThatStopAPrinterAreRead) {
    struct Case {
        const char* name;
        QByteArray answer;
        std::optional<QStringList> problems; // none: not a status answer
    };
    const Case cases[] = {
        {"ready", kReady, QStringList()},
        {"paper out", hostStatus(true, false, false), QStringList({"sem papel"})},
        {"paused", hostStatus(false, true, false), QStringList({"em pausa"})},
        {"head open", hostStatus(false, false, true), QStringList({"cabeça de impressão aberta"})},
        {"ribbon out, thermal transfer", hostStatus(false, false, false, true, true),
         QStringList({"sem ribbon"})},
        {"ribbon flag, direct thermal", hostStatus(false, false, false, true, false), QStringList()},
        {"everything", hostStatus(true, true, true, true, true),
         QStringList({"sem papel", "sem ribbon", "cabeça de impressão aberta", "em pausa"})},
        {"two strings", kReady.left(kReady.lastIndexOf('\x02')), std::nullopt},
        {"a flag that is no number", QByteArray(kReady).replace("030,0,0", "030,x,0"), std::nullopt},
        {"too few fields",
         "\x02"
         "030,0\x03\r\n\x02"
         "001\x03\r\n\x02"
         "1234,0\x03\r\n",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto status = parseZplHostStatus(c.answer);
        EXPECT_EQ(status ? std::optional<QStringList>(status->problems()) : std::nullopt, c.problems);
    }
    EXPECT_FALSE(zplHostStatusComplete(kReady.left(kReady.size() - 4))) << "the third ETX not yet received";
    EXPECT_TRUE(zplHostStatusComplete(kReady));
}

// The port map may name a network printer; its bounds come from the
// settings, each with its default when missing or out of range.
TEST(NetworkSettings, ThePortMapAndTheSettingsMakeTheTarget) {
    TestSettings settings;
    const auto target = [](const char* port) { return portTarget(QLatin1String(port), false, "UTF-8"); };
    const auto bounds = [&] {
        const NetworkOptions o = target("etiquetas01:9100").network;
        return QStringList{QString::number(o.connectTimeoutMs),
                           QString::number(o.writeTimeoutMs),
                           o.statusQuery ? QStringLiteral("status") : QStringLiteral("no status"),
                           QString::number(o.statusTimeoutMs),
                           QString::number(o.closeWaitMs),
                           QString::number(o.labelTimeoutMs)};
    };
    EXPECT_EQ(bounds(), QStringList({"5000", "30000", "status", "3000", "2000", "120000"}));
    settings.set(QStringLiteral("ports/writeTimeoutMs"), QStringLiteral("12000"));
    EXPECT_EQ(bounds()[1], QStringLiteral("12000")) << "the ports' write timeout unless the network has one";
    settings.set(QStringLiteral("network/writeTimeoutMs"), QStringLiteral("400"));
    settings.set(QStringLiteral("network/connectTimeoutMs"), QStringLiteral("0"));
    settings.set(QStringLiteral("network/statusTimeoutMs"), QStringLiteral("uns 3 s"));
    settings.set(QStringLiteral("network/closeWaitMs"), QStringLiteral("0"));
    settings.set(QStringLiteral("network/labelTimeoutMs"), QStringLiteral("900"));
    EXPECT_EQ(bounds(), QStringList({"5000", "400", "status", "3000", "0", "900"}));
    for (const char* off : {"false", "No", "OFF", "0"}) {
        settings.set(QStringLiteral("network/statusQuery"), QLatin1String(off));
        EXPECT_EQ(bounds()[2], QStringLiteral("no status")) << off;
    }
    for (const char* on : {"true", "yes", "1", "talvez"}) {
        settings.set(QStringLiteral("network/statusQuery"), QLatin1String(on));
        EXPECT_EQ(bounds()[2], QStringLiteral("status")) << on;
    }

    settings.set(QStringLiteral("ports/LPT3"), QStringLiteral("10.0.0.7:9100"));
    EXPECT_EQ(target("lpt3").kind, PortTarget::Kind::Network);
    EXPECT_EQ(target("lpt3").address.text(), QStringLiteral("10.0.0.7:9100"));
    EXPECT_EQ(target("LPT4").kind, PortTarget::Kind::File);
    EXPECT_EQ(target("LPT4").path, QStringLiteral("/dev/usb/lp3"));
    EXPECT_EQ(target("COM1:9600").kind, PortTarget::Kind::File);
}

// Fixed-field label files in the code page, ZPL texts in UTF-8 after the
// printer said it is ready, a label larger than the connection's buffers,
// a printer named through the port map, by name and by IPv6 address.
TEST_F(NetworkPort, LabelsReachTheNetworkPrinterByteForByte) {
    LoopbackPrinter printer;
    printer.setStatusAnswer(kReady);
    const QByteArray zpl = kZpl.toUtf8() + "\r\n";
    const QByteArray big = "^XA^FO0,0^GFA,4000000,4000000,1000," + QByteArray(4000000, 'F') + "^FS^XZ";

    EXPECT_EQ(sendFile("A\xe7\xe3o L1\r\nL2\r\n", printer.address()), 0) << "no status query for plain text";
    EXPECT_EQ(sendFile(kZpl.toLatin1() + "\r\n", printer.address()), 0);
    EXPECT_EQ(sendText(kZpl, printer.address()), QString());
    EXPECT_EQ(sendText(QString::fromLatin1(big), printer.address()), QString());
    settings.set(QStringLiteral("ports/LPT2"), printer.address());
    EXPECT_EQ(sendText(kZpl, QStringLiteral("lpt2")), QString());
    EXPECT_EQ(sendText(kZpl, QStringLiteral("localhost:%1").arg(printer.port())), QString());
    settings.set(QStringLiteral("network/statusQuery"), QStringLiteral("false"));
    EXPECT_EQ(sendText(kZpl, printer.address()), QString());

    const QList<QByteArray> expected = {
        "A\xe7\xe3o L1L2\r\n",
        "~HS" + kZpl.toLatin1().replace('\n', "") + "\r\n", // the file's lines joined, in the code page
        "~HS" + zpl,
        "~HS" + big + "\r\n",
        "~HS" + zpl,
        "~HS" + zpl,
        zpl,
    };
    const QList<QByteArray> received = printer.waitForConnections(expected.size());
    ASSERT_EQ(received.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(received[i] == expected[i]) << received[i].left(80).toStdString();
    }
    EXPECT_TRUE(dialogs.messages().empty());

    LoopbackPrinter ipv6(LoopbackPrinter::Mode::Print, 0, "::1");
    EXPECT_EQ(sendText(kZpl, ipv6.address()), QString());
    EXPECT_EQ(ipv6.waitForConnections(1), QList<QByteArray>({zpl}));
}

// Each failure is the port's error with what the printer did on a line of
// its own, within the timeouts of the settings; the printer gets nothing of
// a label its status refuses.
TEST_F(NetworkPort, EachFailureIsThePortsErrorAndNothingIsSentToAPrinterThatWillNotPrint) {
    using Mode = LoopbackPrinter::Mode;
    const QByteArray big(8 * 1024 * 1024, 'Z');
    const QByteArray zpl = "^XA^FO30,30^FDcaixa 8^FS^XZ";
    struct Case {
        const char* name;
        bool listening; // false: nothing listens on the port
        Mode mode;
        qsizetype closeAfter;
        std::optional<QByteArray> status;
        QByteArray label;
        bool atOpen;                        // the connection fails, not the sending
        QString detail;                     // %1: the printer
        std::optional<QByteArray> received; // what a connection brought the printer
    };
    const Case cases[] = {
        {"refused", false, Mode::Print, 0, kReady, zpl, true, "A impressora %1 recusou a conexão !",
         std::nullopt},
        {"no answer to the connection", true, Mode::Full, 0, kReady, zpl, true,
         "A impressora %1 não respondeu à conexão em 1000 ms !", std::nullopt},
        {"stops reading", true, Mode::Stall, 0, kReady, big, false,
         "A impressora %1 parou de receber dados por 300 ms !", std::nullopt},
        {"closed mid-label", true, Mode::CloseEarly, 1000, kReady, big, false,
         "A impressora %1 encerrou a conexão antes de receber a etiqueta inteira !", std::nullopt},
        {"closed with a small label unread", true, Mode::CloseEarly, 10, kReady, QByteArray(1000, 'z'), false,
         "A impressora %1 encerrou a conexão antes de receber a etiqueta inteira !", std::nullopt},
        {"paper out", true, Mode::Print, 0, hostStatus(true, false, false), zpl, false,
         "A impressora %1 não está pronta: sem papel !", QByteArray("~HS")},
        {"head open", true, Mode::Print, 0, hostStatus(false, false, true), zpl, false,
         "A impressora %1 não está pronta: cabeça de impressão aberta !", QByteArray("~HS")},
        {"paused", true, Mode::Print, 0, hostStatus(false, true, false), zpl, false,
         "A impressora %1 não está pronta: em pausa !", QByteArray("~HS")},
        {"paper out and paused", true, Mode::Print, 0, hostStatus(true, true, false), zpl, false,
         "A impressora %1 não está pronta: sem papel, em pausa !", QByteArray("~HS")},
        {"no status answer", true, Mode::Print, 0, std::nullopt, zpl, false,
         "A impressora %1 não respondeu à consulta de estado em 300 ms !", QByteArray("~HS")},
        {"an answer that is no status", true, Mode::Print, 0,
         QByteArray("\x02?\x03\r\n\x02?\x03\r\n\x02?\x03\r\n"), zpl, false,
         "A impressora %1 deu uma resposta inválida à consulta de estado !", QByteArray("~HS")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackPrinter printer(c.mode, c.closeAfter);
        printer.setStatusAnswer(c.status);
        const QString port = c.listening ? printer.address()
                                         : QStringLiteral("127.0.0.1:%1").arg(LoopbackPrinter::closedPort());
        const QString detail = QLatin1Char('\r') + c.detail.arg(port);
        QElapsedTimer timer;
        timer.start();

        EXPECT_EQ(sendFile(c.label + "\r\n", port), 1);
        const QString texto = (c.atOpen ? kOpenPort.arg(port) : kSendData) + detail;
        EXPECT_EQ(dialogs.texts(), QStringList({texto}));
        EXPECT_EQ(sendText(QString::fromLatin1(c.label), port), texto) << "one text per failure";
        // Bounded by the timeouts (a second at most here), never a hang.
        EXPECT_LT(timer.elapsed(), 15000);

        if (c.received) {
            EXPECT_EQ(printer.waitForConnections(2), QList<QByteArray>({*c.received, *c.received}));
        }
    }
}

TEST_F(NetworkPort, AHostWithoutAnAddressIsThePortsError) {
    // A name part longer than 63 characters has no address, and the resolver
    // says so without asking the name service: no query leaves the machine.
    const QString host =
        QStringLiteral("impressora-") + QString(60, QLatin1Char('x')) + QStringLiteral(".invalid");
    const QString port = host + QStringLiteral(":9100");
    const QString detail =
        QStringLiteral("\rEndereço da impressora ") + host + QStringLiteral(" não encontrado !");
    EXPECT_EQ(sendFile("^XA^XZ\r\n", port), 1);
    EXPECT_EQ(dialogs.texts(), QStringList({kOpenPort.arg(port) + detail}));
    EXPECT_EQ(sendText(QStringLiteral("^XA^XZ"), port), kOpenPort.arg(port) + detail);
}

// An IPv6 address and a port without the brackets cannot say where the
// address ends: it is neither a printer nor a path, and the operator is shown
// how to write it.
TEST_F(NetworkPort, AnIpv6AddressWithoutBracketsIsRefusedWithTheFormToWrite) {
    settings.set(QStringLiteral("ports/LPT2"), QStringLiteral("::1:9100"));
    struct Case {
        const char* port;
        PortTarget::Kind kind;
        const char* shown; // Network: the printer; Refused: the form to write; File: the path
    };
    const Case cases[] = {
        {"fd00::5:9100", PortTarget::Kind::Refused, "[fd00::5]:9100"},
        {"::1:9100", PortTarget::Kind::Refused, "[::1]:9100"},
        {" fe80::1%eth0:6101 ", PortTarget::Kind::Refused, "[fe80::1%eth0]:6101"},
        {"lpt2", PortTarget::Kind::Refused, "[::1]:9100"},
        {"[fd00::5]:9100", PortTarget::Kind::Network, "[fd00::5]:9100"},
        {"10.20.0.15:9100", PortTarget::Kind::Network, "10.20.0.15:9100"},
        {"fd00::5", PortTarget::Kind::File, "fd00::5"},
        {"fd00::5:70000", PortTarget::Kind::File, "fd00::5:70000"},
        {"etiqueta::a:9100", PortTarget::Kind::File, "etiqueta::a:9100"},
        {"/tmp/fd00::5:9100", PortTarget::Kind::File, "/tmp/fd00::5:9100"},
        {"COM1:9600", PortTarget::Kind::File, "COM1:9600"},
    };
    const QString refusal = QStringLiteral("Escreva o endereço IPv6 da impressora entre colchetes: %1 !");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        const PortTarget target = portTarget(QLatin1String(c.port), false, "UTF-8");
        EXPECT_EQ(target.kind, c.kind);
        const QString shown = QLatin1String(c.shown);
        const QString actual = target.kind == PortTarget::Kind::Refused   ? target.refusal
                               : target.kind == PortTarget::Kind::Network ? target.address.text()
                                                                          : target.path;
        EXPECT_EQ(actual, c.kind == PortTarget::Kind::Refused ? refusal.arg(shown) : shown);
    }

    const QString port = QStringLiteral("fd00::5:9100");
    const QString detail = QLatin1Char('\r') + refusal.arg(QStringLiteral("[fd00::5]:9100"));
    EXPECT_EQ(sendFile("^XA^XZ\r\n", port), 1);
    EXPECT_EQ(dialogs.texts(), QStringList({kOpenPort.arg(port) + detail}));
    EXPECT_EQ(sendText(QStringLiteral("^XA^XZ"), port), kOpenPort.arg(port) + detail);
}

// A name with an IPv6 address first and an IPv4 address after it: the
// printer is reached over IPv4 when the IPv6 address refuses or never
// answers, within the one connect bound the addresses share.
TEST_F(NetworkPort, EachAddressOfTheNameIsTriedInTurnWithinTheConnectBound) {
    struct NameLookupGuard {
        NameLookupGuard() {
            setNameLookup([](const QString& host) {
                return host == QLatin1String("etiquetas-dupla") ? QStringList({"::1", "127.0.0.1"})
                                                                : QStringList();
            });
        }
        ~NameLookupGuard() { setNameLookup({}); }
    } lookup;
    using Mode = LoopbackPrinter::Mode;
    for (const bool ipv6Answers : {false, true}) {
        SCOPED_TRACE(ipv6Answers ? "IPv6 address never answers" : "IPv6 address refuses");
        LoopbackPrinter printer;
        printer.setStatusAnswer(kReady);
        // On the IPv6 address of the same port: nothing, or a printer whose
        // queue is full.
        std::optional<LoopbackPrinter> ipv6;
        if (ipv6Answers)
            ipv6.emplace(Mode::Full, 0, "::1", printer.port());
        const QString port = QStringLiteral("etiquetas-dupla:%1").arg(printer.port());
        EXPECT_EQ(sendText(kZpl, port), QString());
        EXPECT_EQ(printer.waitForConnections(1), QList<QByteArray>({"~HS" + kZpl.toUtf8() + "\r\n"}));
    }
}
