// A weighing station without windows: it logs in as the ERP's main program
// does (its own connection, the application role, the company, the session
// rows handed to the module), then records one box per pre-label it is given,
// one label job per box, through the label engine: a box number drawn for
// each, the production checks, the lot entry with its automatic-production
// row, a shelf slot, and the label printed on the station's port.
//
//   prelabel_station --line L --plan P --item I --product S --code C
//                    --layout Y --port PATH --pre-labels FILE [--shelf P|A]
//                    [--queue K] [--wait-seconds N]
//
// The pre-labels file holds one pre-label id a line, in the order the
// operator reads them. Standard output gets "started <id>" as each label is
// started (before its job exists), then "ended <count>"; every message a job
// shows goes to standard error as "message: <text>". Exit status: 0 when
// every job ended, 1 on a failure or a job still running after the wait, 2
// for wrong arguments.
#include "DemoBox.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "data/Database.h"
#include "labels/LabelJobScheduler.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "messages/Dialogs.h"
#include "session/ModuleSettings.h"
#include "session/SharedRoutines.h"
#include "session/StationRoutines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The operator of an unattended station: every message is written down and
// answered with Ok, as pressing the only button would.
class Operador : public messages::DialogService {
public:
    messages::DialogResult messageBox(const QString& text, messages::DialogIcon,
                                      messages::DialogButtons) override {
        anota(text);
        return messages::DialogResult::Ok;
    }
    void standardMessage(const QString& text, int, bool) override { anota(text); }

    int mensagens() const { return m_mensagens.load(); }

private:
    void anota(QString text) {
        ++m_mensagens;
        std::fprintf(stderr, "message: %s\n", qPrintable(text.replace(QLatin1Char('\r'), QLatin1Char(' '))));
        std::fflush(stderr);
    }
    std::atomic<int> m_mensagens{0};
};

struct Opcoes {
    double linha = 0;
    double plano = 0;
    double item = 0;
    double produto = 0;
    QString codigo;
    double layout = 0;
    QString porta;
    QString preEtiquetas;
    QString prateleira = QStringLiteral("P");
    int fila = 1;
    int esperaSegundos = 600;
};

std::optional<Opcoes> leOpcoes(const QStringList& argumentos, QString* erro) {
    QCommandLineParser p;
    const QCommandLineOption linha(QStringLiteral("line"), QStringLiteral("Production line."), "id");
    const QCommandLineOption plano(QStringLiteral("plan"), QStringLiteral("Production plan."), "id");
    const QCommandLineOption item(QStringLiteral("item"), QStringLiteral("Item of the plan."), "id");
    const QCommandLineOption produto(QStringLiteral("product"), QStringLiteral("Product key."), "seq");
    const QCommandLineOption codigo(QStringLiteral("code"), QStringLiteral("Product code."), "code");
    const QCommandLineOption layout(QStringLiteral("layout"), QStringLiteral("Label layout."), "id");
    const QCommandLineOption porta(QStringLiteral("port"), QStringLiteral("Printer port."), "port");
    const QCommandLineOption pre(QStringLiteral("pre-labels"), QStringLiteral("File of pre-label ids."),
                                 "file");
    const QCommandLineOption prateleira(QStringLiteral("shelf"), QStringLiteral("Shelf kind (P or A)."),
                                        "kind", QStringLiteral("P"));
    const QCommandLineOption fila(QStringLiteral("queue"), QStringLiteral("Labels started ahead (1)."), "n",
                                  QStringLiteral("1"));
    const QCommandLineOption espera(QStringLiteral("wait-seconds"),
                                    QStringLiteral("Longest wait for one label (600)."), "n",
                                    QStringLiteral("600"));
    p.addOptions({linha, plano, item, produto, codigo, layout, porta, pre, prateleira, fila, espera});
    if (!p.parse(argumentos)) {
        *erro = p.errorText();
        return std::nullopt;
    }
    for (const auto& obrigatoria : {linha, plano, item, produto, codigo, layout, porta, pre})
        if (!p.isSet(obrigatoria)) {
            *erro = QStringLiteral("--") + obrigatoria.names().constFirst() + QStringLiteral(" is required");
            return std::nullopt;
        }
    Opcoes o;
    o.linha = p.value(linha).toDouble();
    o.plano = p.value(plano).toDouble();
    o.item = p.value(item).toDouble();
    o.produto = p.value(produto).toDouble();
    o.codigo = p.value(codigo);
    o.layout = p.value(layout).toDouble();
    o.porta = p.value(porta);
    o.preEtiquetas = p.value(pre);
    o.prateleira = p.value(prateleira);
    o.fila = std::max(1, p.value(fila).toInt());
    o.esperaSegundos = std::max(1, p.value(espera).toInt());
    return o;
}

