// The label engine's real paths against a private PostgreSQL, and their
// floor: what plain libpq takes for the same statements and bytes.
//
//   prelabel_bench [--labels N] [--scale N] [--summary-rows N] [--per-job N]
//                  [--conninfo STR --admin-conninfo STR] [--work-dir DIR]
//
// Prints one line per figure, "name value unit", so that runs compare.
// Without --conninfo it starts a private cluster with scripts/pg.sh and
// removes it at the end. Scenarios:
//   s1 template path, s2 fixed-field path (the by-product window's print run
//      without the window: a pre-label row and a print-only job per label);
//   s3 recording path (numbering, checks, lot entry recording, printing);
//   s4 the floor: s1-s3's statements replayed through plain libpq on one
//      connection to a copy of the database as it was before s1, with the
//      same bytes written to a file per label; each of s1-s3 runs in rounds,
//      each round followed by its floor, and the ratio is the rounds' median;
//   s5 the GUI thread's timer lateness while s1 runs;
//   s6 the pre-label window's summary over a line of many pre-labels;
//   s7 many labels queued at once;
//   s8 the memory of a paced run (as the window makes it) of a tenth of s7's
//      labels and of all of them: a run holds no more than a few labels at
//      once, so the larger needs no more.
//   s9 the preflight's cost per label (drawing the demo template's label and
//      reading its bar code back) at 203, 300 and 600 dpi;
//   s10 from the operator's confirmation of a one-label run of the template
//      path to the label's first byte on the port, the preflight on.
#include "BenchData.h"
#include "BenchServer.h"
#include "PlainConnection.h"
#include "Preflight.h"
#include "ProcessProbe.h"
#include "Rounds.h"
#include "Scenarios.h"
#include "StatementRecorder.h"
#include "session/ModuleSettings.h"

#include "data/Database.h"
#include "data/Query.h"
#include "labels/LabelJobScheduler.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/TF_PreEtiqueta.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#ifndef PRELABEL_SOURCE_DIR
#error "PRELABEL_SOURCE_DIR must name the source tree (for scripts/pg.sh)"
#endif

using namespace bench;

