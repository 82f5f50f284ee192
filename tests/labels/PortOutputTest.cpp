// Labels written to ports, devices and files, and every failure of that path
// as the operator sees it. The spooler here is a scripted stand-in; the real
// print server is exercised in SpoolOutputTest.
#include "LabelTestSupport.h"

#include "labels/CodePage.h"
#include "labels/PortWriter.h"
#include "labels/PrinterOutput.h"
#include "labels/PrinterSystem.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace labels;
using namespace labeltest;

namespace {

// A spooler that fails at a chosen step and remembers what it was asked.
class ScriptedPrinters : public PrinterSystem {
public:
    enum class Step { None, Open, Add, Copy, Schedule, Raw };
    Step failAt = Step::None;
    QStringList list{QStringLiteral("Zebra"), QStringLiteral("Generic Text")};
    QString defaultName = QStringLiteral("Zebra");
    QStringList calls;

    std::unique_ptr<SpoolSession> openPrinter(const QString& name, int* error) override {
        calls << QStringLiteral("open ") + name;
        if (failAt == Step::Open) {
            *error = 1801;
            return nullptr;
        }
        return std::make_unique<Session>(*this);
    }

protected:
    QStringList listPrinters() override { return list; }
    QString defaultPrinter() override { return defaultName; }

private:
    class Session : public SpoolSession {
    public:
        explicit Session(ScriptedPrinters& owner) : m_owner(owner) {}
        ~Session() override { m_owner.calls << QStringLiteral("close"); }
        bool addJob(const QString&) override { return step(Step::Add, QStringLiteral("add")); }
        bool copyFile(const QString& path, const std::optional<FileIdentity>&) override {
            return step(Step::Copy, QStringLiteral("copy ") + path);
        }
        bool scheduleJob() override { return step(Step::Schedule, QStringLiteral("schedule")); }
        bool startDocument(const QString& name) override {
            return step(Step::Raw, QStringLiteral("start ") + name);
        }
        bool writeData(const QByteArray& bytes) override {
            return step(Step::None, QStringLiteral("write ") + QString::fromUtf8(bytes));
        }
        bool endDocument() override { return step(Step::None, QStringLiteral("end")); }
        int lastError() const override { return 1234; }

    private:
        bool step(Step which, const QString& call) {
            m_owner.calls << call;
            return m_owner.failAt != which || which == Step::None;
        }
        ScriptedPrinters& m_owner;
    };
};

// A writer that fails where told and logs what it was asked to do.
class ScriptedWriter : public PortWriter {
public:
    ScriptedWriter(QStringList& calls, bool openOk, bool writeOk, bool closeOk)
        : m_calls(calls), m_open(openOk), m_write(writeOk), m_close(closeOk) {}
    bool open() override {
        m_calls << QStringLiteral("open");
        return m_open;
    }
    bool write(const QString& text) override {
        m_calls << QStringLiteral("write ") + text;
        return m_write;
    }
    bool close() override {
        m_calls << QStringLiteral("close");
        return m_close;
    }

private:
    QStringList& m_calls;
    bool m_open, m_write, m_close;
};

struct Shown {
    QString text;
    int size;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << '"' << s.text.toStdString() << "\" (" << s.size << ')';
}

class PortOutput : public ::testing::Test {
protected:
    void SetUp() override { setPrinterSystem(&printers); }
    void TearDown() override {
        setPrinterSystem(nullptr);
        setPortWriterFactory({});
    }

    std::vector<Shown> shown() const {
        std::vector<Shown> out;
        for (const auto& m : dialogs.messages()) {
            EXPECT_TRUE(m.sound);
            EXPECT_TRUE(m.onGuiThread);
            out.push_back({m.text, m.fontSize});
        }
        return out;
    }
    std::optional<int32_t> sendFile(const QString& file, const QString& port) {
        dialogs.clear();
        return printWith([&](TestJob& job) { return job.porta(file, port); });
    }
    QString labelFile(const QByteArray& bytes) {
        const QString path = settings.file(QStringLiteral("etiqueta_%1").arg(++m_files));
        writeFile(path, bytes);
        return path;
    }

