#include "labels/TGeraEtiquetaTesteira.h"

#include "data/Query.h"
#include "labels/AbortSignal.h"
#include "labels/GuiThread.h"
#include "labels/LabelJobScheduler.h"
#include "labels/LeiturasDoTrabalho.h"
#include "labels/LockTimeout.h"
#include "session/ModuleSettings.h"

#include <chrono>
#include <exception>
#include <memory>

namespace labels {

TGeraEtiquetaTesteira* TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etq, bool etqInterna) {
    auto* job = new TGeraEtiquetaTesteira(etq, etqInterna);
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
        const int32_t quantidade = etiqueta.qtdEtiquetas;
        for (int32_t i = 0; i < quantidade; ++i) {
            if (Terminated()) {
                FprocessoTerminado = true;
                break;
            }
            ++etiqueta.iteracaoEtiquetas;
            etiquetaImpressa = false;

            const bool numerada = numeraCaixa();

            validouEtq = true;
            etiqueta.retornoValidacaoTesteira = true;
            // A label without its box number is refused like one the checks
            // refuse; it is not checked as well.
            if (!numerada)
                recusaNumeroCaixa();

            if (etiqueta.validaTesteira) {
                if (numerada)
                    validaProducao();
                if (etiqueta.etiquetaRetornoMateriaPrima) {
                    etiqueta.pesoRetornoMateriaPrima -= static_cast<double>(etiqueta.pesoLiquido);
                    etiqueta.qtdeEtiquetaRetorno -= 1;
                    if (!validouEtq)
                        break;
                }
            }

            if (validouEtq && etiqueta.geraLoteEntrada) {
                etiqueta.producao = 1;
                insereLoteEntrada();
            }
            if (etiqueta.atualizaLoteAbate == 1)
                vinculaLoteAbate();
            if (validouEtq && etiqueta.atualizaPrateleira)
                atualizaItemPrateleira();

            if (validouEtq && etiqueta.imprimeTesteira) {
                if (etiqueta.seta2ViaImpressa) {
                    marcaSegundaVia(1);
                    registraSegundaVia();
                }
                bool impresso = imprimeEtiqueta(false);
                if (impresso)
                    impresso = imprimeEtiqueta(true);
                if (!impresso && etiqueta.seta2ViaImpressa)
                    marcaSegundaVia(0);
            }

            etiqueta.retornoValidacaoTesteira = validouEtq;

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

            if (validouEtq && (etiquetaImpressa || !etiqueta.imprimeTesteira)) {
                if (etiqueta.pnlConfirmaPesagem)
                    Synchronize(&TGeraEtiquetaTesteira::mostraConfirmaPesagem);
                pausaConfirmacao();
                if (etiqueta.pnlConfirmaPesagem)
                    Synchronize(&TGeraEtiquetaTesteira::ocultaConfirmaPesagem);
            } else {
                etiqueta.retornoValidacaoTesteira = false;
            }
        }
    } catch (const AbortSignal&) {
        // The step that aborted has told the operator already.
    } catch (const std::exception& e) {
        qWarning("label job ended by an error: %s", e.what());
    } catch (...) {
        qWarning("label job ended by an error");
    }
    FprocessoTerminado = true;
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
