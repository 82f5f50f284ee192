/*
 * Runs label jobs for the tests and records what they do. A test hands a record and optional
 * replacement steps to runJob, which starts a TestJob through the engine's own factory and waits
 * until the scheduler is idle. The job writes its steps, output results and final record to a
 * JobLog that it shares with the test, guarded by the log's mutex because jobs and test run on
 * different threads. Around this stand recorded dialogs, temporary settings, label files and
 * queues on a private print server. Two static objects work outside the tests: one installs the
 * text device writer at program start, the other ends the worker threads after the last test.
 */
#include "LabelTestSupport.h"

#include "ToolRun.h"
#include "data/Database.h"
#include "labels/GuiThread.h"
#include "labels/LabelJobScheduler.h"
#include "labels/widgets/TextDeviceWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {
// The engine's tests print on the text device as the module does.
[[maybe_unused]] const bool g_textDevice = (labels::installTextDeviceWriter(), true);
} // namespace

namespace labeltest {

// Returns at once, so a job that shows a message does not wait for anyone. The thread is noted
// here because only the call itself can tell where it came from.
void FakeDialogs::standardMessage(const QString& text, int fontSize, bool playSound) {
    std::lock_guard lock(m_mutex);
    m_messages.push_back({text, fontSize, playSound, labels::isGuiThread()});
}

// Gives a copy made under the lock, so the caller can go through it while a job is still adding
// messages.
std::vector<FakeDialogs::Message> FakeDialogs::messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
}

