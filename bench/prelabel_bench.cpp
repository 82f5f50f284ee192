// Queues many print-only label jobs to one port and reports how long they
// took, the peak memory and the peak thread count of the process.
//
//   prelabel_bench [--jobs N] [--port PATH] [--pause MS] [--spool]
//
// Each job renders a small label file and sends it with the job's own port
// output, as the fixed-field layouts do. Without --pause the confirmation
// pause is 0, so the queue itself is measured. --spool starts the jobs as
// spooler jobs (beside each other, still writing to the port).
#include "labels/LabelJobScheduler.h"
#include "labels/TGeraEtiquetaTesteira.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <sys/resource.h>

namespace {

std::atomic<int> g_printed{0};
std::atomic<int> g_failed{0};

class BenchJob : public labels::TGeraEtiquetaTesteira {
public:
    BenchJob(const labels::TEtiqueta& etq, bool etqInterna, QString folder)
        : TGeraEtiquetaTesteira(etq, etqInterna), m_folder(std::move(folder)) {}

protected:
    bool imprimeEtiqueta(bool secundaria) override {
        if (secundaria)
            return true;
        const QString file = m_folder + QStringLiteral("/etiqueta_") + etiqueta.numeroCaixa;
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) {
            ++g_failed;
            return false;
        }
        out.write("^XA\r\n^FO50,50^A0N,40,40^FDCaixa " + etiqueta.numeroCaixa.toLatin1() + "^FS\r\n^XZ\r\n");
        out.close();
        const bool sent = enviaArquivoPorta(file, etiqueta.portaImpressora) == 0;
        QFile::remove(file);
        ++(sent ? g_printed : g_failed);
        etiquetaImpressa = sent;
        return sent;
    }

private:
    QString m_folder;
};

int threadCount() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return -1;
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"jobs", "Number of jobs (10000).", "n", "10000"});
    parser.addOption(
        {"port", "Port (device or file) the labels go to (a file in a temporary folder).", "path"});
    parser.addOption({"pause", "Confirmation pause in ms (0).", "ms", "0"});
    parser.addOption({"spool", "Start spooler jobs instead of port jobs."});
    parser.process(app);

    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString ini = work.filePath(QStringLiteral("prelabel.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("labels/confirmPauseMs"), parser.value("pause").toInt());
    }
    qputenv("PRELABEL_SETTINGS", QFile::encodeName(ini));
    const QString port =
        parser.isSet("port") ? parser.value("port") : work.filePath(QStringLiteral("porta.out"));
    const int jobs = parser.value("jobs").toInt();

    labels::LabelJobScheduler& scheduler = labels::LabelJobScheduler::instance();
    const int threadsBefore = threadCount();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < jobs; ++i) {
        labels::TEtiqueta etq;
        etq.qtdEtiquetas = 1;
        etq.imprimeTesteira = true;
        etq.usaSpoolImpressora = parser.isSet("spool");
        etq.portaImpressora = port;
        etq.numeroCaixa = QString::number(i + 1).rightJustified(8, QLatin1Char('0'));
        labels::TGeraEtiquetaTesteira::CriarEtq<BenchJob>(etq, false, work.path());
    }
    const qint64 queuedMs = timer.elapsed();
    const int threadsQueued = threadCount();
    const double rssQueued = peakRssMb();
    int threadsPeak = threadsQueued;
    while (!scheduler.waitForIdle(50))
        threadsPeak = std::max(threadsPeak, threadCount());
    const qint64 totalMs = timer.elapsed();

    std::printf("jobs               %d (%s)\n", jobs, parser.isSet("spool") ? "spooler" : "port");
    std::printf("printed / failed   %d / %d\n", g_printed.load(), g_failed.load());
    std::printf("queued in          %lld ms\n", static_cast<long long>(queuedMs));
    std::printf("wall time          %lld ms (%.0f labels/s)\n", static_cast<long long>(totalMs),
                totalMs > 0 ? 1000.0 * jobs / static_cast<double>(totalMs) : 0.0);
    std::printf("peak RSS           %.1f MB (%.1f MB with all jobs queued)\n", peakRssMb(), rssQueued);
    std::printf("threads            %d before, %d with all jobs queued, %d at most\n", threadsBefore,
                threadsQueued, threadsPeak);
    return g_failed.load() == 0 && g_printed.load() == jobs ? 0 : 1;
}
