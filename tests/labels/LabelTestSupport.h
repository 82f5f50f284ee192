#pragma once

#include "labels/TGeraEtiquetaTesteira.h"
#include "messages/Dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <vector>

// Readable failure output for Qt's strings (found by GoogleTest through ADL).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else if (b >= 0x20 && b < 0x7f)
            *os << c;
        else
            *os << "\\x"
                << "0123456789abcdef"[b >> 4] << "0123456789abcdef"[b & 15];
    }
    *os << '"';
}

namespace labeltest {

// Answers every message at once and remembers it.
class FakeDialogs : public messages::DialogService {
public:
    struct Message {
        QString text;
        int fontSize = 0;
        bool sound = false;
        bool onGuiThread = false;
    };

    FakeDialogs() { messages::setDialogs(this); }
    ~FakeDialogs() override { messages::setDialogs(nullptr); }

    messages::DialogResult messageBox(const QString&, messages::DialogIcon,
                                      messages::DialogButtons) override {
        return messages::DialogResult::Ok;
    }
    void standardMessage(const QString& text, int fontSize, bool playSound) override;

    std::vector<Message> messages() const;
    QStringList texts() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Message> m_messages;
};

// What a test job did, in order, and what its record held when it ended.
struct JobLog {
    void add(const QString& event);
    QStringList events() const;

    mutable std::mutex mutex;
    QStringList eventList;
    bool ended = false;
    std::optional<labels::TEtiqueta> finalRecord;
    int32_t quantidadeEtiquetasInternas = 0;
    QString dataBaseNameThread;
    bool processoTerminado = false;
    bool retornoValidacao = false;
    std::vector<int32_t> results; // of the printer output calls
    // How each label ended, as the job told its starter (on the GUI thread).
    std::vector<labels::DesfechoEtiqueta> desfechos;
    bool desfechoForaDaGui = false;
    std::vector<labels::ResultadoEtiqueta> resultados() const;
};

// A label job whose steps of later parts are recorded, each replaceable.
class TestJob : public labels::TGeraEtiquetaTesteira {
public:
    struct Steps {
        std::function<QString(TestJob&)> numero;
        std::function<void(TestJob&)> valida;
        std::function<void(TestJob&)> insere;
        // Prints; the default records the call and reports success.
        std::function<bool(TestJob&, bool secundaria)> imprime;
    };

    TestJob(const labels::TEtiqueta& etq, bool etqInterna, std::shared_ptr<JobLog> log, Steps steps = {});
    ~TestJob() override;

    labels::TEtiqueta& record() { return etiqueta; }
    void recusa() { validouEtq = false; }
    void log(const QString& event) { m_log->add(event); }
    int32_t porta(const QString& arquivo, const QString& porta,
                  const std::optional<labels::FileIdentity>& identidade = std::nullopt);
    int32_t spool(const QString& arquivo, const QString& impressora,
                  const std::optional<labels::FileIdentity>& identidade = std::nullopt);
    using TGeraEtiquetaTesteira::Terminate;

protected:
    QString geraNumeroCaixa() override;
    void validaProducao() override;
    void insereLoteEntrada() override;
    void vinculaLoteAbate() override;
    bool atualizaItemPrateleira() override;
    bool imprimeEtiqueta(bool secundaria) override;
    // The label log, where the job has a database to keep it in.
    void abreEntradaLog() override;
    void registraNoLog(const labels::DesfechoEtiqueta& desfecho) override;

private:
    std::shared_ptr<JobLog> m_log;
    Steps m_steps;
};

// Starts a test job and waits (keeping the GUI event loop running) until every
// job has ended; false when they did not end in time.
bool runJob(const labels::TEtiqueta& etq, const std::shared_ptr<JobLog>& log, TestJob::Steps steps = {},
            bool etqInterna = false);
bool waitForJobs(int timeoutMs = 30000);

// Runs a one-label print-only job whose print step is out (which calls the
// job's porta or spool); gives the result of that call, none when the step
// raised and ended the job.
std::optional<int32_t> printWith(const std::function<int32_t(TestJob&)>& out, bool spooler = false);

// The module's settings for a test: an INI of its own in a temporary folder,
// with no confirmation pause unless asked.
class TestSettings {
public:
    TestSettings();
    ~TestSettings();
    void set(const QString& key, const QString& value);
    QString folder() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// Label files in folder that are not what a job wrote: swapped had the
// identity written until another file was renamed over it; link is a link
// put in a label file's place.
struct ForeignLabels {
    QString swapped;
    labels::FileIdentity written;
    QString link;
};
ForeignLabels foreignLabels(const QString& folder);

// The private print server of the tests (PRELABEL_CUPS_DIR).
namespace cups {
bool available();
QString jobsFolder(const QString& queue);
QStringList jobFiles(const QString& queue);
// Waits for a job file, not among before, whose bytes satisfy accept.
std::optional<QByteArray> waitForJob(const QString& queue, const QStringList& before,
                                     const std::function<bool(const QByteArray&)>& accept,
                                     int timeoutMs = 20000);
// Runs a CUPS administration command against the private server.
bool admin(const QString& program, const QStringList& arguments);
// A raw capture queue of the test's own (removed by removeQueue).
QString addQueue(const QString& suffix);
void removeQueue(const QString& name);
} // namespace cups

} // namespace labeltest