void FakeDialogs::clear() {
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

QStringList FakeDialogs::texts() const {
    QStringList out;
    // Takes no lock of its own: messages() locks the same mutex, which is not recursive, and the
    // loop then runs over its copy.
    for (const auto& m : messages())
        out << m.text;
    return out;
}

// Locks the mutex itself, so it must not be called by code that already holds it.
void JobLog::add(const QString& event) {
    std::lock_guard lock(mutex);
    eventList << event;
}

// A copy of its own: a shared one would be released outside the lock while
// a job appends, which a thread checker cannot see Qt order.
QStringList JobLog::events() const {
    std::lock_guard lock(mutex);
    QStringList copy = eventList;
    copy.detach();
    return copy;
}

// The log is held by shared pointer so that it outlives the job: the destructor still writes to it
// and the test reads it afterwards.
TestJob::TestJob(const labels::TEtiqueta& etq, bool etqInterna, std::shared_ptr<JobLog> log, Steps steps)
    : TGeraEtiquetaTesteira(etq, etqInterna), m_log(std::move(log)), m_steps(std::move(steps)) {}

// The last moment at which the record can be read: this body runs before the base class is
// destroyed, so its members are still valid. They are copied under one lock, so a reader that
// holds the mutex sees ended together with all the final values.
TestJob::~TestJob() {
    std::lock_guard lock(m_log->mutex);
    m_log->ended = true;
    m_log->finalRecord = etiqueta;
    m_log->quantidadeEtiquetasInternas = quantidadeEtiquetasInternas;
    m_log->dataBaseNameThread = dataBaseNameThread;
    m_log->processoTerminado = processoTerminado();
    m_log->retornoValidacao = etiqueta.retornoValidacaoTesteira;
}

// Sends outside the lock, so that a slow port does not hold up readers of the log. The result is
// added only when the call returns; if it throws, results stays as it was, and printWith then
// gives no value.
int32_t TestJob::porta(const QString& arquivo, const QString& porta,
                       const std::optional<labels::FileIdentity>& identidade) {
    const int32_t result = enviaArquivoPorta(arquivo, porta, identidade);
    std::lock_guard lock(m_log->mutex);
    m_log->results.push_back(result);
    return result;
}

int32_t TestJob::spool(const QString& arquivo, const QString& impressora,
                       const std::optional<labels::FileIdentity>& identidade) {
    const int32_t result = enviaArquivoSpool(arquivo, impressora, identidade);
    std::lock_guard lock(m_log->mutex);
    m_log->results.push_back(result);
    return result;
}

// The event is logged before the step runs, here and in the steps below, so it is in the log even
// when the step throws. Without a replacement, iteration 2 logs "numero 2" and gives the number
// N2.
QString TestJob::geraNumeroCaixa() {
    log(QStringLiteral("numero %1").arg(etiqueta.iteracaoEtiquetas));
    return m_steps.numero ? m_steps.numero(*this) : QStringLiteral("N%1").arg(etiqueta.iteracaoEtiquetas);
}

void TestJob::validaProducao() {
    log(QStringLiteral("valida %1").arg(etiqueta.iteracaoEtiquetas));
    if (m_steps.valida)
        m_steps.valida(*this);
}

void TestJob::insereLoteEntrada() {
    log(QStringLiteral("insere %1").arg(etiqueta.iteracaoEtiquetas));
    if (m_steps.insere)
        m_steps.insere(*this);
}

// Only leaves its event; the engine's own step is not called.
void TestJob::vinculaLoteAbate() {
    log(QStringLiteral("vincula %1").arg(etiqueta.iteracaoEtiquetas));
}

bool TestJob::atualizaItemPrateleira() {
    log(QStringLiteral("prateleira %1").arg(etiqueta.iteracaoEtiquetas));
    return true;
}

// Logs which of the two labels is asked for, such as "imprime 1 primaria", then lets the
// replacement decide whether it was printed.
bool TestJob::imprimeEtiqueta(bool secundaria) {
    log(QStringLiteral("imprime %1 %2")
            .arg(etiqueta.iteracaoEtiquetas)
            .arg(secundaria ? QStringLiteral("secundaria") : QStringLiteral("primaria")));
    const bool impresso = m_steps.imprime ? m_steps.imprime(*this, secundaria) : true;
    // The engine's own print step is not called, so the flag has to be set here to agree with the
    // value returned. A step that throws leaves it unchanged.
    etiquetaImpressa = impresso;
    return impresso;
}

// Most of the engine's own tests run their jobs without a database.
void TestJob::abreEntradaLog() {
    // Looks for the database under the job's own name for it; when there is none the entry is
    // skipped and the job goes on.
    if (data::Database::find(dataBaseNameThread))
        TGeraEtiquetaTesteira::abreEntradaLog();
}

// Uses the same condition as abreEntradaLog, so that a job without a database touches the label
// log neither at its start nor at its end.
void TestJob::registraNoLog(const labels::DesfechoEtiqueta& desfecho) {
    if (data::Database::find(dataBaseNameThread))
        TGeraEtiquetaTesteira::registraNoLog(desfecho);
}

bool runJob(const labels::TEtiqueta& etq, const std::shared_ptr<JobLog>& log, TestJob::Steps steps,
            bool etqInterna) {
    // The callback holds its own copy of the log pointer, so the log stays alive for a late
    // outcome even when the wait below has run out of time.
    labels::TGeraEtiquetaTesteira::CriarEtqComDesfecho<TestJob>(
        etq, etqInterna,
        [log](const labels::DesfechoEtiqueta& d) {
            std::lock_guard lock(log->mutex);
            log->desfechos.push_back(d);
            // Once one outcome has arrived off the GUI thread the flag stays true, whatever the
            // later ones do.
            log->desfechoForaDaGui = log->desfechoForaDaGui || !labels::isGuiThread();
        },
        log, std::move(steps));
    return waitForJobs();
}

std::vector<labels::ResultadoEtiqueta> JobLog::resultados() const {
    std::lock_guard lock(mutex);
    std::vector<labels::ResultadoEtiqueta> r;
    for (const auto& d : desfechos)
        r.push_back(d.resultado);
    return r;
}

std::optional<int32_t> printWith(const std::function<int32_t(TestJob&)>& out, bool spooler) {
    auto log = std::make_shared<JobLog>();
    labels::TEtiqueta etq;
    etq.qtdEtiquetas = 1;
    etq.imprimeTesteira = true;
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.usaSpoolImpressora = spooler;
    TestJob::Steps steps;
    // The secondary label counts as printed without calling out, so out runs for the primary one
    // only; a result of 0 is success.
    steps.imprime = [out](TestJob& job, bool secundaria) { return secundaria || out(job) == 0; };
    if (!runJob(etq, log, steps))
        return std::nullopt;
    std::lock_guard lock(log->mutex);
    // Empty when out threw before a result was noted, or called neither porta nor spool.
    if (log->results.empty())
        return std::nullopt;
    return log->results.front();
}

namespace {
// A test program ends the engine's threads before its application object
// goes, as the module does at LibExit: a worker thread that outlives
// Qt keeps Qt's per-thread caches (the fonts of the label checks).
class EndLabelWorkers : public ::testing::Environment {
public:
    void TearDown() override {
        if (!labels::LabelJobScheduler::instance().endWorkers(30000))
            ADD_FAILURE() << "a label job's thread was still busy at the end of the program";
    }
};
// GoogleTest takes ownership of the environment and deletes it, so nothing here may. Registering
// it in a static initializer puts it in place before the tests are run.
[[maybe_unused]] const ::testing::Environment* const kEndLabelWorkers =
    ::testing::AddGlobalTestEnvironment(new EndLabelWorkers);
} // namespace

bool waitForJobs(int timeoutMs) {
    return labels::LabelJobScheduler::instance().waitForIdle(timeoutMs);
}

// The old value is read in the initializer list, before the body replaces it. The temporary folder
// is declared ahead of it and so already exists when file() is called.
TestSettings::TestSettings() : m_previous(qgetenv("PRELABEL_SETTINGS")) {
    qputenv("PRELABEL_SETTINGS", file(QStringLiteral("prelabel.ini")).toLocal8Bit());
    set(QStringLiteral("labels/confirmPauseMs"), QStringLiteral("0"));
}

// An empty previous value is treated as not set. The variable is restored before the members go,
// so it no longer names the INI when the temporary folder is deleted.
TestSettings::~TestSettings() {
    if (m_previous.isEmpty())
        qunsetenv("PRELABEL_SETTINGS");
    else
        qputenv("PRELABEL_SETTINGS", m_previous);
}

void TestSettings::set(const QString& key, const QString& value) {
    QSettings s(file(QStringLiteral("prelabel.ini")), QSettings::IniFormat);
    s.setValue(key, value);
    // Writes the value to disk now, so that code opening the INI by its path finds it.
    s.sync();
}

// Gives empty bytes for a file that cannot be opened, the same as for an empty one; waitForJob
// leaves it to accept to tell them apart.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

ForeignLabels foreignLabels(const QString& folder) {
    ForeignLabels out;
    out.swapped = folder + QStringLiteral("/etiqueta_trocada");
    writeFile(out.swapped, "written\r\n");
    // The identity is taken from an open descriptor of the file, before it is replaced.
    const int fd = ::open(QFile::encodeName(out.swapped).constData(), O_RDONLY);
    out.written = labels::identityOf(fd);
    ::close(fd);
    const QString other = folder + QStringLiteral("/etiqueta_outra");
    // Written while the first file still exists, so the two cannot share an inode; removing the
    // first one earlier could let its inode number be used again and make the identities equal.
    writeFile(other, "someone else's\r\n");
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    QFile::remove(out.swapped);
    QFile::rename(other, out.swapped);
    const QString target = folder + QStringLiteral("/etiqueta_alvo");
    writeFile(target, "elsewhere\r\n");
    out.link = folder + QStringLiteral("/etiqueta_link");
    QFile::link(target, out.link);
    return out;
}

namespace cups {

bool available() {
    return !qEnvironmentVariable("PRELABEL_CUPS_DIR").isEmpty();
}

QString jobsFolder(const QString& queue) {
    return qEnvironmentVariable("PRELABEL_CUPS_DIR") + QStringLiteral("/jobs/") + queue;
}

QStringList jobFiles(const QString& queue) {
    // The capture backend renames a job file into place once it is complete.
    return QDir(jobsFolder(queue)).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// The caller takes before from jobFiles ahead of printing, so that older jobs in the queue are
// passed over. The folder is looked at once even with a timeout of 0, and a file that accept
// refuses is read again on each round.
std::optional<QByteArray> waitForJob(const QString& queue, const QStringList& before,
                                     const std::function<bool(const QByteArray&)>& accept, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        for (const QString& name : jobFiles(queue)) {
            if (before.contains(name))
                continue;
            const QByteArray bytes = readFile(jobsFolder(queue) + QLatin1Char('/') + name);
            if (accept(bytes))
                return bytes;
        }
        // Keeps the GUI thread's events moving, since a job may need them to finish while this
        // thread waits.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// True only when the program ran to its own end and returned 0.
bool admin(const QString& program, const QStringList& arguments) {
    const testsupport::ToolResult r = testsupport::runTool(program, arguments);
    return r.exited && r.exitCode == 0;
}

// The process id keeps test programs that run at the same time from sharing a queue: process 4321
// with the suffix raw gets T4321_raw.
QString addQueue(const QString& suffix) {
    const QString name = QStringLiteral("T%1_%2").arg(QCoreApplication::applicationPid()).arg(suffix);
    // Must name the same jobs folder that jobsFolder builds its path from, or waitForJob would
    // look in the wrong place.
    const QString device =
        QStringLiteral("capture:") + qEnvironmentVariable("PRELABEL_CUPS_DIR") + QStringLiteral("/jobs");
    // The order matters to lpadmin: -E after -p enables the queue and lets it accept jobs, while
    // ahead of it the option asks for encryption.
    admin(QStringLiteral("lpadmin"),
          {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), device});
    return name;
}

void removeQueue(const QString& name) {
    admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

} // namespace cups

} // namespace labeltest
