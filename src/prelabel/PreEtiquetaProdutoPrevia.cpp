#include "prelabel/PreEtiquetaProdutoModel.h"

#include "data/Database.h"
#include "data/Transaction.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelStatements.h"
#include "prelabel/PreLabelTexts.h"
#include "session/SharedRoutines.h"

// The preview of the by-product window.
namespace prelabel {

namespace {

// The stand-in pre-label is row 0: a sequence starts at 1, so no real
// pre-label has it. Its box number is written as a real one's is, so that the
// dialog names the number the label shows; the alphanumeric id is the server
// function's width (7) of zeros.
constexpr double kIdFicticio = 0;
const QString kAlfaFicticio = QStringLiteral("0000000");

// Two previews at once (two stations) both write row 0; the second waits for
// the first's rollback, never longer than this.
const QString kEsperaBloqueioMs = QStringLiteral("5000");

} // namespace

data::Variant PreEtiquetaProdutoModel::pecasAtuais() const {
    if (!modoPecas() || !Q_QtdePecas.isOpen() || Q_QtdePecas.isEmpty())
        return {};
    return Q_QtdePecas.value(QStringLiteral("QUANTIDADE_PECAS"));
}

PreviaEtiqueta PreEtiquetaProdutoModel::visualiza(const Renderizador& renderiza) {
    if (!temProduto())
        return PreviaEtiqueta::comAviso(Textos::nenhumProduto());
    if (!portaSelecionada(m_selecao.porta()))
        return PreviaEtiqueta::comAviso(Textos::portaNaoSelecionada());
    const LinhaPreEtiqueta linha = m_selecao.linha();
    if (auto aviso = layout.abre(linha.idLayoutProduto))
        return PreviaEtiqueta::comAviso(*aviso);

    // The record of enviarImpressao and criaEtiqueta, with the stand-in id.
    labels::TEtiqueta etq = layout.registro(m_selecao.porta(), session::CurrentCompany());
    const data::Variant pecas = pecasAtuais();
    etq.qtdPC = pecas.toInt();
    PreviaEtiqueta previa;
    etq.numeroCaixa = numeroCaixa(kIdFicticio);
    previa.ficticios.push_back({ValorFicticio::Tipo::NumeroPreEtiqueta, etq.numeroCaixa});
    data::Variant idAlfa;
    if (linha.idAlfanumerico) {
        idAlfa = kAlfaFicticio;
        previa.ficticios.push_back({ValorFicticio::Tipo::IdAlfanumerico, kAlfaFicticio});
    }

    // The layout's query reads the pre-label on the module's connection, which
    // the transaction holds until the rollback: no other statement of the
    // module, and no other session, ever sees the row.
    data::Transaction tx(data::Database::get(QStringLiteral("Data_Base")));
    data::Query espera(QStringLiteral("Data_Base"));
    espera.setSql(sql::limiteEsperaBloqueio());
    espera.setParam(QStringLiteral("espera"), kEsperaBloqueioMs, data::ParamType::String);
    espera.open();
    inserePreEtiqueta(kIdFicticio, pecas, idAlfa);
    previa.etiqueta = renderiza(etq);
    tx.rollback();
    return previa;
}

} // namespace prelabel
