// Labels through a real print server: a private cupsd whose queues write each
// job to a file, so the bytes that arrive can be compared exactly.
#include "LabelTestSupport.h"
#include "ToolRun.h"

#include "labels/CupsPrinterSystem.h"
#include "labels/PrinterOutput.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace labels;
using namespace labeltest;

namespace {

// By name the three queues sort as GENERIC_Text_Only, Outra, Zebra_Linha1, so the default one
// comes last. Code that took the first list entry as the current printer would fail here.
const QString kDefault = QStringLiteral("Zebra_Linha1");
const QString kGeneric = QStringLiteral("GENERIC_Text_Only");
const QString kOther = QStringLiteral("Outra");
// The text is compared whole, so its \r line breaks and the quotes around LPT1 count too.
const QString kNotFound = QStringLiteral(
    "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use impressão "
    "diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!");

// SetUp registers the printers member as the printer system in use, and the print calls in the
// tests depend on that registration. A test that needs another server registers its own object
// over it, and TearDown clears the pointer before the fixture's members are destroyed.
class SpoolOutput : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, while TearDown still runs and
    // finds no queues to remove.
    void SetUp() override {
        // Run without the private print server these tests would prove nothing.
        ASSERT_TRUE(cups::available()) << "needs the private print server: run through ctest (fixture cups)";
        // Each test starts where the module starts: a fresh printer list.
        setPrinterSystem(&printers);
    }
    void TearDown() override {
        setPrinterSystem(nullptr);
        // A queue that the test already removed itself is still in ownQueues, so it is removed a
        // second time here.
        for (const QString& q : std::as_const(ownQueues))
            cups::removeQueue(q);
    }

    // Bytes no other test sends, so that tests running side by side on the
    // same queues never take each other's jobs.
    QByteArray unique(const char* what) const {
        // The process id and test name keep processes and tests apart. Within one test the
        // caller's own words must differ, as "generic" and "after generic" do.
        return QByteArray(what) + ' ' + QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    QString labelFile(const QByteArray& bytes) {
        // The counter rises before use, giving etiqueta_1, etiqueta_2 and so on, so a second label
        // in a test does not overwrite the first one's file.
        const QString path = settings.file(QStringLiteral("etiqueta_%1").arg(++files));
        writeFile(path, bytes);
        return path;
    }
    static std::function<bool(const QByteArray&)> exactly(const QByteArray& bytes) {
        // Captured by value, so the predicate does not depend on the caller's array staying alive.
        // Equality includes the length: one extra line break is a mismatch.
        return [bytes](const QByteArray& got) { return got == bytes; };
    }
    QString ownQueue(const QString& suffix) {
        // Tests must use the name addQueue returns, not the suffix. It is recorded at once, so
        // TearDown removes the queue even when an ASSERT ends the test early.
        ownQueues << cups::addQueue(suffix);
        return ownQueues.last();
    }
    // lpstat -o lists jobs that are not yet completed, so a queue with nothing waiting gives an
    // empty string once trimmed.
    QString pendingJobs(const QString& queue) {
        return QString::fromUtf8(
                   testsupport::runTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).output)
            .trimmed();
    }

    TestSettings settings;
    FakeDialogs dialogs;
    CupsPrinterSystem printers;
    QStringList ownQueues;
    int files = 0;
};

} // namespace

TEST_F(SpoolOutput, TheModuleStartsOnTheDefaultDestinationAndListsCupsInOrder) {
    const QStringList list = printers.printers();
    // Only a minimum size and relative positions are checked, which leaves room for queues that
    // other tests add to the server. indexOf gives -1 for a missing name, so once
    // GENERIC_Text_Only is found, the two greater-than checks also prove that the other queues are
    // listed.
    ASSERT_GE(list.size(), 3);
    const qsizetype generic = list.indexOf(kGeneric);
    ASSERT_GE(generic, 0) << list.join(' ').toStdString();
    EXPECT_GT(list.indexOf(kOther), generic);
    EXPECT_GT(list.indexOf(kDefault), list.indexOf(kOther));
    EXPECT_EQ(printers.currentPrinter(), kDefault);
}