    TestSettings settings;
    FakeDialogs dialogs;
    ScriptedPrinters printers;
    int m_files = 0;
};

const QString kOpenPort = QStringLiteral("Problemas ao abrir a porta %1 da impressora !");
const QString kSendData = QStringLiteral("Problemas ao enviar dados para a impressora !");
const QString kClosePort = QStringLiteral("Problemas ao fechar a conexão com a impressora !");
const QString kConnection = QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !");

} // namespace

TEST_F(PortOutput, LabelFilesReachDevicesAndFilesOrFailAsTheOperatorIsTold) {
    const QString folder = settings.folder();
    const QString portFile = settings.file(QStringLiteral("porta.out"));
    settings.set(QStringLiteral("ports/LPT1"), settings.file(QStringLiteral("lpt1.out")));
    const QString absentDevice = QStringLiteral("/dev/prelabel-absent-printer");
    settings.set(QStringLiteral("ports/LPT2"), absentDevice);
    struct Case {
        const char* name;
        std::optional<QByteArray> label; // none: the file does not exist
        QString file;                    // a given file instead of the label
        QString port;
        int32_t result;
        std::vector<Shown> messages;
        QString written;                 // where the label should land
        std::optional<QByteArray> bytes; // none: nothing may land there
        QString codePage = QStringLiteral("Windows-1252");
    };
    const QString unreadable = QStringLiteral("/proc/self/mem"); // exists, but reading it fails
    const Case cases[] = {
        {"three lines arrive as one",
         QByteArray("^XA\r\n^FO10\r\n^XZ\r\n"),
         {},
         portFile,
         0,
         {},
         portFile,
         QByteArray("^XA^FO10^XZ\r\n")},
        {"only empty lines: nothing sent",
         QByteArray("\r\n\r\n\r\n"),
         {},
         portFile,
         0,
         {},
         portFile,
         std::nullopt},
        {"accented letters stay single bytes",
         QByteArray("A\xe7\xe3o\r\n"),
         {},
         portFile,
         0,
         {},
         portFile,
         QByteArray("A\xe7\xe3o\r\n")},
        {"LPT1 through the port map",
         QByteArray("X\r\n"),
         {},
         QStringLiteral("LPT1"),
         0,
         {},
         settings.file(QStringLiteral("lpt1.out")),
         QByteArray("X\r\n")},
        {"missing file: failure without a message",
         std::nullopt,
         {},
         portFile,
         1,
         {},
         portFile,
         std::nullopt},
        {"file that cannot be read",
         std::nullopt,
         unreadable,
         portFile,
         1,
         {{QStringLiteral("Problemas ao ler o arquivo de impressão \"/proc/self/mem\"!"), 20}},
         portFile,
         std::nullopt},
        {"code page the system lacks",
         QByteArray("X\r\n"),
         {},
         portFile,
         1,
         {{QStringLiteral("Problemas ao acessar o arquivo de impressão \"%1\"!"), 20}},
         portFile,
         std::nullopt,
         QStringLiteral("NO-SUCH-CODEPAGE")},
        {"port that cannot be opened",
         QByteArray("X\r\n"),
         {},
         folder,
         1,
         {{kOpenPort.arg(folder), 20}},
         portFile,
         std::nullopt},
        {"printer device that is not there",
         QByteArray("X\r\n"),
         {},
         QStringLiteral("LPT2"),
         1,
         {{kOpenPort.arg(QStringLiteral("LPT2")), 20}},
         absentDevice,
         std::nullopt},
        {"blank port",
         QByteArray("X\r\n"),
         {},
         QStringLiteral("   "),
         1,
         {{kOpenPort.arg(QStringLiteral("   ")), 20}},
         portFile,
         std::nullopt},
        {"device that takes no data",
         QByteArray("X\r\n"),
         {},
         QStringLiteral("/dev/full"),
         1,
         {{kSendData, 20}},
         portFile,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(c.written);
        settings.set(QStringLiteral("printing/codePage"), c.codePage);
        QString file = c.file;
        if (file.isEmpty())
            file = c.label ? labelFile(*c.label) : settings.file(QStringLiteral("missing"));
        EXPECT_EQ(sendFile(file, c.port), c.result);
        std::vector<Shown> expected = c.messages;
        for (Shown& s : expected)
            s.text.replace(QStringLiteral("%1"), file);
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(QFileInfo::exists(c.written), c.bytes.has_value());
        if (c.bytes) {
            EXPECT_EQ(readFile(c.written), *c.bytes);
        }
    }
}

// The port names of the pre-label window are the original platform's
// devices, in any letter case; none of them ever becomes a file in the
// working directory. "PRN" exactly is the text printing device (above).
TEST_F(PortOutput, PortNamesGoThroughThePortMapInAnyLetterCase) {
    settings.set(QStringLiteral("ports/LPT1"), settings.file(QStringLiteral("lpt1.out")));
    settings.set(QStringLiteral("ports/com2"), settings.file(QStringLiteral("com2.out")));
    const QString work = settings.file(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(work));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    struct Case {
        const char* port;
        QString written; // empty: the port cannot be opened
    };
    const Case cases[] = {
        {"lpt1", settings.file(QStringLiteral("lpt1.out"))},
        {"prn", settings.file(QStringLiteral("lpt1.out"))}, // PRN is LPT1's device by default
        {"Com2", settings.file(QStringLiteral("com2.out"))},
        {"LPT5", QString()}, // no device of the map, and no file either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        QFile::remove(c.written);
        const QString port = QLatin1String(c.port);
        EXPECT_EQ(sendFile(labelFile("L1\r\nL2\r\n"), port), c.written.isEmpty() ? 1 : 0);
        if (c.written.isEmpty())
            EXPECT_EQ(shown(), std::vector<Shown>({{kOpenPort.arg(port), 20}}));
        else
            EXPECT_EQ(readFile(c.written), "L1L2\r\n");
    }
    settings.set(QStringLiteral("ports/Prn"), settings.file(QStringLiteral("prn.out")));
    EXPECT_EQ(sendFile(labelFile("P\r\n"), QStringLiteral("prn")), 0);
    EXPECT_EQ(readFile(settings.file(QStringLiteral("prn.out"))), "P\r\n") << "PRN has a setting of its own";
    QDir::setCurrent(previous);
    const QStringList left = QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

// A label file is read back only if it is still the file the job wrote: not
// through a link put in its place, and not another file renamed over it.
TEST_F(PortOutput, OnlyTheLabelFileTheJobWroteIsSent) {
    const QString port = settings.file(QStringLiteral("porta.out"));
    const ForeignLabels foreign = foreignLabels(settings.folder());
    const QString file = labelFile("A\r\n");
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    const FileIdentity written = identityOf(fd);
    ::close(fd);
    struct Case {
        const char* name;
        QString file;
        std::optional<FileIdentity> identity;
        QByteArray sent; // empty: nothing
    };
    const Case cases[] = {
        {"a link in the file's place", foreign.link, std::nullopt, {}},
        {"another file in its place", foreign.swapped, foreign.written, {}},
        {"the file the job wrote", file, written, "A\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(port);
        dialogs.clear();
        const auto result = printWith([&](TestJob& job) { return job.porta(c.file, port, c.identity); });
        EXPECT_EQ(result, c.sent.isEmpty() ? 1 : 0);
        if (c.sent.isEmpty()) {
            EXPECT_EQ(shown(),
                      std::vector<Shown>({{QStringLiteral("Problemas ao ler o arquivo de impressão \"") +
                                               c.file + QStringLiteral("\"!"),
                                           20}}));
            EXPECT_FALSE(QFileInfo::exists(port));
        } else {
            EXPECT_EQ(readFile(port), c.sent);
        }
    }
}

TEST_F(PortOutput, EachFailingStepOfAPortIsShownAndTheCloseIsStillTried) {
    struct Case {
        const char* name;
        bool openOk, writeOk, closeOk;
        QStringList calls;
        std::vector<Shown> messages;
    };
    const Case cases[] = {
        {"open fails", false, true, true, {"open"}, {{kOpenPort.arg("porta"), 20}}},
        {"write fails", true, false, true, {"open", "write AB\r\n", "close"}, {{kSendData, 20}}},
        {"close fails", true, true, false, {"open", "write AB\r\n", "close"}, {{kClosePort, 20}}},
        {"write and close fail",
         true,
         false,
         false,
         {"open", "write AB\r\n", "close"},
         {{kSendData, 20}, {kClosePort, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList calls;
        setPortWriterFactory([&](const PortTarget&) {
            return std::make_unique<ScriptedWriter>(calls, c.openOk, c.writeOk, c.closeOk);
        });
        EXPECT_EQ(sendFile(labelFile("A\r\nB\r\n"), QStringLiteral("porta")), 1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(shown(), c.messages);
    }
}

// A printer whose device goes away between the open and the write: the write
// fails with a message, and the broken pipe does not end the process.
TEST_F(PortOutput, ADeviceThatVanishesAfterTheOpenFailsTheWrite) {
    const QString fifo = settings.file(QStringLiteral("printer.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    struct Vanishing : PortWriter {
        std::unique_ptr<PortWriter> real;
        int* reader;
        bool open() override {
            const bool ok = real->open();
            ::close(*reader);
            *reader = -1;
            return ok;
        }
        bool write(const QString& t) override { return real->write(t); }
        bool close() override { return real->close(); }
    };
    setPortWriterFactory([&](const PortTarget& target) {
        auto w = std::make_unique<Vanishing>();
        w->real = makeRealPortWriter(target);
        w->reader = &reader;
        return w;
    });
    EXPECT_EQ(sendFile(labelFile("X\r\n"), fifo), 1);
    EXPECT_EQ(shown(), std::vector<Shown>({{kSendData, 20}}));
}

TEST_F(PortOutput, PrinterPortsFailWithTheConnectionMessage) {
    struct Case {
        const char* name;
        QString port;
        QStringList printerList;
        ScriptedPrinters::Step failAt;
    };
    const Case cases[] = {
        {"text device without any printer", QStringLiteral("TSPRN"), {}, ScriptedPrinters::Step::None},
        {"PRN without any printer", QStringLiteral("PRN"), {}, ScriptedPrinters::Step::None},
        {"GENERIC without any printer", QStringLiteral("GENERIC"), {}, ScriptedPrinters::Step::None},
        {"GENERIC refused by the spooler", QStringLiteral("Generic"), {"Zebra"}, ScriptedPrinters::Step::Raw},
        {"GENERIC on a printer the spooler cannot open",
         QStringLiteral("generic"),
         {"Zebra"},
         ScriptedPrinters::Step::Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printers.list = c.printerList;
        printers.defaultName = c.printerList.value(0);
        printers.failAt = c.failAt;
        printers.refresh();
        EXPECT_EQ(sendFile(labelFile("X\r\n"), c.port), 1);
        EXPECT_EQ(shown(), std::vector<Shown>({{kConnection.arg(c.port), 20}}));
    }
}

TEST_F(PortOutput, TheSpoolerPathShowsTheStepThatFailedWithItsCode) {
    const QString notFound = QStringLiteral(
        "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use impressão "
        "diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!");
    const QString code = QStringLiteral("\r\rCódigo Técnico do Erro => 1234");
    struct Case {
        const char* name;
        ScriptedPrinters::Step failAt;
        int32_t result;
        QString message;
        QStringList calls;
    };
    const Case cases[] = {
        {"scheduled",
         ScriptedPrinters::Step::None,
         0,
         {},
         {"open Zebra", "add", "copy *", "schedule", "close"}},
        {"printer not opened", ScriptedPrinters::Step::Open, 1801, notFound, {"open Zebra"}},
        {"job not added",
         ScriptedPrinters::Step::Add,
         1234,
         QStringLiteral("Problemas ao adicionar a impressão na fila de Impressão!") + code,
         {"open Zebra", "add", "close"}},
        {"file not copied",
         ScriptedPrinters::Step::Copy,
         1234,
         QStringLiteral("Problemas ao transferir dados da impressão para fila de Impressão!") + code,
         {"open Zebra", "add", "copy *", "close"}},
        {"job not scheduled",
         ScriptedPrinters::Step::Schedule,
         1234,
         QStringLiteral("Problemas ao escalonar impressão na fila de Impressão!") + code,
         {"open Zebra", "add", "copy *", "schedule", "close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printers.failAt = c.failAt;
        printers.calls.clear();
        dialogs.clear();
        const QString file = labelFile("X\r\n");
        EXPECT_EQ(printWith([&](TestJob& job) { return job.spool(file, QString()); }, true), c.result);
        QStringList expectedCalls = c.calls;
        expectedCalls.replaceInStrings(QStringLiteral("*"), file);
        EXPECT_EQ(printers.calls, expectedCalls);
        const std::vector<Shown> expected =
            c.message.isEmpty() ? std::vector<Shown>{} : std::vector<Shown>{{c.message, 9}};
        EXPECT_EQ(shown(), expected);
    }

    // Without any printer to name (a print server that is down), the label
    // is not printed, as for a printer that cannot be opened.
    printers.list.clear();
    printers.defaultName.clear();
    printers.refresh();
    dialogs.clear();
    EXPECT_EQ(printWith([&](TestJob& job) { return job.spool(labelFile("X\r\n"), QString()); }, true),
              kSpoolerUnavailable);
    EXPECT_EQ(shown(), std::vector<Shown>({{notFound, 9}}));
}

TEST_F(PortOutput, SendToPrinterPortWritesUtf8OrRaises) {
    const QString port = settings.file(QStringLiteral("zpl.out"));
    struct Case {
        const char* name;
        QString text;
        QString port;
        std::optional<QByteArray> bytes; // none: nothing written
        QString raises;                  // the error, as a fixed-field label's port shows it
    };
    const Case cases[] = {
        {"accented letters as UTF-8", QStringLiteral("Ação"), port, QByteArray("A\xc3\xa7\xc3\xa3o\r\n"), {}},
        {"line breaks inside stay", QStringLiteral("^XA\n^XZ"), port, QByteArray("^XA\n^XZ\r\n"), {}},
        {"blank text: nothing, no error", QStringLiteral(" \r\n "), port, std::nullopt, {}},
        {"port that cannot be opened", QStringLiteral("X"), settings.folder(), std::nullopt,
         kOpenPort.arg(settings.folder())},
        {"device that takes no data", QStringLiteral("X"), QStringLiteral("/dev/full"), std::nullopt,
         kSendData},
        {"GENERIC refused by the spooler", QStringLiteral("X"), QStringLiteral("GENERIC"), std::nullopt,
         kConnection.arg(QStringLiteral("GENERIC"))},
    };
    printers.failAt = ScriptedPrinters::Step::Raw;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(port);
        try {
            SendToPrinterPort(c.text, c.port);
            EXPECT_TRUE(c.raises.isEmpty());
        } catch (const PrinterPortError& e) {
            EXPECT_EQ(e.text(), c.raises);
        }
        EXPECT_EQ(QFileInfo::exists(port), c.bytes.has_value());
        if (c.bytes) {
            EXPECT_EQ(readFile(port), *c.bytes);
        }
    }
}

TEST_F(PortOutput, PrnInSendToPrinterPortIsTheDeviceOfThePortMap) {
    settings.set(QStringLiteral("ports/LPT1"), settings.file(QStringLiteral("lpt1.out")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(settings.folder()));
    SendToPrinterPort(QStringLiteral("^XA^XZ"), QStringLiteral("PRN"));
    EXPECT_THROW(SendToPrinterPort(QStringLiteral("^XA^XZ"), QStringLiteral("etiquetas")), PrinterPortError)
        << "a bare name is no file of the working directory";
    QDir::setCurrent(previous);
    EXPECT_EQ(readFile(settings.file(QStringLiteral("lpt1.out"))), "^XA^XZ\r\n");
    EXPECT_FALSE(QFileInfo::exists(settings.file(QStringLiteral("PRN"))));
    EXPECT_FALSE(QFileInfo::exists(settings.file(QStringLiteral("etiquetas"))));
}

// A printer that stops reading (an offline USB printer): a pipe whose reader
// never reads, with a small buffer. The write ends after the port timeout of
// the settings, with the port's error, and the port queue goes on.
TEST_F(PortOutput, APortThatTakesNoDataFailsAfterTheWriteTimeout) {
    const QString fifo = settings.file(QStringLiteral("impressora-parada"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETPIPE_SZ, 4096);
    settings.set(QStringLiteral("ports/writeTimeoutMs"), QStringLiteral("200"));
    const QByteArray label(64 * 1024, 'Z');

    EXPECT_EQ(sendFile(labelFile(label + "\r\n"), fifo), 1);
    EXPECT_EQ(shown(), std::vector<Shown>({{kSendData, 20}}));
    try {
        SendToPrinterPort(QString::fromLatin1(label), fifo);
        ADD_FAILURE() << "no error";
    } catch (const PrinterPortError& e) {
        EXPECT_EQ(e.text(), kSendData) << "the same text as the file's";
    }
    ::close(reader);
    const QString next = settings.file(QStringLiteral("seguinte.out"));
    EXPECT_EQ(sendFile(labelFile("X\r\n"), next), 0) << "the next job of the queue prints";
    EXPECT_EQ(readFile(next), "X\r\n");
}

TEST(CodePage, LettersWithoutAByteAreApproximatedAndUndefinedBytesGoOutAsQuestionMarks) {
    const CodePage windows1252(QByteArrayLiteral("Windows-1252"));
    EXPECT_EQ(windows1252.encode(QStringLiteral("Preço € ő Ł 中")), QByteArray("Pre\xe7o \x80 o L ?"));
    const QString lido = windows1252.decode(QByteArray("A\x81\x8d"
                                                       "B"));
    EXPECT_EQ(lido, QStringLiteral("A\u0081\u008dB"));
    EXPECT_EQ(windows1252.encode(lido), QByteArray("A??B"));
}

TEST_F(PortOutput, RawJobsPickThePrinterByAPartOfItsName) {
    printers.list = {QStringLiteral("Zebra"), QStringLiteral("Generic Text"), QStringLiteral("GENERIC 2")};
    printers.refresh();
    EXPECT_TRUE(SpoolRawJob(QStringLiteral("gEnErIc"), QStringLiteral("Ação")));
    EXPECT_EQ(printers.currentPrinter(), "Generic Text");
    EXPECT_EQ(printers.calls, QStringList({"open Generic Text", "start Spooler Document Name", "write Ação",
                                           "end", "close"}));

    printers.calls.clear();
    EXPECT_TRUE(SpoolRawJob(QStringLiteral("Laser"), QStringLiteral("X")));
    EXPECT_EQ(printers.calls.value(0), "open Generic Text") << "without a match the current printer is used";
}

TEST_F(PortOutput, LabelFilesAreReadInTheCodePageOfTheSettings) {
    struct Case {
        QString codePage;
        QString rawJob; // what the raw job carries, as UTF-8
    };
    const Case cases[] = {
        {QStringLiteral("Windows-1252"), QStringLiteral("write Preço ¤")},
        {QStringLiteral("ISO-8859-15"), QStringLiteral("write Preço €")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage.toStdString());
        settings.set(QStringLiteral("printing/codePage"), c.codePage);
        printers.calls.clear();
        EXPECT_EQ(sendFile(labelFile("Pre\xe7o \xa4\r\n"), QStringLiteral("GENERIC")), 0);
        EXPECT_TRUE(printers.calls.contains(c.rawJob)) << printers.calls.join(" | ").toStdString();
    }
}
