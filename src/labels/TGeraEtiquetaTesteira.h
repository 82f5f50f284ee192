#pragma once

#include "labels/DesfechoEtiqueta.h"
#include "labels/LabelFiles.h"
#include "labels/LabelLog.h"
#include "labels/TEtiqueta.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace labels {

class LeiturasDoTrabalho;
struct CabecalhoLayout;

// A label job: produces the labels of one production event on a thread of
// its own. CriarEtq starts it and returns at once; the job frees itself when
// it ends, so the caller keeps no duty towards the object. Jobs that print
// to a port run one at a time, in the order they were started; jobs that use
// the spooler run at once.
//
// Every window update and message of a job runs on the GUI thread while the
// job waits for it. Whoever waits for jobs on the GUI thread keeps the event
// loop running (LabelJobScheduler::waitForIdle does).
class TGeraEtiquetaTesteira {
public:
    // aoTerminar, when given, learns how each label of the job ended (see
    // DesfechoEtiqueta); the objects it reaches must outlive the job, as the
    // window hooks must.
    static TGeraEtiquetaTesteira* CriarEtq(const TEtiqueta& etq, bool etqInterna,
                                           AoTerminarEtiqueta aoTerminar = {});

    // Starts a job of a derived class the same way (its constructor takes the
    // record and the internal-label flag first).
    template <class Job, class... Args>
    static Job* CriarEtq(const TEtiqueta& etq, bool etqInterna, Args&&... args) {
        return CriarEtqComDesfecho<Job>(etq, etqInterna, {}, std::forward<Args>(args)...);
    }
    template <class Job, class... Args>
    static Job* CriarEtqComDesfecho(const TEtiqueta& etq, bool etqInterna, AoTerminarEtiqueta aoTerminar,
                                    Args&&... args) {
        Job* job = new Job(etq, etqInterna, std::forward<Args>(args)...);
        job->m_aoTerminar = std::move(aoTerminar);
        start(job);
        return job;
    }

    virtual ~TGeraEtiquetaTesteira();
    TGeraEtiquetaTesteira(const TGeraEtiquetaTesteira&) = delete;
    TGeraEtiquetaTesteira& operator=(const TGeraEtiquetaTesteira&) = delete;

    bool processoTerminado() const { return FprocessoTerminado; }

    // Asks the job to stop before its next label (and cuts a confirmation
    // pause short). The object frees itself soon after: only the job itself,
    // or code that knows it is still running, may call this.
    void Terminate();
    bool Terminated() const { return m_terminated; }

protected:
    TGeraEtiquetaTesteira(const TEtiqueta& etq, bool etqInterna);

    void iniciaProcesso();
    void Execute();
    // Steps 3 to 12 of one label; false when the job must end after it.
    bool produzEtiqueta();
    void imprimeComLayouts();
    void atualizaTelas();

    // Steps of the label loop, virtual so that a test can stand in for one.
    // Box numbering lives in TGeraEtiquetaTesteiraNumeracao.cpp, the
    // production checks in TGeraEtiquetaTesteiraValidacao.cpp, recording in
    // TGeraEtiquetaTesteiraLote.cpp, rendering in TGeraEtiquetaTesteiraImpressao.cpp.
    //
    // The next box number, or the empty text (never raises); the empty text
    // leaves its cause in causaNumeroCaixa.
    virtual QString geraNumeroCaixa();
    virtual void validaProducao();
    virtual void insereLoteEntrada();
    virtual void vinculaLoteAbate();
    virtual bool atualizaItemPrateleira();
    virtual void cancelaLoteEntrada(const QString& motivo);
    virtual bool imprimeEtiqueta(bool secundaria);
    bool imprimeModelo(const CabecalhoLayout& cabecalho, double layout);
    bool imprimeCamposFixos(const CabecalhoLayout& cabecalho, double layout, const QString& numero);
    bool enviaTextoDireto(const QString& texto);
    // False when [labels] preflight finds a bar code of the template's
    // labels that would not scan; the label is then refused and told.
    bool passaPreflight(const std::vector<QString>& textos, const QString& resolucao);
    // The layout gave nothing to print.
    void recusaLayout(const QString& texto);
    // The port, device or spooler did not take the label.
    void falhaSaida(const QString& texto);
    void marcaRegistroAbateImpresso(TEtiqueta etq);