TEST_F(SpoolOutput, ALabelFileGoesToTheSpoolerWithItsLineBreaks) {
    struct Case {
        const char* name;
        QString printer; // empty: the current printer
        QString queue;
    };
    const Case cases[] = {
        {"current printer", QString(), kDefault},
        {"named printer", kOther, kOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray label = "^XA\r\n^FD" + unique(c.name) + "\r\n^XZ\r\n";
        // Taken before printing, so that files already in the queue's folder can be told from the
        // new job.
        const QStringList before = cups::jobFiles(c.queue);
        const QString file = labelFile(label);
        EXPECT_EQ(printWith([&](TestJob& job) { return job.spool(file, c.printer); }, true), 0);
        EXPECT_TRUE(cups::waitForJob(c.queue, before, exactly(label)));
        EXPECT_TRUE(dialogs.messages().empty());
    }
}

TEST_F(SpoolOutput, GenericPortsPrintRawOnTheFirstMatchingPrinterWhichStaysCurrent) {
    // "generic" in any letter case; the label file is in Windows-1252, the raw
    // job in UTF-8, its lines joined and no line break added.
    const QByteArray tag = unique("generic");
    const QStringList before = cups::jobFiles(kGeneric);
    const QString file = labelFile("A\xe7\xe3o\r\n" + tag + "\r\n");
    // The lower-case port name still has to find GENERIC_Text_Only. The four bytes of the first
    // line become six, as E7 turns into C3 A7 and E3 into C3 A3, and both line breaks disappear.
    EXPECT_EQ(printWith([&](TestJob& job) { return job.porta(file, QStringLiteral("generic")); }), 0);
    EXPECT_TRUE(cups::waitForJob(kGeneric, before, exactly("A\xc3\xa7\xc3\xa3o" + tag)));
    EXPECT_EQ(printers.currentPrinter(), kGeneric);

    // Later spooler jobs without a printer name follow it.
    const QByteArray label = unique("after generic") + "\r\n";
    const QString second = labelFile(label);
    EXPECT_EQ(printWith([&](TestJob& job) { return job.spool(second, QString()); }, true), 0);
    // The earlier snapshot still serves, although the raw job is also newer than it: the exact
    // bytes tell the two apart. Unlike the raw job, this one keeps its line break.
    EXPECT_TRUE(cups::waitForJob(kGeneric, before, exactly(label)));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SpoolOutput, SendToPrinterPortSendsGenericLabelsAsRawUtf8) {
    const QString text =
        QStringLiteral("^XA^FDAção ") + QString::fromUtf8(unique("send")) + QStringLiteral("^XZ");
    const QStringList before = cups::jobFiles(kGeneric);
    // The text is passed directly, with no label file and so no Windows-1252 step. The accented
    // letters must arrive as UTF-8.
    SendToPrinterPort(text, QStringLiteral("GENERIC"));
    EXPECT_TRUE(cups::waitForJob(kGeneric, before, exactly(text.toUtf8())));
    EXPECT_EQ(printers.currentPrinter(), kGeneric);
}

TEST_F(SpoolOutput, WithoutAMatchTheRawJobGoesToTheCurrentPrinter) {
    const QByteArray text = unique("no match");
    const QStringList before = cups::jobFiles(kDefault);
    // An unknown name is not an error: the call reports success and the current printer is left as
    // it was.
    EXPECT_TRUE(SpoolRawJob(QStringLiteral("NoSuchPrinter"), QString::fromUtf8(text)));
    EXPECT_TRUE(cups::waitForJob(kDefault, before, exactly(text)));
    EXPECT_EQ(printers.currentPrinter(), kDefault);
}

TEST_F(SpoolOutput, TheTextPrintingDevicePrintsADocumentOnTheCurrentPrinter) {
    // A PDF cannot be matched byte for byte against a unique label, so the test only looks for its
    // %PDF start. That is conclusive only on a queue that no other test prints to.
    const QString queue = ownQueue(QStringLiteral("Texto"));
    // The list is read again after the queue was added, so that it knows the new name before that
    // name is made current.
    printers.refresh();
    printers.setCurrentPrinter(queue);
    const auto isPdf = [](const QByteArray& b) { return b.startsWith("%PDF"); };

    EXPECT_EQ(printWith([&](TestJob& job) {
                  return job.porta(labelFile("L1\r\nL2\r\n"), QStringLiteral("TSPRN"));
              }),
              0);
    EXPECT_TRUE(cups::waitForJob(queue, {}, isPdf));
    // Without this snapshot the PDF of the first print would satisfy the second wait as well.
    const QStringList first = cups::jobFiles(queue);
    SendToPrinterPort(QStringLiteral("L1\nL2"), QStringLiteral("TSPRN"));
    EXPECT_TRUE(cups::waitForJob(queue, first, isPdf));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SpoolOutput, APrinterRemovedAfterTheModuleStartedCannotBeOpened) {
    const QString queue = ownQueue(QStringLiteral("Removida"));
    printers.refresh();
    printers.setCurrentPrinter(queue);
    ASSERT_TRUE(printers.printers().contains(queue));
    // The list is not refreshed after this, so the queue is still the chosen printer and the
    // failure has to come from opening it.
    cups::removeQueue(queue);

    const auto result =
        printWith([&](TestJob& job) { return job.spool(labelFile("X\r\n"), QString()); }, true);
    // This checks that the job returned a result at all; the code inside it is compared with 0 on
    // the next line.
    ASSERT_TRUE(result);
    EXPECT_NE(*result, 0);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kNotFound);
    EXPECT_EQ(dialogs.messages()[0].fontSize, 9);
}