namespace {

// Rounds of each of s1-s3, each round's floor replayed right after it.
constexpr int kRodadas = 5;

void figura(const QByteArray& nome, double valor, const char* unidade) {
    std::printf("%s %.2f %s\n", nome.constData(), valor, unidade);
    std::fflush(stdout);
}

// What the client process itself spent per label: its CPU time (every
// thread) and how often its threads gave the CPU up.
void figurasDoCliente(const QByteArray& p, const ProcessUse& uso, int etiquetas) {
    if (etiquetas <= 0)
        return;
    figura(p + "_client_cpu_per_label", uso.cpuSeconds * 1e6 / etiquetas, "us");
    figura(p + "_context_switches_per_label", static_cast<double>(uso.contextSwitches) / etiquetas,
           "switches");
}

void figuras(const char* cenario, const Medida& m) {
    const QByteArray p(cenario);
    figura(p + "_labels_per_s", m.etiquetasPorSegundo(), "labels/s");
    figura(p + "_statements_per_label", m.comandosPorEtiqueta, "statements");
    figura(p + "_engine_statements_per_label", m.comandosMotorPorEtiqueta, "statements");
    figura(p + "_peak_rss", m.picoMemoriaMb, "MB");
    figura(p + "_peak_threads", m.picoThreads, "threads");
    figurasDoCliente(p, m.uso, m.etiquetas);
}

// On standard error: each statement text a scenario sent, with how many
// times per label it went out.
void listaComandos(const char* cenario, const Medida& m) {
    std::vector<std::pair<QByteArray, int>> textos;
    for (const data::SentStatement& s : m.comandos) {
        const QByteArray texto = s.text.simplified().left(110);
        auto it = std::find_if(textos.begin(), textos.end(), [&](const auto& t) { return t.first == texto; });
        if (it == textos.end())
            textos.emplace_back(texto, 1);
        else
            ++it->second;
    }
    std::fprintf(stderr, "%s: statements per label\n", cenario);
    for (const auto& [texto, n] : textos)
        std::fprintf(stderr, "  %6.2f  %s\n", static_cast<double>(n) / m.etiquetas, texto.constData());
}

// The module's connection "Data_Base" logged in as the module's own login
// leaves it: the role enabled, the national settings, company 1.
std::unique_ptr<data::Database> abreDataBase(const BenchServer& servidor) {
    auto db = std::make_unique<data::Database>(QStringLiteral("Data_Base"));
    char* erro = nullptr;
    PQconninfoOption* opcoes = PQconninfoParse(servidor.conninfo().toUtf8().constData(), &erro);
    if (!opcoes) {
        PQfreemem(erro);
        throw std::runtime_error("bad conninfo");
    }
    QStringList parametros;
    for (PQconninfoOption* o = opcoes; o->keyword; ++o)
        if (o->val)
            parametros << QString::fromUtf8(o->keyword) + QLatin1Char('=') + QString::fromUtf8(o->val);
    PQconninfoFree(opcoes);
    db->setParams(parametros);
    const QString senha = servidor.rolePassword();
    db->setAfterConnect([senha](data::Database& d) {
        for (const auto& [sql, param] :
             {std::pair{"SELECT torel.habilitar_papel('TOREL_USER', :senha)", true},
              std::pair{"SELECT torel.set_nls_parameters()", false},
              std::pair{"SELECT pkg_torel.set_empresa(1)", false}}) {
            data::Query q(d.name());
            q.setSql(QString::fromUtf8(sql));
            if (param)
                q.setParam(QStringLiteral("senha"), senha);
            q.open();
        }
    });
    db->open();
    return db;
}

// A scenario in rounds against its floor: its own figures, then the floor's.
Medida comPiso(const char* nome, int etiquetas, const std::function<Medida(int, bool)>& cenario,
               PlainConnection* conexao, const QString& arquivo, bool listar) {
    const Rodadas r = emRodadas(etiquetas, kRodadas, cenario, listar, conexao, arquivo);
    figuras(nome, r.real);
    if (listar)
        listaComandos(nome, r.real);
    if (!conexao)
        return r.real;
    if (r.errosPiso > 0)
        std::fprintf(stderr, "floor of %s: %d statements failed\n", nome, r.errosPiso);
    const QByteArray p = QByteArray("s4_floor_") + nome;
    figura(p + "_labels_per_s", r.segundosPiso > 0 ? r.real.etiquetas / r.segundosPiso : 0, "labels/s");
    figurasDoCliente(p, r.usoPiso, r.real.etiquetas);
    const QByteArray razao = QByteArray("s4_ratio_") + nome;
    figura(razao, r.razaoMediana(), "x");
    figura(razao + "_min", *std::min_element(r.razoes.begin(), r.razoes.end()), "x");
    figura(razao + "_max", *std::max_element(r.razoes.begin(), r.razoes.end()), "x");
    return r.real;
}

// s5: how late a 10 ms timer of the GUI thread fires while s1 runs.
double atrasoP99(Bancada& bancada, int etiquetas) {
    std::vector<double> atrasos;
    QElapsedTimer relogio;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10);
    qint64 anterior = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        atrasos.push_back(std::max(0.0, static_cast<double>(agora - anterior) / 1e6 - 10.0));
        anterior = agora;
    });
    relogio.start();
    timer.start();
    OpcoesPreEtiqueta o{kLinhaModelo, 2, etiquetas, false, {}, false};
    // As the window does: "Impressos" is repainted after each label.
    o.aposEtiqueta = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    const Medida m = bancada.preEtiquetas(o);
    timer.stop();
    if (m.mensagens > 0)
        throw std::runtime_error("s5: the jobs showed messages");
    return percentil(atrasos, 99);
}

// s8: see the top. The peak is reset before each run.
int ritmo(Bancada& bancada, int escala) {
    const int contagens[2] = {std::max(1, escala / 10), escala};
    double picos[2] = {0, 0};
    int mensagens = 0;
    for (int i = 0; i < 2; ++i) {
        resetPeakMemory();
        const Medida m = bancada.preEtiquetas({kLinhaModelo, 2, contagens[i], false, {}, false});
        picos[i] = m.picoMemoriaMb;
        mensagens += m.mensagens;
    }
    figura("s8_paced_peak_rss_tenth", picos[0], "MB");
    figura("s8_paced_peak_rss", picos[1], "MB");
    figura("s8_paced_rss_growth", picos[1] - picos[0], "MB");
    return mensagens;
}

