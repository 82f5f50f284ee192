#include "prelabel/PreEtiquetaProdutoModel.h"

#include "data/Database.h"
#include "data/Transaction.h"
#include "prelabel/LabelJobStarter.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelStatements.h"
#include "session/SharedRoutines.h"

#include <algorithm>

// The print run of the by-product window.
namespace prelabel {

namespace {
const QString kSel = QStringLiteral("SEL");
const QString kGerar = QStringLiteral("GERAR");
} // namespace

// Read from the rows as they stand, without moving: moving would load box
// sizes. In pieces mode the counts are those the run will read, per product,
// from the box sizes of the date.
PlanoImpressao PreEtiquetaProdutoModel::planoImpressao() const {
    PlanoImpressao plano;
    if (!temProduto())
        return plano;
    const std::map<double, int> pecas = modoPecas() ? etiquetasPecasDoDia() : std::map<double, int>{};
    const auto campo = [this](const char* nome) { return MainTable.fieldIndex(QLatin1String(nome)); };
    for (int row = 0; row < MainTable.recordCount(); ++row) {
        if (MainTable.valueAt(row, campo("SEL")).toInt() != 1)
            continue;
        ItemPlano item;
        if (modoPecas()) {
            const auto p = pecas.find(MainTable.valueAt(row, campo("SEQUENCIAL_PRODUTO")).toDouble());
            item.etiquetas = p == pecas.end() ? 0 : p->second;
        } else {
            item.etiquetas = std::max(0, MainTable.valueAt(row, campo("GERAR")).toInt());
        }
        if (item.etiquetas == 0)
            continue;
        item.descricao = MainTable.valueAt(row, campo("CODIGO_PRODUTO")).toString() + QLatin1Char(' ') +
                         MainTable.valueAt(row, campo("DESC_PRODUTO")).toString();
        const data::Variant sugerido = MainTable.valueAt(row, campo("SUGERIDO"));
        if (!sugerido.isNull())
            item.sugerido = sugerido.toInt();
        plano.itens.push_back(item);
    }
    return plano;
}

std::map<double, int> PreEtiquetaProdutoModel::etiquetasPecasDoDia() const {
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(sql::etiquetasPecasDoDia());
    q.setParam(QStringLiteral("data_programacao"), data::Variant::fromDateTime(m_dataProgramacao),
               data::ParamType::Date);
    q.open();
    std::map<double, int> etiquetas;
    for (q.first(); !q.eof(); q.next())
        etiquetas[q.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble()] =
            q.value(QStringLiteral("ETIQUETAS")).toInt();
    return etiquetas;
}

PreEtiquetaProdutoModel::ResultadoImpressao PreEtiquetaProdutoModel::imprimeEtiquetas() {
    m_acompanhamento = std::make_unique<AcompanhamentoImpressao>();
    m_acompanhamento->aoMudar(aoProgredir);
    if (!MainTable.isOpen())
        return {};
    m_acompanhamento->planeja(planoImpressao().total());
    // Moving to each row loads its box sizes (after-scroll) in pieces mode.
    for (MainTable.first(); !MainTable.eof() && !m_acompanhamento->interrompida(); MainTable.next()) {
        if (MainTable.value(kSel).toInt() != 1)
            continue;
        if (auto aviso = enviarImpressao())
            return {false, *aviso};
    }
    return {};
}

void PreEtiquetaProdutoModel::pararImpressao() {
    m_acompanhamento->parar();
}

// Everything that may fail before a label is read once, before the first
// pre-label is written: the layout, the company and the port cannot change
// during the run, and a failure between writing a row and starting its job
// would leave a pre-label that no label carries.
std::optional<QString> PreEtiquetaProdutoModel::enviarImpressao() {
    const LinhaPreEtiqueta linha = m_selecao.linha();
    if (auto aviso = layout.abre(linha.idLayoutProduto))
        return aviso;
    labels::TEtiqueta etq = layout.registro(m_selecao.porta(), session::CurrentCompany());

    if (linha.modoPecas) {
        if (!Q_QtdePecas.isOpen())
            return std::nullopt;
        for (Q_QtdePecas.first(); !Q_QtdePecas.eof(); Q_QtdePecas.next()) {
            const data::Variant pecas = Q_QtdePecas.value(QStringLiteral("QUANTIDADE_PECAS"));
            const int etiquetas = Q_QtdePecas.value(QStringLiteral("QUANTIDADE_ETIQUETAS")).toInt();
            etq.qtdPC = pecas.toInt();
            for (int i = 0; i < etiquetas && criaEtiqueta(etq, pecas); ++i)
                marcaImpressas();
        }
        return std::nullopt;
    }
    const int gerar = MainTable.value(kGerar).toInt();
    for (int i = 1; i <= gerar && criaEtiqueta(etq, data::Variant()); ++i)
        marcaImpressas();
    return std::nullopt;
}

// The row and the start of its job are one step: the row is committed only
// once the engine has taken the job, and a start that fails rolls the row
// back. The job reads the row on the same connection, so it waits for the
// commit. Should the commit itself fail (a lost connection), the job finds no
// row and prints nothing, and the run ends with the error. The ids are drawn
// before the transaction: a sequence value is never given back anyway.
// The row takes the connection once, from the id to the commit: the running
// jobs share it, and each turn it changes hands costs a thread's wake-up.
double PreEtiquetaProdutoModel::gerarEtiqueta(const data::Variant& pecas,
                                              const std::function<void(double id)>& aposGravar) {
    data::Database& db = data::Database::get(QStringLiteral("Data_Base"));
    const auto turno = db.lock();
    const double id = session::NextSequenceValue(QStringLiteral("torel_pcp.sq_pre_etiqueta"));
    data::Variant idAlfa;
    if (m_selecao.linha().idAlfanumerico) {
        data::Query alfa(QStringLiteral("Data_Base"));
        alfa.setSql(sql::idAlfanumerico());
        alfa.setParam(QStringLiteral("p_sequencia"), id, data::ParamType::Float);
        alfa.open();
        idAlfa = alfa.value(QStringLiteral("SEQUENCIA")).toString();
    }
    data::Transaction tx(db);
    inserePreEtiqueta(id, pecas, idAlfa);
    if (aposGravar)
        aposGravar(id);
    tx.commit();
    return id;
}

void PreEtiquetaProdutoModel::inserePreEtiqueta(double id, const data::Variant& pecas,
                                                const data::Variant& idAlfa) {
    data::Query insere(QStringLiteral("Data_Base"));
    insere.setSql(sql::inserePreEtiqueta());
    insere.setParam(QStringLiteral("id_pre_etiqueta"), id, data::ParamType::Float);
    insere.setParam(QStringLiteral("sequencial_produto"),
                    MainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")), data::ParamType::Float);
    insere.setParam(QStringLiteral("id_familia_rendimento"), MainTable.value(QStringLiteral("ID_FAMILIA")),
                    data::ParamType::Float);
    insere.setParam(QStringLiteral("id_linha_producao"), m_idLinhaProducao, data::ParamType::Float);
    insere.setParam(QStringLiteral("pecas"), pecas, data::ParamType::Float);
    insere.setParam(QStringLiteral("id_alfa"), idAlfa, data::ParamType::String);
    insere.execSql();
}

// The next label waits for its turn: its row is written only once fewer than
// runAhead labels wait to print.
bool PreEtiquetaProdutoModel::criaEtiqueta(labels::TEtiqueta& etq, const data::Variant& pecas) {
    if (!m_acompanhamento->aguardaVaga())
        return false;
    const int linha = MainTable.recNo();
    gerarEtiqueta(pecas, [&](double id) {
        etq.numeroCaixa = numeroCaixa(id);
        preparaLog(etq, m_idLinhaProducao, MainTable.value(QStringLiteral("SEQUENCIAL_PRODUTO")), id);
        auto aoTerminar = m_acompanhamento->etiqueta(linha, id);
        try {
            m_iniciador.iniciar(etq, std::move(aoTerminar));
        } catch (...) {
            m_acompanhamento->naoIniciada(linha); // its row is rolled back
            throw;
        }
    });
    return true;
}

// The count shown is what the jobs have reported printed so far.
void PreEtiquetaProdutoModel::marcaImpressas() {
    MainTable.setValue(QStringLiteral("IMPRESSAS"), m_acompanhamento->impressasDaLinha(MainTable.recNo()));
    MainTable.post();
    if (aoProgredir)
        aoProgredir();
}

bool PreEtiquetaProdutoModel::concluiImpressao(int esperaMs) {
    const bool terminadas = m_acompanhamento->aguarda(esperaMs);
    if (!MainTable.isOpen())
        return terminadas;
    const int atual = MainTable.recNo();
    for (const int linha : m_acompanhamento->linhas()) {
        MainTable.moveTo(linha);
        MainTable.setValue(QStringLiteral("IMPRESSAS"), m_acompanhamento->impressasDaLinha(linha));
        MainTable.post();
    }
    if (atual >= 0)
        MainTable.moveTo(atual);
    return terminadas;
}

} // namespace prelabel