TEST_F(SpoolOutput, APrintServerThatIsDownCannotOpenThePrinter) {
    // Nothing creates a socket at this path, so a connection to it fails at once.
    CupsPrinterSystem down(settings.file(QStringLiteral("nobody.sock")));
    setPrinterSystem(&down);
    const auto result =
        printWith([&](TestJob& job) { return job.spool(labelFile("X\r\n"), kDefault); }, true);
    ASSERT_TRUE(result);
    EXPECT_NE(*result, 0);
    EXPECT_EQ(dialogs.texts(), QStringList({kNotFound}));
}

TEST_F(SpoolOutput, APrintServerThatTakesTheConnectionAndNeverAnswersIsGivenUpInTime) {
    // A socket that listens and never accepts: the kernel takes the
    // connection and the request, and no answer ever comes.
    const QString path = settings.file(QStringLiteral("mute.sock"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // Strictly less, which leaves room for the closing zero byte. The structure was zeroed above,
    // so that byte is already there after the copy.
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(fd, 8), 0);
    settings.set(QStringLiteral("printing/spoolerTimeoutMs"), QStringLiteral("300"));

    CupsPrinterSystem mute(path);
    setPrinterSystem(&mute);
    // The socket must stay open until the job has ended. Closed earlier, it would refuse or drop
    // the connection instead of staying silent.
    const auto result =
        printWith([&](TestJob& job) { return job.spool(labelFile("X\r\n"), kDefault); }, true);
    ::close(fd);
    ASSERT_TRUE(result) << "the job ended rather than waiting on the server";
    EXPECT_NE(*result, 0);
    // A silent server fails when the job is added, whereas a server that is down fails when the
    // printer is opened. The number shown must be the code the job returned.
    EXPECT_EQ(
        dialogs.texts(),
        QStringList({QStringLiteral("Problemas ao adicionar a impressão na fila de Impressão!\r\rCódigo "
                                    "Técnico do Erro => ") +
                     QString::number(*result)}));
}

TEST_F(SpoolOutput, AQueueThatRefusesJobsFailsWhenTheJobIsAdded) {
    const QString queue = ownQueue(QStringLiteral("Recusa"));
    // cupsreject leaves the queue in place and only stops new jobs, so opening the printer works
    // and adding the job fails.
    ASSERT_TRUE(cups::admin(QStringLiteral("cupsreject"), {queue}));
    const auto result = printWith([&](TestJob& job) { return job.spool(labelFile("X\r\n"), queue); }, true);
    ASSERT_TRUE(result);
    EXPECT_NE(*result, 0);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral(
                  "Problemas ao adicionar a impressão na fila de Impressão!\r\rCódigo Técnico do Erro => ") +
                  QString::number(*result));
    EXPECT_EQ(dialogs.messages()[0].fontSize, 9);
}

// Not the label the job wrote: a file that is missing, a link put in its
// place, or another file put there after it was written.
TEST_F(SpoolOutput, AFileThatCannotBeCopiedLeavesNoJobBehind) {
    // The three cases share this queue, which no other test uses, so a job left behind by one case
    // would show in the checks of the next.
    const QString queue = ownQueue(QStringLiteral("Copia"));
    const ForeignLabels foreign = foreignLabels(settings.folder());
    struct Case {
        const char* name;
        QString file;
        std::optional<FileIdentity> identity;
    };
    // The first two cases fail without an identity to compare. The third passes the identity of
    // the file as written, while the path now leads to another file.
    const Case cases[] = {
        {"missing", settings.file(QStringLiteral("does-not-exist")), std::nullopt},
        {"a link", foreign.link, std::nullopt},
        {"another file", foreign.swapped, foreign.written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const auto result =
            printWith([&](TestJob& job) { return job.spool(c.file, queue, c.identity); }, true);
        ASSERT_TRUE(result);
        EXPECT_NE(*result, 0);
        EXPECT_EQ(dialogs.texts(),
                  QStringList({QStringLiteral("Problemas ao transferir dados da impressão para fila de "
                                              "Impressão!\r\rCódigo Técnico do Erro => ") +
                               QString::number(*result)}));
        EXPECT_EQ(pendingJobs(queue), QString()) << "the added job is withdrawn";
        EXPECT_TRUE(cups::jobFiles(queue).isEmpty());
    }
}