std::vector<double> lePreEtiquetas(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + arquivo.toStdString());
    std::vector<double> ids;
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine().trimmed();
        if (!linha.isEmpty())
            ids.push_back(linha.toDouble());
    }
    return ids;
}

// The demo's box that passes every check, on the station's plan, read from
// its pre-label; numbered by the engine, recorded with its automatic
// production, shelved and printed.
labels::TEtiqueta caixa(const Opcoes& o, double hoje) {
    labels::TEtiqueta e = erpdemo::caixaAprovada({o.linha, o.plano, o.item, o.produto, o.codigo}, hoje);
    e.PreEtiquetaQtdePecas = 12;
    e.geraProducaoAutomatica = true;
    e.atualizaPrateleira = true;
    e.tipoPrateleira = o.prateleira;
    e.nomeTerminal = session::StationName();
    e.codigoEmpresa = session::CurrentCompany();
    e.idLayoutImpressao = o.layout;
    e.portaImpressora = o.porta;
    return e;
}

// The module's hand-over of the host's session (as DBSync makes it): the
// connection "Data_Base" adopts it with the session rows as its parameters.
void adotaSessao(data::Database& db, pg_conn* conexao) {
    db.adopt(conexao);
    const QString parametros = session::ReadSessionParams();
    db.release();
    db.setParams(parametros);
    db.adopt(conexao);
}

// Waits, keeping the event loop running (jobs hand their messages to it),
// until fewer than `ativos` jobs are running; false when the time ran out.
bool esperaVez(int ativos, int esperaMs) {
    labels::LabelJobScheduler& motor = labels::LabelJobScheduler::instance();
    const QDeadlineTimer prazo(esperaMs);
    while (motor.activeJobs() >= ativos) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Keeps the session until the jobs started on it have ended (or the wait ran
// out), however the station's run ends.
class EsperaTrabalhos {
public:
    explicit EsperaTrabalhos(int esperaMs) : m_esperaMs(esperaMs) {}
    ~EsperaTrabalhos() { labels::LabelJobScheduler::instance().waitForIdle(m_esperaMs); }
    EsperaTrabalhos(const EsperaTrabalhos&) = delete;
    EsperaTrabalhos& operator=(const EsperaTrabalhos&) = delete;

private:
    int m_esperaMs;
};

int roda(const Opcoes& o) {
    host::HostOptions hostOptions; // language 1, company 1
    host::HostSession sessao(hostOptions.conninfo);
    sessao.enableRole(session::ModuleSettings::rolePassword());
    sessao.selectCompany(hostOptions.company);
    sessao.writeSessionRows(sessao.sessionParameters(hostOptions));

    data::Database db(QStringLiteral("Data_Base"));
    adotaSessao(db, sessao.connection());

    const std::vector<double> preEtiquetas = lePreEtiquetas(o.preEtiquetas);
    labels::TEtiqueta e = caixa(o, std::floor(session::ServerDateTime()));
    const int esperaMs = o.esperaSegundos * 1000;
    const EsperaTrabalhos espera(esperaMs);
    int iniciadas = 0;
    bool emTempo = true;
    for (const double id : preEtiquetas) {
        if (!esperaVez(o.fila, esperaMs)) {
            emTempo = false;
            break;
        }
        e.PreEtiquetaID = id;
        e.PreEtiquetasLeitura = QString::number(id, 'f', 0);
        std::printf("started %s\n", qPrintable(e.PreEtiquetasLeitura));
        std::fflush(stdout);
        labels::TGeraEtiquetaTesteira::CriarEtq(e, false);
        ++iniciadas;
    }
    emTempo = labels::LabelJobScheduler::instance().waitForIdle(esperaMs) && emTempo;
    std::printf("ended %d\n", iniciadas);
    std::fflush(stdout);
    if (!emTempo)
        std::fprintf(stderr, "prelabel_station: a label job did not end in %d s\n", o.esperaSegundos);
    return emTempo ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // No windows, but fonts: the engine draws each label before it sends it.
    QGuiApplication app(argc, argv);
    QString erro;
    const auto opcoes = leOpcoes(QCoreApplication::arguments(), &erro);
    if (!opcoes) {
        std::fprintf(stderr, "prelabel_station: %s\n", qPrintable(erro));
        return 2;
    }
    Operador operador;
    messages::setDialogs(&operador);
    int status = 1;
    try {
        status = roda(*opcoes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "prelabel_station: %s\n", e.what());
    }
    messages::setDialogs(nullptr);
    // Before the application object goes: the workers' fonts with them.
    if (!labels::LabelJobScheduler::instance().endWorkers(30000)) {
        std::fprintf(stderr, "prelabel_station: a label job's thread did not end\n");
        status = 1;
    }
    return status;
}
