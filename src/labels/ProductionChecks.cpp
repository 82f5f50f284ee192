/*
 * Decides whether a label may be produced, holding its data against its own limits and against the
 * state of its order in the database. run reads the server's clock, then calls the checks in a
 * fixed order, choosing them by the label's process origin, operation and switches. The checks
 * share the outcome flag: recusa clears it and run consults it between steps, so the order decides
 * which message the operator sees. Many look-ups go through consultaOuIgnora, which swallows an
 * exception, so the starting value of each result settles what a failure means. Running the checks
 * can also write: quantidadePlanejada may conclude the plan item.
 */
#include "labels/ProductionChecks.h"

#include "data/DateTime.h"
#include "data/NumericPicture.h"
#include "data/Query.h"
#include "data/Types.h"
#include "labels/LockTimeout.h"
#include "labels/Mensagens.h"
#include "labels/ProductionCheckStatements.h"
#include "labels/TracedReceptionBalance.h"
#include "session/SharedRoutines.h"

#include <cmath>
#include <exception>
#include <optional>
#include <utility>

namespace labels {

namespace {

using data::ParamType;
using data::Variant;

QString inteiro(int64_t valor) {
    return QString::number(valor);
}

QString geral(double valor) {
    return data::formatGeneral(valor);
}

// A null gives an empty text, so a message can tell "no value" from a real 0.
QString geral(const Variant& valor) {
    return valor.isNull() ? QString() : geral(valor.toDouble());
}

// The fraction of a day count is its time of day; truncating drops it, so 45000.75 is shown as day
// 45000.
QString dia(double diasDesde1899) {
    return data::formatShortDate(std::trunc(diasDesde1899));
}

// A check whose errors pass the label still leaves a trace for the plant's
// IT staff.
void ignora(const char* verificacao, const std::exception& erro) {
    qWarning("production check '%s' skipped after an error: %s", verificacao, erro.what());
}

// Runs a check's look-up. An error there skips the check, as if the look-up
// had found nothing; the caller decides what nothing means.
template <typename Consulta> bool consultaOuIgnora(const char* verificacao, Consulta&& consulta) {
    // The result is true when the look-up ran to its end, even if it found no row. Callers that
    // must tell an error from an empty answer test it; the others rely on what their variables
    // held before the call.
    try {
        consulta();
        return true;
    } catch (const std::exception& erro) {
        ignora(verificacao, erro);
        return false;
    }
}

// Whether a row with the key exists; a failing look-up counts as none.
bool existe(const QString& tabela, const QString& coluna, const Variant& chave) {
    bool achou = false;
    consultaOuIgnora(
        "look-up", [&] { achou = !session::LookupValue(tabela, coluna, coluna, QString(), chave).isNull(); });
    // The key column is also the column fetched, so a null answer means no row matched and cannot
    // come from an empty field of a row that exists.
    return achou;
}

} // namespace

// The label and the flag are held by reference, so both must outlive this object. The flag is not
// set here: the caller must have it true before run, or the checks guarded by valida() are
// skipped. The message callback must be callable, since recusa invokes it untested.
ProductionChecks::ProductionChecks(const TEtiqueta& etiqueta, const QString& db, bool& validouEtq,
                                   Mensagem mensagem)
    : m_etq(etiqueta), m_db(db), m_validouEtq(validouEtq), m_mensagem(std::move(mensagem)) {}

void ProductionChecks::recusa(const QString& texto, int32_t tamanhoFonte) {
    // Cleared before the message is shown, so the label is already refused while the operator
    // reads it, and stays so if the callback throws. Nothing in this class sets the flag back to
    // true.
    m_validouEtq = false;
    m_mensagem(texto, tamanhoFonte);
}

void ProductionChecks::run() {
    const TEtiqueta& e = m_etq;
    // Read once, so that the expiry and future stock checks judge the label by the same moment.
    m_agora = session::ServerDateTime();
    const QString& origem = e.origemProcessoLinha;
    const QString& operacao = e.operacaoProcessoTela;

    if (e.validaPcPrdRastreabilidade)
        rastreabilidade();
    // Origin "T" gets the factory code check in place of the general ones. The other origins get
    // the general ones, unless the operation is "RE" or "RP".
    if (origem == QLatin1String("T") && valida())
        codigoFabrica();
    if (origem != QLatin1String("T") && operacao != QLatin1String("RE") && operacao != QLatin1String("RP") &&
        valida())
        gerais();
    if (e.validarDataValidade && valida())
        estoqueFuturo();
    if (valida() && e.dataValidade < m_agora)
        recusa(Mensagens::validadeInvalida(dia(e.dataValidade)), 20);
    // Shared condition of the two yield checks. "RE" skips only the plan's situation; the yield
    // parameter depends on producao being 1 instead.
    const bool rendimento = e.utilizaRendimento && origem == QLatin1String("D");
    if (rendimento && operacao != QLatin1String("RE") && valida())
        planoIniciado();
    if (rendimento && e.producao == 1 && valida())
        parametroRendimento();
    if (!e.idRastreioOrigem.isNull() && valida())
        recepcaoRastreada();
    // A return label needs a started plan whatever its origin. With yield in use and origin "D"
    // the same query may run a second time.
    if (e.etiquetaRetornoMateriaPrima && valida())
        planoIniciado();
    // The only check that also runs after a refusal.
    if (e.etiquetaRetornoMateriaPrima)
        saldoRetorno();
}

void ProductionChecks::rastreabilidade() {
    const TEtiqueta& e = m_etq;
    // Starts at 0, so without a row any label with a positive piece count is refused.
    double restante = 0;
    QString textoRestante; // as the query gives it; empty without a row
    try {
        data::Query q(m_db);
        q.setSql(checksql::rastreabilidade());
        q.setParam(QStringLiteral("CODIGO_PRODUTO"), e.codigoProduto, ParamType::String);
        q.setParam(QStringLiteral("ID_ITEM_TABELA_PCP"), e.idItemTabelaPcp, ParamType::Float);
        q.open();
        if (!q.isEmpty()) {
            const Variant valor = q.value(QStringLiteral("QUANTIDADE_PC_RESTANTE"));
            restante = valor.toDouble();
            textoRestante = geral(valor);
        }
    } catch (const std::exception& erro) {
        // Refused without a message to the operator.
        qWarning("production check 'traceability' refused the label after an error: %s", erro.what());
        m_validouEtq = false;
        return;
    }
    const auto mensagem = [&](int32_t pecas) {
        return Mensagens::rastreabilidadeExcedida(inteiro(pecas), textoRestante);
    };
    // A return label must pass two comparisons, first its label count and then its pieces. With 3
    // remaining, 5 labels are refused and the message names 5; 2 labels with 4 pieces pass here
    // and fail below, naming 4. The return keeps a label that fails both from showing two
    // messages.
    if (e.etiquetaRetornoMateriaPrima && restante < e.qtdEtiquetas)
        return recusa(mensagem(e.qtdEtiquetas), 18);
    if (restante < e.qtdPC)
        recusa(mensagem(e.qtdPC), 18);
}

void ProductionChecks::codigoFabrica() {
    const TEtiqueta& e = m_etq;
    if (e.imprimeCodigoFabricaCodBar && e.codigoFabricaCodBar.isEmpty())
        recusa(Mensagens::codigoFabricaNaoParametrizado(geral(static_cast<double>(e.idLinhaProducao))), 20);
}

void ProductionChecks::gerais() {
    const TEtiqueta& e = m_etq;
    // Both look-ups run before either is judged, and the order is judged first: with both missing,
    // the operator is told only of the order.
    const bool temOrdem =
        existe(QStringLiteral("TOREL_PCP.TABELA_PCP"), QStringLiteral("ID_TABELA_PCP"), e.idTabelaPcp);
    const bool temLote =
        existe(QStringLiteral("TOREL_PCP.PARAMETRO_LOTE"), QStringLiteral("Numero_Lote"), e.numeroLote);
    if (!temOrdem)
        return recusa(Mensagens::ordemNaoInformada(), 24);
    if (!temLote)
        return recusa(Mensagens::informeLote(), 35);
    if (e.codigoProduto.trimmed().isEmpty())
        return recusa(Mensagens::informeProduto(), 35);
    if (e.qtdPC == 0)
        return recusa(Mensagens::informeQuantidade(), 35);
    if (e.validaTara && e.tara < 0)
        return recusa(Mensagens::taraNegativa(), 30);
    if (e.validaPeso && e.pesoLiquido == 0)
        return recusa(Mensagens::pesoZerado(), 30);
    // The limits themselves are accepted: with a minimum of 10 and a maximum of 20, 10 and 20 pass
    // while 9 and 21 are refused.
    if (e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
        return recusa(Mensagens::abaixoDoMinimo(inteiro(e.qtdPcMinima)), 20);
    if (e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
        return recusa(Mensagens::acimaDoMaximo(inteiro(e.qtdPcMaxima)), 20);
    // From here on the checks are methods that report only through the flag, so it must be tested
    // before each next one; otherwise a refused label could still conclude the plan item or show a
    // second message.
    itemDaOrdem();
    if (valida() && e.OrdemProducaoGenerica)
        quantidadePlanejada();
    if (valida() && e.validaIdiomaProduto)
        idioma();
    // Limits are inclusive here too: between 10 and 12 kg, exactly 12 passes and 12.001 is
    // refused.
    if (valida() && e.validaPesoMinimoMaximo &&
        (e.pesoLiquido > e.pesoMaximo || e.pesoLiquido < e.pesoMinimo)) {
        const QString kg = QStringLiteral("0.000 Kg");
        recusa(Mensagens::pesoForaDosLimites(data::formatPicture(static_cast<double>(e.pesoMinimo), kg),
                                             data::formatPicture(static_cast<double>(e.pesoMaximo), kg)),
               23);
    }
}

void ProductionChecks::itemDaOrdem() {
    const TEtiqueta& e = m_etq;
    // These defaults match none of the refusals below, so an item without a row passes.
    QString situacao;
    double produzida = 0;
    try {
        data::Query q(m_db);
        q.setSql(checksql::itemDaOrdem());
        q.setParam(QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp, ParamType::Float);
        q.setParam(QStringLiteral("codigo_produto"), e.codigoProduto, ParamType::String);
        q.open();
        if (!q.isEmpty()) {
            situacao = q.text(QStringLiteral("situacao"));
            produzida = q.value(QStringLiteral("quantidade_produzida")).toDouble();
        }
    } catch (const std::exception& erro) {
        return recusa(QString::fromUtf8(erro.what()), 12);
    }
    // One message at most: a paused or concluded item is reported as such, even when it also has a
    // produced quantity.
    if (situacao == QLatin1String("P"))
        recusa(Mensagens::itemEmPausa(), 35);
    else if (situacao == QLatin1String("C"))
        recusa(Mensagens::itemConcluido(), 35);
    else if (produzida > 0)
        recusa(Mensagens::producaoManual(e.codigoProduto, geral(e.idTabelaPcp)), 18);
}

// The label that takes the item past its planned quantity (with its
// tolerance) concludes the item. It is the last one the item accepts, unless
// it returns raw material.
void ProductionChecks::quantidadePlanejada() {
    const TEtiqueta& e = m_etq;
    // Kept outside the lambda because a return in there ends only the look-up, and because the
    // refusal message must not be shown inside the block that swallows exceptions.
    bool recusar = false;
    consultaOuIgnora("planned quantity", [&] {
        data::Query q(m_db);
        q.setSql(checksql::quantidadePlanejada());
        q.setParam(QStringLiteral("id_tabela_pcp"), e.idTabelaPcp, ParamType::Float);
        q.setParam(QStringLiteral("codigo_produto"), e.codigoProduto, ParamType::String);
        q.setParam(QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp, ParamType::Float);
        q.open();
        // Only an item in situation "A" can be concluded here. Before the item's first box there
        // is no row, so that box never concludes it.
        if (q.isEmpty() || q.text(QStringLiteral("situacao")) != QLatin1String("A"))
            return;
        const bool retorno = e.etiquetaRetornoMateriaPrima;
        // The total includes the label in hand. Unit "U" counts: a normal label adds 1, whatever
        // its pieces, and a return label adds its label count. Other units add weight, the net
        // weight or the return weight. With 980 kg produced, a 25 kg box makes 1005.
        const double total =
            e.unidadeMedidaProduto != QLatin1String("U")
                ? q.value(QStringLiteral("peso")).toDouble() +
                      (retorno ? e.pesoRetornoMateriaPrima : static_cast<double>(e.pesoLiquido))
                : q.value(QStringLiteral("quantidade")).toDouble() + (retorno ? e.qtdEtiquetas : 1);
        // Reaching the limit exactly leaves the item open. With 100 to produce, the 100th box
        // changes nothing; the 101st is accepted and concludes the item.
        if (total <= q.value(QStringLiteral("quantidade_produzir")).toDouble())
            return;
        data::Query conclui(m_db);
        conclui.setSql(checksql::concluiItem());
        conclui.setParam(QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp, ParamType::Float);
        conclui.setParam(QStringLiteral("sequencial_produto"), e.sequencialProduto, ParamType::Float);
        limitaEspera(conclui);
        conclui.execSql();
        // Set only after the update has succeeded: if it throws, the flag stays false and a return
        // label passes.
        recusar = retorno;
    });
    if (recusar)
        recusa(Mensagens::retornoExcedeItem(), 35);
}

void ProductionChecks::idioma() {
    const TEtiqueta& e = m_etq;
    // Stays false when the look-up fails, so here an error refuses the label, unlike in the future
    // stock check. A row whose description is null counts as not registered too.
    bool cadastrado = false;
    consultaOuIgnora("label language", [&] {
        // The language goes into the condition as a quoted literal: a value
        // that is no number fails the look-up instead of changing it.
        const QString condicao = QStringLiteral("ID_IDIOMA = ") + data::quoteLiteral(geral(e.idIdioma));
        cadastrado =
            !session::LookupValue(QStringLiteral("TOREL_VEN.PRODUTO_PCP"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("SEQUENCIAL_PRODUTO"), condicao, e.sequencialProduto)
                 .isNull();
    });
    if (!cadastrado)
        recusa(Mensagens::idiomaNaoCadastrado(), 20);
}

void ProductionChecks::estoqueFuturo() {
    const TEtiqueta& e = m_etq;
    // Empty means no row or a failed query, and the label passes. A stored 0 is a real limit:
    // nothing dated after today.
    std::optional<double> dias;
    consultaOuIgnora("future stock", [&] {
        data::Query q(m_db);
        q.setSql(checksql::diasEstoqueFuturo());
        q.setParam(QStringLiteral("codigo_produto"), e.codigoProduto, ParamType::String);
        q.open();
        if (!q.isEmpty())
            dias = q.value(QStringLiteral("dias_futuros_estoque")).toDouble();
    });
    if (!dias)
        return;
    // Whole days are compared, so the time of day plays no part. At 45000.6 with 2 days allowed
    // the limit is 45002: production at 45002.9 passes and at 45003.0 is refused.
    const double limite = std::trunc(m_agora) + *dias;
    if (limite < std::trunc(e.dataProducao))
        recusa(Mensagens::producaoAlemDoEstoqueFuturo(dia(e.dataProducao), dia(limite)), 20);
}

void ProductionChecks::planoIniciado() {
    QString situacao;
    const auto consulta = [&] {
        data::Query q(m_db);
        q.setSql(checksql::situacaoDoPlano());
        q.setParam(QStringLiteral("id_tabela_pcp"), m_etq.idTabelaPcp, ParamType::Float);
        q.open();
        situacao = q.text(QStringLiteral("situacao"));
    };
    // An error must leave here: situacao would still be empty, which differs from "Iniciada" and
    // would refuse the label.
    if (!consultaOuIgnora("plan situation", consulta))
        return;
    if (situacao != QLatin1String("Iniciada"))
        recusa(Mensagens::ordemNaoIniciada(), 25);
}

void ProductionChecks::parametroRendimento() {
    bool temParametro = false;
    const auto consulta = [&] {
        data::Query q(m_db);
        q.setSql(checksql::parametroRendimento());
        q.setParam(QStringLiteral("sequencial_produto"), m_etq.sequencialProduto, ParamType::Float);
        q.open();
        temParametro = !q.isEmpty();
    };
    // As with the plan's situation, a failed query must not be taken for a missing parameter,
    // which refuses.
    if (!consultaOuIgnora("yield parameter", consulta))
        return;
    if (!temParametro)
        recusa(Mensagens::semParametroRendimento(m_etq.codigoProduto.trimmed()), 25);
}

// Its errors are not caught: they end the job.
void ProductionChecks::recepcaoRastreada() {
    const TEtiqueta& e = m_etq;
    // run calls this only with a traced origin that is not null, so the conversion has a value to
    // work on.
    const TRastreioOrigem r = TracedReceptionBalance(e.idRastreioOrigem.toDouble());
    // The balance is compared with weights in kilograms, so origins in another unit are not
    // checked. Letter case does not matter.
    if (r.unidadeMedida.toUpper() != QLatin1String("KG"))
        return;
    // Both branches refuse only a weight above the balance: with 50 kg left, 50 passes and 50.5
    // does not. They differ in the weight taken, the return weight or the box's net weight.
    const bool insuficiente = e.etiquetaRetornoMateriaPrima ? r.saldoProduzir < e.pesoRetornoMateriaPrima
                                                            : e.pesoLiquido > r.saldoProduzir;
    if (!insuficiente)
        return;
    const QString kg = QStringLiteral("#####0.00");
    recusa(Mensagens::saldoInsuficiente(data::formatPicture(r.pesoRecepcionado, kg),
                                        data::formatPicture(r.pesoProduzido, kg), geral(r.idOrdemRecebimento),
                                        dia(r.dataRecebimento), geral(r.idRastreioOrigem)),
           18);
}

void ProductionChecks::saldoRetorno() {
    const TEtiqueta& e = m_etq;
    std::optional<double> saldo;
    consultaOuIgnora("return balance", [&] {
        data::Query q(m_db);
        q.setSql(checksql::saldoRetorno());
        q.setParam(QStringLiteral("ID_TABELA_PCP"), e.idTabelaPcp, ParamType::Float);
        q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), e.sequencialProduto, ParamType::Float);
        q.open();
        // Only the first row is read. The statement sorts the largest balance first, so the return
        // passes if any single order can take it; balances are not added up.
        if (!q.isEmpty())
            saldo = q.value(QStringLiteral("saldo_retorno")).toDouble();
    });
    // No row or a failed query passes the label, and so does a return that uses the balance up
    // exactly.
    if (!saldo || *saldo - e.pesoRetornoMateriaPrima >= 0)
        return;
    // The message gives the shortfall, not the balance: returning 15 against a balance of 12.5
    // reports 2.5.
    recusa(Mensagens::semSaldoRetorno(
               data::formatPicture(e.pesoRetornoMateriaPrima - *saldo, QStringLiteral("#,##0.000"))),
           25);
}

} // namespace labels
