#include "prelabel/AcompanhamentoImpressao.h"

#include "data/Query.h"
#include "prelabel/PreLabelTexts.h"

#include <QEventLoop>
#include <QTimer>

#include <exception>

namespace prelabel {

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
    QString primeiraCausa;
    QString erroRemocao; // the first row that could not be removed
    QEventLoop* espera = nullptr;
    QTimer* silencio = nullptr;

    void termina(int linha, double idPreEtiqueta, const labels::DesfechoEtiqueta& d);
    void removePreEtiqueta(double id);
};

void AcompanhamentoImpressao::Estado::termina(int linha, double idPreEtiqueta,
                                              const labels::DesfechoEtiqueta& d) {
    Linha& l = linhas[linha];
    ++l.terminadas;
    ++terminadas;
    if (d.impressa()) {
        ++l.impressas;
        ++impressas;
    } else {
        if (primeiraCausa.isEmpty())
            primeiraCausa = d.mensagem;
        if (idPreEtiqueta > 0)
            removePreEtiqueta(idPreEtiqueta);
    }
    if (silencio)
        silencio->start();
    if (espera && terminadas >= iniciadas)
        espera->quit();
}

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

labels::AoTerminarEtiqueta AcompanhamentoImpressao::etiqueta(int linha, double idPreEtiqueta) {
    ++m_estado->linhas[linha].iniciadas;
    ++m_estado->iniciadas;
    return [estado = m_estado, linha, idPreEtiqueta](const labels::DesfechoEtiqueta& d) {
        estado->termina(linha, idPreEtiqueta, d);
    };
}

std::vector<int> AcompanhamentoImpressao::linhas() const {
    std::vector<int> linhas;
    for (const auto& [linha, contagem] : m_estado->linhas)
        linhas.push_back(linha);
    return linhas;
}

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

int AcompanhamentoImpressao::impressasDaLinha(int linha) const {
    const auto l = m_estado->linhas.find(linha);
    return l == m_estado->linhas.end() ? 0 : l->second.impressas;
}

bool AcompanhamentoImpressao::linhaTerminada(int linha) const {
    const auto l = m_estado->linhas.find(linha);
    return l != m_estado->linhas.end() && l->second.terminadas >= l->second.iniciadas;
}

bool AcompanhamentoImpressao::linhaImpressa(int linha) const {
    const auto l = m_estado->linhas.find(linha);
    return linhaTerminada(linha) && l->second.impressas == l->second.iniciadas;
}

bool AcompanhamentoImpressao::aguarda(int esperaMs) {
    Estado& e = *m_estado;
    if (e.terminadas >= e.iniciadas)
        return true;
    QEventLoop espera;
    QTimer silencio;
    silencio.setSingleShot(true);
    silencio.setInterval(esperaMs);
    QObject::connect(&silencio, &QTimer::timeout, &espera, &QEventLoop::quit);
    e.espera = &espera;
    e.silencio = &silencio;
    silencio.start();
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    e.espera = nullptr;
    e.silencio = nullptr;
    return e.terminadas >= e.iniciadas;
}

bool AcompanhamentoImpressao::todasImpressas() const {
    return m_estado->impressas == m_estado->iniciadas && m_estado->erroRemocao.isEmpty();
}

QString AcompanhamentoImpressao::resumo() const {
    const Estado& e = *m_estado;
    QString texto = Textos::etiquetasImpressas(e.impressas, e.iniciadas);
    if (e.terminadas < e.iniciadas)
        texto += QLatin1Char('\r') + Textos::etiquetasPendentes(e.iniciadas - e.terminadas);
    if (!e.primeiraCausa.isEmpty())
        texto += QLatin1Char('\r') + e.primeiraCausa;
    if (!e.erroRemocao.isEmpty())
        texto += QLatin1Char('\r') + Textos::preEtiquetaNaoRemovida(e.erroRemocao);
    return texto;
}

} // namespace prelabel
