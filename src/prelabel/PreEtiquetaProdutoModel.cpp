/*
 * Keeps the planned products and, in pieces mode, the box sizes of the current product in step. A
 * scroll in the product list loads that product's box sizes; a post or delete among them is
 * written to the database at once, and their summed labels go back into GERAR of the product row.
 * Both lists are opened for the same programming date, kept as a whole day, so the date has to be
 * set before a refresh. The flag vAtualiza switches the loading on scroll off while rows are
 * merely passed over.
 */
#include "prelabel/PreEtiquetaProdutoModel.h"

#include "data/DateTime.h"
#include "data/DbError.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelStatements.h"
#include "prelabel/PreLabelTexts.h"
#include "session/ModuleError.h"
#include "session/SharedRoutines.h"

#include <QLocale>
#include <QScopedValueRollback>

#include <cmath>

// The product list and the box sizes; the print run is in
// PreEtiquetaProdutoImpressao.cpp.
namespace prelabel {

namespace {
const QString kSequencial = QStringLiteral("SEQUENCIAL_PRODUTO");
const QString kData = QStringLiteral("DATA_PROGRAMACAO");
} // namespace

PreEtiquetaProdutoModel::PreEtiquetaProdutoModel(data::Query& mainTable, const SelecaoPreEtiqueta& selecao,
                                                 LabelJobStarter& iniciador)
    : MainTable(mainTable), Q_QtdePecas(QStringLiteral("Data_Base")), m_selecao(selecao),
      m_iniciador(iniciador) {
    MainTable.setSql(sql::produtos());
    Q_QtdePecas.setSql(sql::qtdePecas());
    Q_QtdePecas.setUpdateSql(data::Query::UpdateKind::Insert, sql::qtdePecasInsert());
    Q_QtdePecas.setUpdateSql(data::Query::UpdateKind::Modify, sql::qtdePecasUpdate());
    Q_QtdePecas.setUpdateSql(data::Query::UpdateKind::Delete, sql::qtdePecasDelete());
    instalaEventos();
}

void PreEtiquetaProdutoModel::instalaEventos() {
    // The handler is attached unconditionally; carregaPecasProduto itself decides whether a scroll
    // loads anything.
    m_eventos.add(MainTable.afterScroll, [this](data::Query&) { carregaPecasProduto(); });
    m_eventos.add(Q_QtdePecas.onNewRecord, [this](data::Query& q) {
        // Product and date are the two values abrePecas selects by, so a new row needs them to
        // show up again when the list is reopened.
        q.setValue(kSequencial, produtoAtual());
        q.setValue(kData, data::Variant::fromDateTime(m_dataProgramacao));
        q.setValue(QStringLiteral("QUANTIDADE_PECAS"), 0.0);
    });
    // Every post, of a new row or a changed one, gives the row a new id.
    m_eventos.add(Q_QtdePecas.beforePost, [](data::Query& q) {
        q.setValue(QStringLiteral("ID_PRODUTO_PECAS"),
                   session::NextSequenceValue(QStringLiteral("TOREL_PCP.SQ_PRODUTO_PECAS")));
    });
    m_eventos.add(Q_QtdePecas.afterPost, [this](data::Query&) { gravaPecas(); });
    m_eventos.add(Q_QtdePecas.afterDelete, [this](data::Query&) { gravaPecas(); });
}

bool PreEtiquetaProdutoModel::modoPecas() const {
    return m_selecao.linha().modoPecas;
}

bool PreEtiquetaProdutoModel::temProduto() const {
    return MainTable.isOpen() && !MainTable.isEmpty();
}

double PreEtiquetaProdutoModel::produtoAtual() const {
    // 0 stands for no product, which carregaPecasProduto refuses along with everything else below
    // 1.
    return temProduto() ? MainTable.value(kSequencial).toDouble() : 0;
}

double PreEtiquetaProdutoModel::mostra() {
    vAtualiza = true;
    // The time of day is dropped: 45000.75 becomes 45000.
    m_dataProgramacao = std::floor(session::ServerDateTime());
    return m_dataProgramacao;
}

void PreEtiquetaProdutoModel::mudaDataProgramacao(double dia) {
    m_dataProgramacao = std::floor(dia);
    if (!modoPecas())
        return;
    // Loading is off while the lists close, so a scroll raised by closing cannot reopen the box
    // sizes; the previous value returns on leaving.
    const QScopedValueRollback semCarga(vAtualiza, false);
    MainTable.close();
    Q_QtdePecas.close();
}

void PreEtiquetaProdutoModel::fecha() {
    MainTable.close();
    Q_QtdePecas.close();
}

std::optional<double> PreEtiquetaProdutoModel::margem(const QString& texto) {
    // Only a text without characters counts as none; blanks alone are trimmed below, fail to
    // convert and raise.
    if (texto.isEmpty())
        return std::nullopt;
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    // The point is this locale's group separator. Rejecting it makes "1.000" an error instead of
    // 1000, while "2,5" still gives 2.5.
    local.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valor = local.toDouble(texto.trimmed(), &ok);
    if (!ok)
        throw session::ModuleError(Textos::margemInvalida(texto));
    return valor;
}

void PreEtiquetaProdutoModel::atualizaProdutos(double margem) {
    MainTable.close();
    MainTable.setParam(QStringLiteral("margem"), margem, data::ParamType::Float);
    MainTable.setParam(QStringLiteral("id_linha_producao"), m_idLinhaProducao, data::ParamType::Float);
    MainTable.setParam(QStringLiteral("data_programacao"), data::Variant::fromDateTime(m_dataProgramacao),
                       data::ParamType::DateTime);
    MainTable.open();
    if (modoPecas()) {
        // The box sizes must be open before the sum: somaEtiquetasPecas leaves GERAR untouched
        // while they are closed.
        abrePecas();
        somaEtiquetasPecas();
    }
}

bool PreEtiquetaProdutoModel::podeImprimir() const {
    return temProduto();
}

void PreEtiquetaProdutoModel::marcaTodos(bool marcar) {
    if (!temProduto())
        return;
    const int atual = MainTable.recNo();
    // Passing over the rows loads no box sizes: the current product's stay.
    const QScopedValueRollback semCarga(vAtualiza, false);
    for (int row = 0; row < MainTable.recordCount(); ++row) {
        MainTable.moveTo(row);
        MainTable.setValue(QStringLiteral("SEL"), marcar ? 1 : 0);
        MainTable.post();
    }
    // Goes back while loading is still off; the box sizes on show already belong to this row.
    MainTable.moveTo(atual);
}

void PreEtiquetaProdutoModel::abrePecas() {
    Q_QtdePecas.close();
    Q_QtdePecas.setParam(QStringLiteral("sequencial_produto"), produtoAtual(), data::ParamType::Float);
    Q_QtdePecas.setParam(QStringLiteral("data_programacao"), data::Variant::fromDateTime(m_dataProgramacao),
                         data::ParamType::Date);
    Q_QtdePecas.open();
}

void PreEtiquetaProdutoModel::executaPecas(const QStringList& statement) {
    // A query of its own runs the statement, so neither list loses its place. The statement must
    // take both parameters set here.
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(statement);
    q.setParam(QStringLiteral("sequencial_produto"), produtoAtual(), data::ParamType::Float);
    q.setParam(QStringLiteral("data_programacao"), data::Variant::fromDateTime(m_dataProgramacao),
               data::ParamType::Date);
    q.execSql();
}

void PreEtiquetaProdutoModel::carregaPecasProduto() {
    if (!vAtualiza || !temProduto() || !modoPecas() || produtoAtual() < 1)
        return;
    abrePecas();
    // Empty means no box sizes for this product and date yet. The copy is written past the open
    // list, so it is opened again to show the new rows; with nothing to copy it stays empty.
    if (Q_QtdePecas.isEmpty()) {
        executaPecas(sql::copiaPecasAnteriores());
        abrePecas();
    }
    executaPecas(sql::zeraEtiquetasOutrasDatas());
}

// An empty list of box sizes makes no labels: "Gerar" shows 0 then rather
// than the sum of rows that are gone.
void PreEtiquetaProdutoModel::somaEtiquetasPecas() {
    if (!modoPecas() || !temProduto() || !Q_QtdePecas.isOpen())
        return;
    const int atual = Q_QtdePecas.recNo();
    double soma = 0;
    // Box sizes with 3, 0 and 4 labels give 7 in GERAR.
    for (int row = 0; row < Q_QtdePecas.recordCount(); ++row) {
        Q_QtdePecas.moveTo(row);
        soma += Q_QtdePecas.value(QStringLiteral("QUANTIDADE_ETIQUETAS")).toDouble();
    }
    MainTable.setValue(QStringLiteral("GERAR"), soma);
    MainTable.post();
    // Without a current row, as in an empty list, there is no position to return to.
    if (atual >= 0)
        Q_QtdePecas.moveTo(atual);
}

void PreEtiquetaProdutoModel::gravaPecas() {
    try {
        // The sum comes after the write, so GERAR changes only once the box sizes have been
        // accepted.
        Q_QtdePecas.applyUpdates();
        Q_QtdePecas.commitUpdates();
        somaEtiquetasPecas();
    } catch (const data::DbError& e) {
        // A box size another station changed meanwhile is not saved: the
        // list comes back reloaded and "Gerar" follows it before the
        // operator is told.
        if (e.isRowChanged()) {
            somaEtiquetasPecas();
            totalPecasMudou();
        }
        // Rethrown for every database error, so the caller learns of it; the notification below is
        // then skipped, and listeners hear of a changed row just once.
        throw;
    }
    totalPecasMudou();
}

void PreEtiquetaProdutoModel::adicionaPecas() {
    // Appending fires onNewRecord, which fills in product, date and 0 pieces; nothing is written
    // until the row is posted.
    Q_QtdePecas.append();
}

void PreEtiquetaProdutoModel::excluiPecas() {
    // The deletion fires afterDelete, so gravaPecas writes it and sums GERAR again straight away.
    Q_QtdePecas.deleteRecord();
}

bool PreEtiquetaProdutoModel::podeAdicionarPecas() const {
    return temProduto();
}

bool PreEtiquetaProdutoModel::podeExcluirPecas() const {
    return temProduto() && Q_QtdePecas.isOpen() && !Q_QtdePecas.isEmpty();
}

} // namespace prelabel
