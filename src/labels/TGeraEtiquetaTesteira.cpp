#include "labels/TGeraEtiquetaTesteira.h"

#include "data/Query.h"
#include "labels/AbortSignal.h"
#include "labels/GuiThread.h"
#include "labels/LabelJobScheduler.h"
#include "labels/LeiturasDoTrabalho.h"
#include "labels/LockTimeout.h"
#include "labels/Mensagens.h"
#include "session/ModuleSettings.h"

#include <chrono>
#include <exception>
#include <memory>

namespace labels {

TGeraEtiquetaTesteira* TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool etqInterna,
                                                       AoTerminarEtiqueta aoTerminar) {
    auto* job = new TGeraEtiquetaTesteira(etq, etqInterna);
    job->m_aoTerminar = std::move(aoTerminar);
    start(job);
    return job;
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& etq, bool etqInterna) : etiqueta(etq) {
    // The job owns its slaughter-lot list: a copy of its own, so that no two
    // jobs (nor the caller) ever share the one the job releases.
    if (etq.listaLoteAbate)
        etiqueta.listaLoteAbate = std::make_shared<ListaLoteAbate>(*etq.listaLoteAbate);
    if (etqInterna) {
        // One job prints one set of internal labels.
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    dataBaseNameThread = etiqueta.dataBaseName.trimmed();
    if (dataBaseNameThread.isEmpty())
        dataBaseNameThread = QStringLiteral("data_base");
    m_leituras = std::make_unique<LeiturasDoTrabalho>(dataBaseNameThread);
    // The count the job will produce (iniciaProcesso makes 0 or less one).
    m_quantidade = etiqueta.qtdEtiquetas <= 0 ? 1 : etiqueta.qtdEtiquetas;
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira() = default;

// The job frees itself when it has run. A request to end it (LibExit's) that
// meets it just then keeps it until the request has been made.
void TGeraEtiquetaTesteira::start(TGeraEtiquetaTesteira* job) {
    std::shared_ptr<TGeraEtiquetaTesteira> self(job);
    std::weak_ptr<TGeraEtiquetaTesteira> watched = self;
    const bool spooler = job->etiqueta.usaSpoolImpressora;
    LabelJobScheduler::instance().start(
        spooler,
        [self = std::move(self)]() mutable {
            self->Execute();
            self.reset();
        },
        [watched] {
            if (const auto running = watched.lock())
                running->Terminate();
        });
}

void TGeraEtiquetaTesteira::Terminate() {
    {
        std::lock_guard lock(m_pauseMutex);
        m_terminated = true;
    }
    m_pauseWake.notify_all();
}

void TGeraEtiquetaTesteira::iniciaProcesso() {
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    m_pausaConfirmacaoMs = session::ModuleSettings::confirmPauseMs();
    if (etiqueta.BarraStatus)
        Synchronize(&TGeraEtiquetaTesteira::mostraInicioStatus);
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    if (etiqueta.BarraProgressao)
        Synchronize(&TGeraEtiquetaTesteira::iniciaBarraProgressao);
}

// A port job runs here holding the engine lock: the port queue hands it its
// turn before Execute starts and takes the next job only after it returns.
void TGeraEtiquetaTesteira::Execute() {
    const session::SettingsSnapshot settings;
    try {
        iniciaProcesso();
        while (etiqueta.iteracaoEtiquetas < m_quantidade) {
            if (Terminated()) {
                FprocessoTerminado = true;
                m_mensagemEtiqueta.clear();
                informaNaoProduzidas(ResultadoEtiqueta::Cancelada);
                break;
            }
            ++etiqueta.iteracaoEtiquetas;
            iniciaDesfecho();
            if (!produzEtiqueta()) {
                informaNaoProduzidas(*m_falha);
                break;
            }
        }
    } catch (const AbortSignal&) {
        // The step that aborted has told the operator already.
        encerraAposErro(QString());
    } catch (const std::exception& e) {
        encerraAposErro(QString::fromUtf8(e.what()));
    } catch (...) {
        encerraAposErro(Mensagens::erroDesconhecido());
    }
    FprocessoTerminado = true;
}

// The job ends on an error: the operator hears of it once (a step that
// aborted has spoken already), a lot entry of the label in hand is undone,
// and the starter learns the fate of that label and of those not reached.
void TGeraEtiquetaTesteira::encerraAposErro(const QString& erro) {
    try {
        if (!erro.isEmpty()) {
            qWarning("label job ended by an error: %s", qUtf8Printable(erro));
            mostraMensagemErro(Mensagens::problemasAoGerar(erro), 12);
        }
        cancelaAposErro(erro.isEmpty() ? m_mensagemEtiqueta : Mensagens::problemasAoGerar(erro));
        const ResultadoEtiqueta resultado = m_falha.value_or(resultadoDaEtapa());
        if (etiqueta.iteracaoEtiquetas > 0 && !m_desfechoInformado)
            informaDesfecho(resultado);
        informaNaoProduzidas(resultado);
    } catch (const std::exception& e) {
        qWarning("label job could not report its end: %s", e.what());
    }
}

// Steps 3 to 12 of the label in hand.
bool TGeraEtiquetaTesteira::produzEtiqueta() {
    entraEtapa(Etapa::Numeracao);
    const bool numerada = numeraCaixa();

    validouEtq = true;
    etiqueta.retornoValidacaoTesteira = true;
    // A label without its box number is refused like one the checks refuse;
    // it is not checked as well.
    if (!numerada) {
        recusaNumeroCaixa();
        falhaEtiqueta(ResultadoEtiqueta::FalhaNumeracao);
    }

    entraEtapa(Etapa::Validacao);
    if (etiqueta.validaTesteira) {
        if (numerada) {
            validaProducao();
            if (!validouEtq)
                falhaEtiqueta(ResultadoEtiqueta::Recusada);
        }
        if (etiqueta.etiquetaRetornoMateriaPrima) {
            etiqueta.pesoRetornoMateriaPrima -= static_cast<double>(etiqueta.pesoLiquido);
            etiqueta.qtdeEtiquetaRetorno -= 1;
            if (!validouEtq) {
                informaDesfecho(*m_falha);
                return false;
            }
        }
    }

    entraEtapa(Etapa::Registro);
    if (validouEtq && etiqueta.geraLoteEntrada) {
        etiqueta.producao = 1;
        insereLoteEntrada();
        m_loteRegistrado = true;
    }
    if (etiqueta.atualizaLoteAbate == 1)
        vinculaLoteAbate();
    // A box whose shelf step failed has lost its lot entry already: it gets
    // no label, since no stock stands behind it.
    if (validouEtq && etiqueta.atualizaPrateleira && !atualizaItemPrateleira()) {
        validouEtq = false;
        falhaEtiqueta(ResultadoEtiqueta::FalhaRegistro);
    }

    if (validouEtq && etiqueta.imprimeTesteira)
        imprimeComLayouts();

    etiqueta.retornoValidacaoTesteira = validouEtq;
    atualizaTelas();

    if (validouEtq && (etiquetaImpressa || !etiqueta.imprimeTesteira)) {
        informaDesfecho(etiquetaImpressa ? ResultadoEtiqueta::Impressa : ResultadoEtiqueta::SemImpressao);
        if (etiqueta.pnlConfirmaPesagem)
            Synchronize(&TGeraEtiquetaTesteira::mostraConfirmaPesagem);
        pausaConfirmacao();
        if (etiqueta.pnlConfirmaPesagem)
            Synchronize(&TGeraEtiquetaTesteira::ocultaConfirmaPesagem);
    } else {
        etiqueta.retornoValidacaoTesteira = false;
        informaDesfecho(m_falha.value_or(ResultadoEtiqueta::FalhaSaida));
    }
    return true;
}

void TGeraEtiquetaTesteira::imprimeComLayouts() {
    entraEtapa(Etapa::Renderizacao);
    if (etiqueta.seta2ViaImpressa) {
        marcaSegundaVia(1);
        registraSegundaVia();
    }
    bool impresso = imprimeEtiqueta(false);
    if (impresso)
        impresso = imprimeEtiqueta(true);
    if (!impresso) {
        // Both layouts make the label: a box with half of it is not labelled.
        etiquetaImpressa = false;
        falhaEtiqueta(resultadoDaEtapa());
        if (etiqueta.seta2ViaImpressa)
            marcaSegundaVia(0);
    }
}

void TGeraEtiquetaTesteira::atualizaTelas() {
    if (etiqueta.BarraProgressao)
        Synchronize(&TGeraEtiquetaTesteira::avancaBarraProgressao);
    if (etiqueta.BarraStatus)
        Synchronize(&TGeraEtiquetaTesteira::mostraEtiquetasImpressas);
    if (etiqueta.Q_Rastreabilidade)
        Synchronize(&TGeraEtiquetaTesteira::atualizaRastreabilidade);
    if (etiqueta.Q_Resumo)
        Synchronize(&TGeraEtiquetaTesteira::atualizaResumo);
    if (etiqueta.Q_BuscaPallet)
        Synchronize(&TGeraEtiquetaTesteira::atualizaBuscaPallet);
    if (etiqueta.Q_SaldoProducao)
        Synchronize(&TGeraEtiquetaTesteira::atualizaSaldoProducao);
}

void TGeraEtiquetaTesteira::iniciaDesfecho() {
    etiquetaImpressa = false;
    m_falha.reset();
    m_mensagemEtiqueta.clear();
    m_loteRegistrado = false;
    m_desfechoInformado = false;
    m_enviados.reinicia();
    // The starter's entry is that of the job's first label.
    m_idLog = etiqueta.iteracaoEtiquetas == 1 ? etiqueta.idLogEtiqueta : data::Variant();
    m_etapa = Etapa::Numeracao;
}

void TGeraEtiquetaTesteira::falhaEtiqueta(ResultadoEtiqueta resultado) {
    if (!m_falha)
        m_falha = resultado;
}

ResultadoEtiqueta TGeraEtiquetaTesteira::resultadoDaEtapa() const {
    switch (m_etapa) {
    case Etapa::Numeracao:
        return ResultadoEtiqueta::FalhaNumeracao;
    case Etapa::Validacao:
        return ResultadoEtiqueta::Recusada;
    case Etapa::Registro:
        return ResultadoEtiqueta::FalhaRegistro;
    case Etapa::Renderizacao:
        return ResultadoEtiqueta::FalhaRenderizacao;
    case Etapa::Saida:
        return ResultadoEtiqueta::FalhaSaida;
    }
    return ResultadoEtiqueta::FalhaRenderizacao;
}

void TGeraEtiquetaTesteira::cancelaAposErro(const QString& texto) {
    if (!m_loteRegistrado)
        return;
    try {
        cancelaLoteEntrada(QStringLiteral("03-") + texto);
    } catch (const std::exception& e) {
        qWarning("label job could not cancel the lot entry of its last label: %s", e.what());
    }
}

void TGeraEtiquetaTesteira::informaDesfecho(ResultadoEtiqueta resultado) {
    const DesfechoEtiqueta desfecho = sela(resultado);
    // Kept before anyone hears of it: a station that dies right after still
    // has the record.
    registraNoLog(desfecho);
    entrega(desfecho);
}

// Its fate is sealed: an error after this (a window update) neither reports
// it again nor undoes a box that carries its label.
DesfechoEtiqueta TGeraEtiquetaTesteira::sela(ResultadoEtiqueta resultado) {
    m_desfechoInformado = true;
    m_loteRegistrado = false;
    DesfechoEtiqueta desfecho;
    desfecho.etiqueta = etiqueta.iteracaoEtiquetas;
    desfecho.quantidade = m_quantidade;
    desfecho.resultado = resultado;
    desfecho.numeroCaixa = etiqueta.numeroCaixa;
    desfecho.mensagem = m_mensagemEtiqueta;
    return desfecho;
}

void TGeraEtiquetaTesteira::entrega(const DesfechoEtiqueta& desfecho) {
    if (m_aoTerminar)
        runOnGuiThread([&] { m_aoTerminar(desfecho); });
}

// The labels after the current one, which the job ends without producing.
// None of them was drawn, numbered or sent, so none gets an entry in the log
// (a job of a million labels asked to end would otherwise write a million);
// only the entry a starter prepared for one is told how it ended.
void TGeraEtiquetaTesteira::informaNaoProduzidas(ResultadoEtiqueta resultado) {
    const QString numeroCaixa = etiqueta.numeroCaixa;
    while (etiqueta.iteracaoEtiquetas < m_quantidade) {
        ++etiqueta.iteracaoEtiquetas;
        etiqueta.numeroCaixa.clear();
        m_enviados.reinicia();
        m_idLog = etiqueta.iteracaoEtiquetas == 1 ? etiqueta.idLogEtiqueta : data::Variant();
        const DesfechoEtiqueta desfecho = sela(resultado);
        if (!m_idLog.isNull())
            registraNoLog(desfecho);
        entrega(desfecho);
    }
    etiqueta.numeroCaixa = numeroCaixa;
}

void TGeraEtiquetaTesteira::pausaConfirmacao() {
    if (m_pausaConfirmacaoMs <= 0)
        return;
    std::unique_lock lock(m_pauseMutex);
    m_pauseWake.wait_for(lock, std::chrono::milliseconds(m_pausaConfirmacaoMs),
                         [this] { return m_terminated.load(); });
}

void TGeraEtiquetaTesteira::marcaSegundaVia(int valor) {
    data::Query q(dataBaseNameThread);
    q.setSql(QStringList{
        QStringLiteral("update /*PRG #8214*/ torel_pcp.lote_entrada"),
        valor == 1 ? QStringLiteral("   set segunda_via = 1") : QStringLiteral("   set segunda_via = 0"),
        QStringLiteral(" where numero_caixa = :numero_caixa"),
    });
    q.setParam(QStringLiteral("numero_caixa"), etiqueta.numeroCaixa, data::ParamType::String);
    limitaEspera(q);
    q.execSql();
}

void TGeraEtiquetaTesteira::registraSegundaVia() {
    data::Query q(dataBaseNameThread);
    q.setSql(QStringList{
        QStringLiteral("INSERT /*PRG #8214*/ INTO TOREL_PCP.SEGUNDA_VIA"),
        QStringLiteral("  (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)"),
    });
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), etiqueta.idLoteEntrada, data::ParamType::Float);
    q.setParam(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), etiqueta.idMotivoSegundaVia, data::ParamType::Float);
    q.setParam(QStringLiteral("ESTACAO"), etiqueta.nomeTerminal, data::ParamType::String);
    limitaEspera(q);
    q.execSql();
}

void TGeraEtiquetaTesteira::Synchronize(void (TGeraEtiquetaTesteira::*step)()) {
    runOnGuiThread([this, step] { (this->*step)(); });
}

} // namespace labels
