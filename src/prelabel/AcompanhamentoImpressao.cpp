/*
 * Counts the labels of a print run from start to outcome, and holds the run back while too many
 * are pending. For each label the caller waits in aguardaVaga and then takes a callback from
 * etiqueta, which counts the start. The callback leads to termina, which counts the end, removes
 * the row of a label that did not print and wakes the wait in progress. The counters live in
 * Estado, which the callbacks share with the tracker and so keep alive after it. planeja has to
 * come before the first wait for the run to use the pace in the settings.
 */
#include "prelabel/AcompanhamentoImpressao.h"

#include "data/Query.h"
#include "prelabel/PreLabelTexts.h"
#include "session/ModuleSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <tuple>

namespace prelabel {

// The totals repeat the sums of the per-row counts, so each start, end or withdrawal has to change
// both. Nothing here is locked: calls and outcomes belong on the GUI thread.
struct AcompanhamentoImpressao::Estado {
    struct Linha {
        int iniciadas = 0;
        int terminadas = 0;
        int impressas = 0;
    };
    std::map<int, Linha> linhas;
    int iniciadas = 0;
    int terminadas = 0;
    int impressas = 0;
    int planejadas = 0;
    int maxPendentes = 4;
    int esperaVagaMs = 45000; // no label ended for this long: the printer takes nothing
    // The first reason to stop stays; neither parar nor a later silence replaces it.
    enum class Parada { Nenhuma, Operador, Impressora } parada = Parada::Nenhuma;
    QString primeiraCausa;
    QString erroRemocao; // the first row that could not be removed
    std::function<void()> aviso;
    // The wait in progress and what ends it.
    QEventLoop* espera = nullptr;
    QTimer* silencio = nullptr;
    std::function<bool()> basta;

