#include "Scenarios.h"

#include "BenchData.h"
#include "DemoBox.h"
#include "ProcessProbe.h"
#include "StatementRecorder.h"

#include "data/Query.h"
#include "labels/LabelJobScheduler.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "messages/Dialogs.h"
#include "prelabel/EngineJobStarter.h"
#include "prelabel/PreEtiquetaProdutoModel.h"
#include "prelabel/PreLabelLine.h"
#include "session/SharedRoutines.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

namespace bench {

class Bancada::Respostas : public messages::DialogService {
public:
    messages::DialogResult messageBox(const QString& text, messages::DialogIcon,
                                      messages::DialogButtons) override {
        conta(text);
        return messages::DialogResult::Ok;
    }
    void standardMessage(const QString& text, int, bool) override { conta(text); }

    std::atomic<int> mensagens{0};

private:
    void conta(const QString& text) {
        if (mensagens++ < 3)
            qWarning("message shown by a job: %s", qPrintable(text));
    }
};

namespace {

labels::LabelJobScheduler& motor() {
    return labels::LabelJobScheduler::instance();
}

void esperaJobs() {
    while (!motor().waitForIdle(1000)) {
    }
}

// The main window's selection: a benchmark line and the port.
class Selecao : public prelabel::SelecaoPreEtiqueta {
public:
    Selecao(double linha, double layout, QString porta) : m_porta(std::move(porta)) {
        m_linha.idLinhaProducao = linha;
        m_linha.idLayoutProduto = layout;
    }
    prelabel::LinhaPreEtiqueta linha() const override { return m_linha; }
    QString porta() const override { return m_porta; }

private:
    prelabel::LinhaPreEtiqueta m_linha;
    QString m_porta;
};

// The engine's own starter; the clock starts with the first job.
class InicioMedido : public prelabel::LabelJobStarter {
public:
    explicit InicioMedido(std::function<void()> antesDoPrimeiro)
        : m_antesDoPrimeiro(std::move(antesDoPrimeiro)) {}
    void iniciar(const labels::TEtiqueta& etiqueta, labels::AoTerminarEtiqueta aoTerminar = {}) override {
        if (m_antesDoPrimeiro)
            std::exchange(m_antesDoPrimeiro, {})();
        m_motor.iniciar(etiqueta, std::move(aoTerminar));
    }

private:
    std::function<void()> m_antesDoPrimeiro;
    prelabel::EngineJobStarter m_motor;
};

// A port job that holds the port until it is let go, so that every job
// started meanwhile waits in the queue.
class Comporta : public labels::TGeraEtiquetaTesteira {
public:
    Comporta(const labels::TEtiqueta& etq, bool etqInterna, std::shared_future<void> abre)
        : TGeraEtiquetaTesteira(etq, etqInterna), m_abre(std::move(abre)) {}

protected:
    bool imprimeEtiqueta(bool) override {
        m_abre.wait();
        etiquetaImpressa = true;
        return true;
    }

private:
    std::shared_future<void> m_abre;
};

// Measures a run: from begin() (the first job) until end(), the statements,
// memory and threads of the process.
class Cronometro {
public:
    explicit Cronometro(bool grava) {
        resetPeakMemory();
        if (grava)
            m_gravador.emplace();
    }
    void inicia() {
        m_comandos = data::statementsSent();
        m_comandosGui = data::statementsSentByThisThread();
        if (m_gravador)
            m_gravador->arm();
        m_uso = processUse();
        m_relogio.start();
    }
    Medida termina(int etiquetas, const QString& porta) {
        Medida m;
        m.segundos = static_cast<double>(m_relogio.nsecsElapsed()) / 1e9;
        m.uso = processUse() - m_uso;
        const auto total = static_cast<double>(data::statementsSent() - m_comandos);
        const auto gui = static_cast<double>(data::statementsSentByThisThread() - m_comandosGui);
        m.etiquetas = etiquetas;
        m.comandosPorEtiqueta = total / etiquetas;
        m.comandosMotorPorEtiqueta = (total - gui) / etiquetas;
        m.picoMemoriaMb = peakMemoryMb();
        m.picoThreads = m_threads.peak();
        m.picoThreadsMotor = m_threads.enginePeak();
        if (m_gravador)
            m.comandos = m_gravador->take();
        // A pipe as the port has no end to read to.
        QFile port(porta);
        if (QFileInfo(porta).isFile() && port.open(QIODevice::ReadOnly))
            m.ultimaEtiqueta = port.readAll();
        return m;
    }

private:
    ThreadSampler m_threads;
    std::optional<StatementRecorder> m_gravador;
    std::uint64_t m_comandos = 0;
    std::uint64_t m_comandosGui = 0;
    ProcessUse m_uso;
    QElapsedTimer m_relogio;
};

} // namespace

Bancada::Bancada(QString porta) : m_porta(std::move(porta)), m_respostas(new Respostas) {
    messages::setDialogs(m_respostas);
}

Bancada::~Bancada() {
    messages::setDialogs(nullptr);
    delete m_respostas;
}

Medida Bancada::preEtiquetas(const OpcoesPreEtiqueta& opcoes) {
    return preEtiquetas(opcoes, m_porta, {});
}

Medida Bancada::preEtiquetas(const OpcoesPreEtiqueta& opcoes, const QString& porta,
                             const std::function<void()>& aoConfirmar) {
    const int mensagensAntes = m_respostas->mensagens.load();
    data::Query produtos(QStringLiteral("Data_Base"));
    Selecao selecao(opcoes.linha, opcoes.layout, porta);
    Cronometro cronometro(opcoes.grava);

    std::promise<void> abre;
    InicioMedido iniciador([&] {
        if (opcoes.enfileiraTodas) {
            labels::TEtiqueta comporta;
            comporta.qtdEtiquetas = 1;
            comporta.imprimeTesteira = true;
            comporta.numeroCaixa = QStringLiteral("ISENTO");
            comporta.portaImpressora = porta;
            labels::TGeraEtiquetaTesteira::CriarEtq<Comporta>(comporta, false, abre.get_future().share());
        }
        cronometro.inicia();
    });
    prelabel::PreEtiquetaProdutoModel modelo(produtos, selecao, iniciador);
    modelo.setLinhaProducao(opcoes.linha);
    modelo.mostra();
    modelo.atualizaProdutos(0);
    if (!produtos.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), kProduto))
        throw std::runtime_error("the benchmark's product is not planned on its line");
    produtos.setValue(QStringLiteral("SEL"), 1);
    produtos.setValue(QStringLiteral("GERAR"), opcoes.etiquetas);
    produtos.post();
    modelo.aoProgredir = opcoes.aposEtiqueta;

    if (aoConfirmar)
        aoConfirmar();
    const auto resultado = modelo.imprimeEtiquetas();
    if (!resultado.finalizada)
        throw std::runtime_error(resultado.aviso.toStdString());
    Medida m;
    if (opcoes.enfileiraTodas) {
        // The queue is full: from here the engine drains it.
        cronometro.inicia();
        abre.set_value();
    }
    esperaJobs();
    m = cronometro.termina(opcoes.etiquetas, porta);
    m.mensagens = m_respostas->mensagens.load() - mensagensAntes;
    return m;
}

