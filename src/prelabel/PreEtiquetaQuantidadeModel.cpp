#include "prelabel/PreEtiquetaQuantidadeModel.h"

#include "core/SilentAbort.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "prelabel/LabelJobStarter.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelStatements.h"
#include "prelabel/PreLabelTexts.h"
#include "session/SharedRoutines.h"

namespace prelabel {

namespace {
const QString kNumero = QStringLiteral("NUMERO");
const QString kGerar = QStringLiteral("GERAR");
const QString kSituacao = QStringLiteral("SITUACAO");

// A row is stored only with both numbers present and not 0, judged on their
// text as the grid shows it.
bool preenchido(const data::Variant& valor) {
    const QString texto = valor.toString();
    return !texto.isEmpty() && texto != QLatin1String("0");
}
} // namespace

PreEtiquetaQuantidadeModel::PreEtiquetaQuantidadeModel(data::Query& mainTable,
                                                       const SelecaoPreEtiqueta& selecao,
                                                       LabelJobStarter& iniciador)
    : MainTable(mainTable), m_selecao(selecao), m_iniciador(iniciador) {
    MainTable.setSql(sql::listaQuantidade());
    instalaEventos();
}

void PreEtiquetaQuantidadeModel::instalaEventos() {
    m_eventos.add(MainTable.onNewRecord, [](data::Query& q) {
        q.setValue(kSituacao, Textos::naoEnviado());
        q.setValue(kNumero, 0);
        q.setValue(QStringLiteral("CHAVE"), 0);
        q.setValue(kGerar, 0);
    });
    m_eventos.add(MainTable.beforePost, [](data::Query& q) {
        if (!preenchido(q.value(kNumero)) || !preenchido(q.value(kGerar)))
            throw framework::SilentAbort();
    });
}

void PreEtiquetaQuantidadeModel::limparClausula() {
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(sql::limparClausula());
    q.execSql();
}

void PreEtiquetaQuantidadeModel::mostra() {
    limparClausula();
    MainTable.close();
    MainTable.open();
    MainTable.append();
}

void PreEtiquetaQuantidadeModel::fecha() {
    limparClausula();
}

bool PreEtiquetaQuantidadeModel::podeImprimir() const {
    return MainTable.state() == data::Query::State::Browse;
}

PlanoImpressao PreEtiquetaQuantidadeModel::planoImpressao() const {
    PlanoImpressao plano;
    if (!MainTable.isOpen())
        return plano;
    const int numero = MainTable.fieldIndex(kNumero);
    const int gerar = MainTable.fieldIndex(kGerar);
    for (int row = 0; row < MainTable.recordCount(); ++row)
        plano.itens.push_back({Textos::linhaQuantidade(MainTable.valueAt(row, numero).toString(),
                                                       MainTable.valueAt(row, gerar).toString()),
                               1, std::nullopt});
    return plano;
}

void PreEtiquetaQuantidadeModel::imprimeEtiquetas(const std::function<void(const QString&)>& avisar) {
    m_acompanhamento = std::make_unique<AcompanhamentoImpressao>();
    m_acompanhamento->aoMudar(aoProgredir);
    if (!MainTable.isOpen())
        return;
    m_acompanhamento->planeja(MainTable.recordCount());
    // Rows the run does not reach keep "Não enviado".
    for (MainTable.first(); !MainTable.eof(); MainTable.next()) {
        if (!m_acompanhamento->aguardaVaga())
            break;
        bool enviado = false;
        try {
            const int numero = MainTable.value(kNumero).toInt(); // a number past 32 bits fails the row
            enviado = enviarImpressao(numero, m_selecao.linha().idLayoutQuantidade, avisar);
        } catch (const std::exception&) {
        }
        MainTable.setValue(kSituacao, enviado ? Textos::enviado() : Textos::falhaNoEnvio());
        MainTable.post();
        if (aoProgredir)
            aoProgredir();
    }
}

void PreEtiquetaQuantidadeModel::pararImpressao() {
    m_acompanhamento->parar();
}

bool PreEtiquetaQuantidadeModel::enviarImpressao(int QtdePecas, const data::Variant& idLayout,
                                                 const std::function<void(const QString&)>& avisar) {
    try {
        const int gerar = MainTable.value(kGerar).toInt();
        if (auto aviso = layout.abre(idLayout)) {
            if (avisar)
                avisar(*aviso);
            return false;
        }
        const int linha = MainTable.recNo();
        // The label's log entry stands only once its job has started.
        data::Transaction tx(data::Database::get(QStringLiteral("Data_Base")));
        labels::TEtiqueta etq = registro(QtdePecas, gerar);
        preparaLog(etq, m_selecao.linha().idLinhaProducao, data::Variant(), data::Variant());
        auto aoTerminar = m_acompanhamento->etiqueta(linha);
        try {
            m_iniciador.iniciar(etq, std::move(aoTerminar));
        } catch (...) {
            m_acompanhamento->naoIniciada(linha);
            throw;
        }
        tx.commit();
        return true;
    } catch (...) {
        return false;
    }
}

bool PreEtiquetaQuantidadeModel::concluiImpressao(int esperaMs) {
    const bool terminadas = m_acompanhamento->aguarda(esperaMs);
    if (!MainTable.isOpen())
        return terminadas;
    const int atual = MainTable.recNo();
    for (const int linha : m_acompanhamento->linhas()) {
        if (!m_acompanhamento->linhaTerminada(linha))
            continue; // still "Enviado"
        MainTable.moveTo(linha);
        MainTable.setValue(kSituacao, m_acompanhamento->linhaImpressa(linha) ? Textos::impresso()
                                                                             : Textos::falhaNoEnvio());
        MainTable.post();
    }
    if (atual >= 0)
        MainTable.moveTo(atual);
    return terminadas;
}

labels::TEtiqueta PreEtiquetaQuantidadeModel::registro(int QtdePecas, int gerar) const {
    labels::TEtiqueta etq = layout.registro(m_selecao.porta(), session::CurrentCompany());
    etq.qtdPC = gerar;
    etq.numeroCaixa = QString::number(QtdePecas);
    return etq;
}

PreviaEtiqueta PreEtiquetaQuantidadeModel::visualiza(const Renderizador& renderiza) {
    // A row being typed is not counted among the list's rows yet.
    const bool temLinha =
        MainTable.isOpen() && (MainTable.state() != data::Query::State::Browse || !MainTable.isEmpty());
    if (!temLinha || !preenchido(MainTable.value(kNumero)) || !preenchido(MainTable.value(kGerar)))
        return PreviaEtiqueta::comAviso(Textos::linhaIncompleta());
    if (!portaSelecionada(m_selecao.porta()))
        return PreviaEtiqueta::comAviso(Textos::portaNaoSelecionada());
    const int numero = MainTable.value(kNumero).toInt();
    const int gerar = MainTable.value(kGerar).toInt();
    if (auto aviso = layout.abre(m_selecao.linha().idLayoutQuantidade))
        return PreviaEtiqueta::comAviso(*aviso);
    PreviaEtiqueta previa;
    previa.etiqueta = renderiza(registro(numero, gerar));
    return previa;
}

} // namespace prelabel