    // Draws the label's box number when the job asks for one; false when it
    // asked and none could be built.
    bool numeraCaixa();
    // Refuses the label whose box number could not be built, naming the cause.
    void recusaNumeroCaixa();
    // The line's factory code into codigoFabricaCodBar; a failure keeps it.
    void leCodigoFabrica();

    // The label log (TGeraEtiquetaTesteiraLog.cpp). A label has its entry
    // before anything of it is sent: the one its starter wrote, or a pending
    // one the job writes as the label reaches its output; its outcome is then
    // recorded there (a label that never got that far gets its entry with
    // its outcome). Virtual as the steps above are.
    virtual void abreEntradaLog();
    virtual void registraNoLog(const DesfechoEtiqueta& desfecho);

    // Second copy of an existing box.
    void marcaSegundaVia(int valor);
    void registraSegundaVia();

    // Steps run on the GUI thread while the job waits; each does nothing when
    // its window hook is none.
    void iniciaBarraProgressao();
    void avancaBarraProgressao();
    void mostraInicioStatus();
    void mostraEtiquetasImpressas();
    void atualizaRastreabilidade();
    void atualizaResumo();
    void atualizaBuscaPallet();
    void atualizaSaldoProducao();
    void mostraConfirmaPesagem();
    void ocultaConfirmaPesagem();
    void mostraMensagem();

    // Runs a step on the GUI thread and waits for it.
    void Synchronize(void (TGeraEtiquetaTesteira::*step)());
    // Shows a message of the job: sets the message fields, then mostraMensagem.
    void mostraMensagemErro(const QString& texto, int32_t tamanhoFonte);

    // Where the current label is; a failure that ends it is of that kind.
    enum class Etapa { Numeracao, Validacao, Registro, Renderizacao, Saida };
    // A label has its log entry before anything of it is sent.
    void entraEtapa(Etapa etapa) {
        m_etapa = etapa;
        if (etapa == Etapa::Saida && m_idLog.isNull())
            abreEntradaLog();
    }
    // The label did not get past the current step.
    void falhaEtiqueta(ResultadoEtiqueta resultado);
    // Undoes the current label's lot entry after an error that ends the job,
    // unless it was cancelled already or never recorded.
    void cancelaAposErro(const QString& texto);
    void encerraAposErro(const QString& erro);

    // Printer output of a rendered label file. The file is read without
    // following a link at its end; with an identity, only the file the job
    // created is read (another is a file that cannot be read).
    int32_t enviaArquivoPorta(const QString& arquivo, const QString& porta,
                              const std::optional<FileIdentity>& identidade = std::nullopt);
    int32_t enviaArquivoSpool(const QString& arquivo, const QString& impressora,
                              const std::optional<FileIdentity>& identidade = std::nullopt);

    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int32_t tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    int32_t quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};
    TLoteAbate* loteAbate = nullptr;
    // Why the last geraNumeroCaixa gave no number, for the operator.
    QString causaNumeroCaixa;
    // What the job reads once for all its labels (layouts, company, station).
    std::unique_ptr<LeiturasDoTrabalho> m_leituras;

private:
    static void start(TGeraEtiquetaTesteira* job);
    void pausaConfirmacao();
    void iniciaDesfecho();
    ResultadoEtiqueta resultadoDaEtapa() const;
    // Tells the starter how the current label ended, and the same for each
    // label the job will not reach.
    void informaDesfecho(ResultadoEtiqueta resultado);
    DesfechoEtiqueta sela(ResultadoEtiqueta resultado);
    void entrega(const DesfechoEtiqueta& desfecho);
    void informaNaoProduzidas(ResultadoEtiqueta resultado);
    data::Variant loteDoDesfecho(ResultadoEtiqueta resultado) const;
    void avisaFalhaLog(const QString& erro);

    AoTerminarEtiqueta m_aoTerminar;
    Etapa m_etapa = Etapa::Numeracao;
    std::optional<ResultadoEtiqueta> m_falha; // of the current label
    QString m_mensagemEtiqueta;               // the first message about it
    bool m_loteRegistrado = false;            // it has a lot entry not cancelled
    bool m_desfechoInformado = false;         // its starter has been told
    BytesEnviados m_enviados;                 // what of it the port or spooler took
    data::Variant m_idLog;                    // its log entry; null: none yet
    bool m_falhaLogAvisada = false;           // the operator heard the log failed
    int32_t m_quantidade = 0;

    int m_pausaConfirmacaoMs = 800;
    std::atomic<bool> m_terminated{false};
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;
};

} // namespace labels