Medida Bancada::producao(int etiquetas, int porJob, bool grava) {
    const int mensagensAntes = m_respostas->mensagens.load();
    const double dia = std::floor(session::ServerDateTime());

    // The demo's box that passes every check of plan 11 on the checks'
    // deboning line.
    labels::TEtiqueta e = erpdemo::caixaAprovada({}, dia);
    e.qtdEtiquetas = porJob;
    e.nomeTerminal = QStringLiteral("BENCHMARK");
    e.idLayoutImpressao = kLayoutCaixa;
    e.portaImpressora = m_porta;

    Cronometro cronometro(grava);
    cronometro.inicia();
    for (int feitas = 0; feitas < etiquetas; feitas += porJob) {
        e.qtdEtiquetas = std::min(porJob, etiquetas - feitas);
        labels::TGeraEtiquetaTesteira::CriarEtq(e, false);
    }
    esperaJobs();
    Medida m = cronometro.termina(etiquetas, m_porta);
    m.mensagens = m_respostas->mensagens.load() - mensagensAntes;
    return m;
}

double percentil(std::vector<double> amostras, double p) {
    if (amostras.empty())
        return 0;
    std::sort(amostras.begin(), amostras.end());
    const auto posicao = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(amostras.size())));
    return amostras[std::clamp<size_t>(posicao, 1, amostras.size()) - 1];
}

} // namespace bench