// s6: the summary opened through the window's MainTable, against the same
// statement through plain libpq; the median of a few runs each.
void resumo(const BenchServer& servidor, int repeticoes) {
    prelabel::TF_PreEtiqueta janela;
    janela.show();
    std::vector<double> pelaJanela;
    std::vector<data::SentStatement> enviado;
    for (int i = 0; i <= repeticoes; ++i) {
        std::optional<StatementRecorder> gravador;
        if (i == 0)
            gravador.emplace();
        if (gravador)
            gravador->arm();
        QElapsedTimer relogio;
        relogio.start();
        prelabel::localizaResumo(janela.MainTable, kLinhaResumo);
        QCoreApplication::processEvents();
        const double ms = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
        if (gravador)
            enviado = gravador->take();
        else
            pelaJanela.push_back(ms); // the first run warms the caches
    }
    if (enviado.size() != 1)
        throw std::runtime_error("s6: the summary is not one statement");
    PlainConnection conexao(servidor.conninfo());
    conexao.openOperatorSession(servidor.rolePassword(), 1);
    const data::SentStatement& s = enviado.front();
    std::vector<double> peloLibpq;
    for (int i = 0; i <= repeticoes; ++i) {
        std::vector<const char*> valores;
        std::vector<int> tamanhos;
        for (const auto& v : s.values) {
            valores.push_back(v ? v->constData() : nullptr);
            tamanhos.push_back(v ? static_cast<int>(v->size()) : 0);
        }
        QElapsedTimer relogio;
        relogio.start();
        const data::ResultHandle r(PQexecParams(conexao.handle(), s.text.constData(),
                                                static_cast<int>(valores.size()), s.types.data(),
                                                valores.data(), tamanhos.data(), s.formats.data(), 0));
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
            throw std::runtime_error(PQerrorMessage(conexao.handle()));
        if (i > 0)
            peloLibpq.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
    }
    const double janelaMs = percentil(pelaJanela, 50);
    const double libpqMs = percentil(peloLibpq, 50);
    figura("s6_summary_window_ms", janelaMs, "ms");
    figura("s6_summary_libpq_ms", libpqMs, "ms");
    figura("s6_summary_ratio", libpqMs > 0 ? janelaMs / libpqMs : 0, "x");
}

