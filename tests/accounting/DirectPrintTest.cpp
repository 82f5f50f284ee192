#include "AccountingFixture.h"
#include "accounting/InconsistencyBlocks.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QThread>

using accountingtest::kDemoDocuments;

namespace {

QString jobsFolder(const QString& queue) {
    return qEnvironmentVariable("PRELABEL_CUPS_DIR") + "/jobs/" + queue;
}

QStringList jobFiles(const QString& queue) {
    return QDir(jobsFolder(queue)).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

using DirectPrint = accountingtest::AccountingTest;

// "&Imprime" sends the report to the print server's default queue, whose
// capture backend keeps the job's bytes: the report as PDF.
TEST_F(DirectPrint, ImprimeSendsTheReportToTheDefaultPrinter) {
    ASSERT_FALSE(qEnvironmentVariable("PRELABEL_CUPS_DIR").isEmpty()) << "needs the private print server";
    const QString queue = QPrinterInfo::defaultPrinterName();
    ASSERT_FALSE(queue.isEmpty());
    addDemoFindings();
    accounting::gravaInconsistencia("Data_Base");
    accounting::TF_ProcessarContabilizacaoInconsistencia w;
    const QStringList before = jobFiles(queue);
    w.B_Imprime->trigger();
    EXPECT_TRUE(dialogs.texts.isEmpty()) << dialogs.texts.join('\n').toStdString();

    QString job;
    QElapsedTimer waited;
    waited.start();
    while (job.isEmpty() && waited.elapsed() < 30000) {
        for (const QString& name : jobFiles(queue))
            if (!before.contains(name))
                job = jobsFolder(queue) + "/" + name;
        QThread::msleep(20);
    }
    ASSERT_FALSE(job.isEmpty()) << "no job reached " << queue.toStdString();
    QTemporaryDir dir;
    const QString copy = dir.filePath("job.pdf");
    ASSERT_TRUE(QFile::copy(job, copy));
    const QString text = accountingtest::pdfLines(copy).join('\n');
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Relação Inconsistências Contabilização")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Empresa: FRIGORÍFICO MODELO LTDA")));
    for (const QString& document : kDemoDocuments)
        EXPECT_TRUE(text.contains(document)) << document.toStdString();
    EXPECT_TRUE(text.contains(accountingtest::kLongDescriptionEnd));
}