    void termina(int linha, double idPreEtiqueta, const labels::DesfechoEtiqueta& d);
    void removePreEtiqueta(double id);
    void mudou();
    // Serves events until basta() holds or no label ends for esperaMs;
    // false on the silence.
    bool aguarda(std::function<bool()> ate, int esperaMs);
};

// The listener runs before the wait's condition is tested, so a stop it asks for ends the wait in
// the same pass.
void AcompanhamentoImpressao::Estado::mudou() {
    if (aviso)
        aviso();
    if (espera && basta && basta())
        espera->quit();
}

// The time limit measures silence, not the whole wait, because termina restarts the timer through
// silencio. With 45000 ms, outcomes at 40 s and 80 s keep the wait open until 125 s.
bool AcompanhamentoImpressao::Estado::aguarda(std::function<bool()> ate, int esperaMs) {
    if (ate())
        return true;
    QEventLoop loop;
    QTimer semResposta;
    semResposta.setSingleShot(true);
    semResposta.setInterval(esperaMs);
    QObject::connect(&semResposta, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A wait inside another (an outcome's message box) hands it back after.
    const auto anterior = std::make_tuple(espera, silencio, basta);
    espera = &loop;
    silencio = &semResposta;
    basta = std::move(ate);
    semResposta.start();
    loop.exec();
    // The condition decides the result, not what ended the loop: if it holds when the timer fires,
    // the wait still succeeds.
    const bool atingido = basta();
    // The loop and timer are locals, so the pointers to them must be replaced before they go out
    // of scope.
    std::tie(espera, silencio, basta) = anterior;
    return atingido;
}

void AcompanhamentoImpressao::Estado::termina(int linha, double idPreEtiqueta,
                                              const labels::DesfechoEtiqueta& d) {
    Linha& l = linhas[linha];
    ++l.terminadas;
    ++terminadas;
    if (d.impressa()) {
        ++l.impressas;
        ++impressas;
    } else {
        // Only the first cause that has words is kept for the summary.
        if (primeiraCausa.isEmpty())
            primeiraCausa = d.mensagem;
        // The removal comes before mudou, so that the listener already sees a failure to remove
        // the row.
        if (idPreEtiqueta > 0)
            removePreEtiqueta(idPreEtiqueta);
    }
    // Any outcome, printed or not, shows that the run still moves and restarts the silence.
    // Outside a wait there is no timer.
    if (silencio)
        silencio->start();
    mudou();
}

// An exception must not leave through the job's callback, so its text is kept instead;
// todasImpressas is then false and resumo shows it.
void AcompanhamentoImpressao::Estado::removePreEtiqueta(double id) {
    try {
        data::Query exclui(QStringLiteral("Data_Base"));
        exclui.setSql(QStringLiteral("DELETE FROM torel_pcp.pre_etiqueta WHERE id_pre_etiqueta = :id"));
        exclui.setParam(QStringLiteral("id"), id, data::ParamType::Float);
        exclui.execSql();
    } catch (const std::exception& e) {
        // The run's end says so: the row stays behind for a label that is
        // not on any box.
        if (erroRemocao.isEmpty())
            erroRemocao = QString::fromUtf8(e.what());
    }
}

AcompanhamentoImpressao::AcompanhamentoImpressao() : m_estado(std::make_shared<Estado>()) {}

AcompanhamentoImpressao::~AcompanhamentoImpressao() = default;

// Sets the plan and pace but leaves the counters alone. The wait is at least one second: a setting
// of 200 ms becomes 1000.
void AcompanhamentoImpressao::planeja(int total) {
    m_estado->planejadas = total;
    m_estado->maxPendentes = session::ModuleSettings::runAhead();
    m_estado->esperaVagaMs = std::max(1000, session::ModuleSettings::exitWaitMs());
}

void AcompanhamentoImpressao::aoMudar(std::function<void()> aviso) {
    m_estado->aviso = std::move(aviso);
}

// With maxPendentes at 4, ten started and six ended leave four pending, so the call waits; the
// seventh end leaves three and lets the next label go. Once the run is stopped, later calls return
// false without waiting.
bool AcompanhamentoImpressao::aguardaVaga() {
    Estado& e = *m_estado;
    // Once per label at least, so that the operator can stop a run that the
    // printer keeps up with.
    QCoreApplication::processEvents();
    const bool vaga = e.aguarda(
        [&e] { return e.parada != Estado::Parada::Nenhuma || e.iniciadas - e.terminadas < e.maxPendentes; },
        e.esperaVagaMs);
    // Silence counts as a stopped printer only if nothing else had stopped the run.
    if (!vaga && e.parada == Estado::Parada::Nenhuma)
        e.parada = Estado::Parada::Impressora;
    return e.parada == Estado::Parada::Nenhuma;
}

// mudou wakes a wait in aguardaVaga, whose condition looks at parada.
void AcompanhamentoImpressao::parar() {
    if (m_estado->parada == Estado::Parada::Nenhuma)
        m_estado->parada = Estado::Parada::Operador;
    m_estado->mudou();
}

bool AcompanhamentoImpressao::interrompida() const {
    return m_estado->parada != Estado::Parada::Nenhuma;
}

// The start is counted before the job exists, so an outcome that comes at once never finds more
// ends than starts. Each call of the callback counts one end, so it must run once per label.
labels::AoTerminarEtiqueta AcompanhamentoImpressao::etiqueta(int linha, double idPreEtiqueta) {
    ++m_estado->linhas[linha].iniciadas;
    ++m_estado->iniciadas;
    return [estado = m_estado, linha, idPreEtiqueta](const labels::DesfechoEtiqueta& d) {
        estado->termina(linha, idPreEtiqueta, d);
    };
}

// The map keeps its keys sorted, which gives the ascending order. A row stays listed after
// naoIniciada takes its only start back.
std::vector<int> AcompanhamentoImpressao::linhas() const {
    std::vector<int> linhas;
    for (const auto& [linha, contagem] : m_estado->linhas)
        linhas.push_back(linha);
    return linhas;
}

// Undoes the counting in etiqueta. The callback of that label must not run as well, or it would
// count an end without a start.
void AcompanhamentoImpressao::naoIniciada(int linha) {
    --m_estado->linhas[linha].iniciadas;
    --m_estado->iniciadas;
}

int AcompanhamentoImpressao::iniciadas() const {
    return m_estado->iniciadas;
}

int AcompanhamentoImpressao::impressas() const {
    return m_estado->impressas;
}

int AcompanhamentoImpressao::falhas() const {
    return m_estado->terminadas - m_estado->impressas;
}

// The larger of plan and starts is the base, so a run that outgrows its plan does not go negative:
// 10 planned, 12 started and 9 ended leave 3.
int AcompanhamentoImpressao::restantes() const {
    return std::max(m_estado->planejadas, m_estado->iniciadas) - m_estado->terminadas;
}

int AcompanhamentoImpressao::impressasDaLinha(int linha) const {
    const auto l = m_estado->linhas.find(linha);
    return l == m_estado->linhas.end() ? 0 : l->second.impressas;
}

// A row that never asked for a callback is not terminated; find keeps the question from adding it
// to the map.
bool AcompanhamentoImpressao::linhaTerminada(int linha) const {
    const auto l = m_estado->linhas.find(linha);
    return l != m_estado->linhas.end() && l->second.terminadas >= l->second.iniciadas;
}

// linhaTerminada is false for an unknown row, so l is not dereferenced at the map's end.
bool AcompanhamentoImpressao::linhaImpressa(int linha) const {
    const auto l = m_estado->linhas.find(linha);
    return linhaTerminada(linha) && l->second.impressas == l->second.iniciadas;
}

bool AcompanhamentoImpressao::aguarda(int esperaMs) {
    // The operator's input waits too, but for the progress window's.
    Estado& e = *m_estado;
    // Only labels already started count here, and a stop does not cut this wait short.
    return e.aguarda([&e] { return e.terminadas >= e.iniciadas; }, esperaMs);
}

// Comparing starts with the plan catches a run that ended early: 8 started and printed out of 10
// planned is not complete.
bool AcompanhamentoImpressao::todasImpressas() const {
    const Estado& e = *m_estado;
    return e.impressas == e.iniciadas && e.iniciadas >= e.planejadas && e.parada == Estado::Parada::Nenhuma &&
           e.erroRemocao.isEmpty();
}

// The count always comes first; the stop, the pending labels, the first cause and the row left
// behind each add a line when they apply. The wait is shown in whole seconds, 45000 ms as 45.
QString AcompanhamentoImpressao::resumo() const {
    const Estado& e = *m_estado;
    QString texto = Textos::etiquetasImpressas(e.impressas, std::max(e.planejadas, e.iniciadas));
    if (e.parada == Estado::Parada::Operador)
        texto += QLatin1Char('\r') + Textos::impressaoInterrompida();
    else if (e.parada == Estado::Parada::Impressora)
        texto += QLatin1Char('\r') + Textos::impressoraParada(e.esperaVagaMs / 1000);
    if (e.terminadas < e.iniciadas)
        texto += QLatin1Char('\r') + Textos::etiquetasPendentes(e.iniciadas - e.terminadas);
    if (!e.primeiraCausa.isEmpty())
        texto += QLatin1Char('\r') + e.primeiraCausa;
    if (!e.erroRemocao.isEmpty())
        texto += QLatin1Char('\r') + Textos::preEtiquetaNaoRemovida(e.erroRemocao);
    return texto;
}

} // namespace prelabel