int executa(QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Label engine benchmark"));
    parser.addHelpOption();
    parser.addOption({"labels", "Labels of scenarios 1 to 5 (2000).", "n", "2000"});
    parser.addOption(
        {"scale", "Labels queued at once in scenario 7, and of the larger run of 8 (10000).", "n", "10000"});
    parser.addOption(
        {"summary-rows", "Pre-labels of the summary's line in scenario 6 (100000).", "n", "100000"});
    parser.addOption({"per-job", "Labels per job of the recording path (10).", "n", "10"});
    parser.addOption(
        {"conninfo", "A running server: the operator's conninfo (database with the ERP stand-in).", "str"});
    parser.addOption({"admin-conninfo", "With --conninfo: a superuser's conninfo.", "str"});
    parser.addOption({"work-dir", "Folder of the port file and label files (/dev/shm).", "dir", "/dev/shm"});
    parser.addOption({"show-statements", "List each scenario's statements on standard error."});
    parser.addOption({"no-preflight",
                      "Send template labels without the preflight ([labels] preflight=false), "
                      "to weigh the engine without it."});
    parser.addOption({"only", "Only these scenarios, e.g. 1,4 (the floor replays those of 1-3 that ran).",
                      "list", "1,2,3,4,5,6,7,8,9,10"});
    parser.process(app);
    const int etiquetas = std::max(1, parser.value("labels").toInt());
    const int escala = std::max(1, parser.value("scale").toInt());
    const int porJob = std::max(1, parser.value("per-job").toInt());
    QList<int> cenarios;
    for (const QString& n : parser.value("only").split(QLatin1Char(',')))
        cenarios << n.trimmed().toInt();
    const auto roda = [&](int cenario) { return cenarios.contains(cenario); };

    QTemporaryDir trabalho(parser.value("work-dir") + QStringLiteral("/prelabel-bench-XXXXXX"));
    if (!trabalho.isValid())
        throw std::runtime_error("no work folder");
    // The port: an existing file (a missing one under /dev is never created).
    const QString porta = trabalho.filePath(QStringLiteral("porta"));
    if (QFile arquivoPorta(porta); !arquivoPorta.open(QIODevice::WriteOnly))
        throw std::runtime_error("the port file cannot be created");
    const QString ini = trabalho.filePath(QStringLiteral("prelabel.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("labels/confirmPauseMs"), 0);
        if (parser.isSet("no-preflight"))
            settings.setValue(QStringLiteral("labels/preflight"), false);
        settings.setValue(QStringLiteral("printing/tempFolder"),
                          trabalho.filePath(QStringLiteral("TOREL")) + '/');
    }
    qputenv("PRELABEL_SETTINGS", QFile::encodeName(ini));

    std::unique_ptr<BenchServer> servidor;
    if (parser.isSet("conninfo")) {
        const QString conninfo = parser.value("conninfo");
        const QString admin = parser.isSet("admin-conninfo") ? parser.value("admin-conninfo")
                                                             : conninfo + QStringLiteral(" user=postgres");
        QString senha = qEnvironmentVariable("TOREL_ROLE_PASSWORD");
        if (senha.isEmpty()) {
            QFile f(qEnvironmentVariable("TOREL_ROLE_PASSWORD_FILE"));
            if (f.open(QIODevice::ReadOnly))
                senha = QString::fromUtf8(f.readAll()).trimmed();
        }
        servidor = BenchServer::given(conninfo, admin, senha);
    } else {
        servidor = BenchServer::startPrivate(
            QStringLiteral(PRELABEL_SOURCE_DIR),
            QStringLiteral("/tmp/plbench-%1").arg(QCoreApplication::applicationPid()));
    }
    const QString base = servidor->database();
    const QString copia = base + QStringLiteral("_bench_floor");
    {
        PlainConnection admin(servidor->adminConninfo());
        seed(admin, std::max(1, parser.value("summary-rows").toInt()));
    }
    PlainConnection adminPostgres(servidor->adminConninfo(QStringLiteral("postgres")));
    copyDatabase(adminPostgres, base, copia);

    const auto db = abreDataBase(*servidor);
    Bancada bancada(porta);
    int mensagens = 0;

    {
        // The floor: the same statements on a copy of the database as it was
        // before s1, in the order they went to the real one.
        std::optional<PlainConnection> piso;
        if (roda(4)) {
            piso.emplace(servidor->conninfo(copia));
            piso->openOperatorSession(servidor->rolePassword(), 1);
        }
        PlainConnection* conexao = piso ? &*piso : nullptr;
        const QString arquivo = trabalho.filePath(QStringLiteral("piso"));
        const bool listar = parser.isSet("show-statements");
        const auto preEtiquetas = [&](double linha, double layout) {
            return [&bancada, linha, layout](int n, bool grava) {
                return bancada.preEtiquetas({linha, layout, n, grava, {}, false});
            };
        };
        if (roda(1))
            mensagens +=
                comPiso("s1", etiquetas, preEtiquetas(kLinhaModelo, 2), conexao, arquivo, listar).mensagens;
        if (roda(2))
            mensagens +=
                comPiso("s2", etiquetas, preEtiquetas(kLinhaCamposFixos, 1), conexao, arquivo, listar)
                    .mensagens;
        if (roda(3))
            mensagens +=
                comPiso(
                    "s3", etiquetas, [&](int n, bool grava) { return bancada.producao(n, porJob, grava); },
                    conexao, arquivo, listar)
                    .mensagens;
    }
    dropDatabase(adminPostgres, copia);

    if (roda(5))
        figura("s5_gui_lateness_p99", atrasoP99(bancada, etiquetas), "ms");

    // Before s7, whose queue leaves the heap large.
    if (roda(8))
        mensagens += ritmo(bancada, escala);

    if (roda(7)) {
        // Every label waits at once here: the run's pace must allow it.
        QSettings(session::ModuleSettings::filePath(), QSettings::IniFormat)
            .setValue(QStringLiteral("labels/runAhead"), escala + 1);
        const Medida m7 = bancada.preEtiquetas({kLinhaModelo, 2, escala, false, {}, true});
        mensagens += m7.mensagens;
        figura("s7_labels_per_s", m7.etiquetasPorSegundo(), "labels/s");
        figura("s7_peak_rss", m7.picoMemoriaMb, "MB");
        figura("s7_peak_threads", m7.picoThreads, "threads");
        figura("s7_engine_threads", m7.picoThreadsMotor, "threads");
        QSettings(session::ModuleSettings::filePath(), QSettings::IniFormat)
            .remove(QStringLiteral("labels/runAhead"));
    }

    if (roda(6))
        resumo(*servidor, 5);

    if (roda(9))
        for (const int dpi : {203, 300, 600}) {
            const std::vector<double> ms = custoPreflight(dpi, std::clamp(etiquetas, 5, 200));
            const QByteArray p = "s9_preflight_" + QByteArray::number(dpi) + "dpi";
            figura(p + "_ms", percentil(ms, 50), "ms");
            figura(p + "_p95_ms", percentil(ms, 95), "ms");
        }
    if (roda(10)) {
        const std::vector<double> ms =
            ateOPrimeiroByte(bancada, trabalho.path(), std::clamp(etiquetas / 10, 5, 100));
        figura("s10_first_byte_ms", percentil(ms, 50), "ms");
        figura("s10_first_byte_p95_ms", percentil(ms, 95), "ms");
    }

    if (mensagens > 0) {
        std::fprintf(stderr, "the label jobs showed %d messages: not every label was printed\n", mensagens);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int status = 1;
    try {
        status = executa(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "prelabel_bench: %s\n", e.what());
    }
    // Before the application object goes: the workers' fonts with them.
    if (!labels::LabelJobScheduler::instance().endWorkers(30000)) {
        std::fprintf(stderr, "prelabel_bench: a label job's thread did not end\n");
        status = 1;
    }
    return status;
}
