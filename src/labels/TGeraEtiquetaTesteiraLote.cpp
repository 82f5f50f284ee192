// Recording of the lot entry of each label, its links, its shelf slot, and
// its cancellation.
//
// Each statement commits by itself. What the ERP ran as one PL/SQL block runs
// inside one Transaction here, so a block that fails (or loses its
// connection) half-way leaves nothing of itself behind. A Transaction holds
// the connection's mutex, so no message is shown while one is open.
#include "labels/TGeraEtiquetaTesteira.h"

#include "data/Database.h"
#include "data/NumericPicture.h"
#include "data/Query.h"
#include "data/Transaction.h"
#include "labels/AbortSignal.h"
#include "labels/GuiThread.h"
#include "labels/LockTimeout.h"
#include "labels/LotEntryStatements.h"
#include "labels/Mensagens.h"
#include "session/ModuleSettings.h"
#include "session/SharedRoutines.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace labels {

namespace {

using data::ParamType;
using data::Variant;

QString textoErro(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// The date part of a date-time in days.
Variant dataSemHora(double dias) {
    return Variant::fromDateTime(std::trunc(dias));
}

// Identifiers where 0 means "none".
Variant nuloSeZero(double valor) {
    return valor == 0 ? Variant() : Variant(valor);
}

Variant nuloSeZero(const Variant& valor) {
    return valor.isNull() || valor.toDouble() == 0 ? Variant() : valor;
}

Variant numero(long double valor) {
    return Variant(static_cast<double>(valor));
}

// Puts a field of the record back when it leaves the scope.
class Restaura {
public:
    Restaura(int32_t& campo, int32_t valor) : m_campo(campo), m_original(campo) { campo = valor; }
    ~Restaura() { m_campo = m_original; }
    Restaura(const Restaura&) = delete;
    Restaura& operator=(const Restaura&) = delete;

private:
    int32_t& m_campo;
    int32_t m_original;
};

// The reprocessed predecessor: its stock leaves with an outgoing movement and
// the entry itself is marked. Nothing happens when there is no such entry.
void marcaLoteReprocessado(const QString& db, const Variant& idLoteAnterior) {
    data::Transaction bloco(data::Database::get(db));
    data::Query etiqueta(db);
    etiqueta.setSql(lotsql::loteReprocessado());
    etiqueta.setParam(QStringLiteral("id_lote_entrada"), idLoteAnterior, ParamType::Float);
    etiqueta.open();
    if (!etiqueta.isEmpty()) {
        data::Query marca(db);
        marca.setSql(lotsql::marcaReprocessado());
        marca.setParam(QStringLiteral("id_lote_entrada"), idLoteAnterior, ParamType::Float);
        limitaEspera(marca);
        marca.execSql();

        data::Query inclui(db);
        inclui.setSql(lotsql::incluiContaCorrente());
        const auto copia = [&](const char* coluna, ParamType tipo) {
            const QString nome = QString::fromLatin1(coluna);
            inclui.setParam(nome, etiqueta.value(nome), tipo);
        };
        copia("id_lote_entrada", ParamType::Float);
        copia("sequencial_produto", ParamType::Float);
        copia("codigo_almoxarifado", ParamType::Float);
        copia("numero_caixa", ParamType::String);
        copia("data_producao", ParamType::DateTime);
        copia("peso", ParamType::Float);
        copia("tipo_movimento", ParamType::Float);
        copia("especie_movimento", ParamType::String);
        limitaEspera(inclui);
        inclui.open();
    }
    bloco.commit();
}

// Picks the slot by the shelf rules and fills it with the box, in one
// transaction. The shelves of the kind stay locked until it commits, so a
// second station waits and then sees this slot taken: two stations never
// take one slot, and each gets the slot the rules give it. The wait has a
// bound of its own, set with the first lock for the whole block: rows held
// longer (by a session left open somewhere) end the block with the server's
// lock timeout error, while this job holds the connection's statement lock.
void ocupaPrateleira(const QString& db, lotsql::Prateleira tipo, double sequencialProduto,
                     const QString& numeroCaixa) {
    const auto consulta = [&](const QStringList& sql, data::Query& q) {
        q.setSql(sql);
        if (tipo == lotsql::Prateleira::Produto)
            q.setParam(QStringLiteral("sequencial_produto"), sequencialProduto, ParamType::Float);
        q.open();
    };

    data::Transaction bloco(data::Database::get(db));
    data::Query trava(db);
    trava.setLockTimeoutMs(session::ModuleSettings::shelfLockTimeoutMs());
    consulta(lotsql::travaPrateleiras(tipo), trava);
    data::Query cheia(db);
    consulta(lotsql::prateleiraCheia(tipo), cheia);
    data::Query item(db);
    consulta(cheia.isEmpty() ? lotsql::proximaOrdem(tipo) : lotsql::menorOrdemVazia(tipo), item);
    if (!item.isEmpty()) {
        data::Query ocupa(db);
        ocupa.setSql(lotsql::ocupaItemPrateleira());
        ocupa.setParam(QStringLiteral("numero_caixa"), numeroCaixa, ParamType::String);
        ocupa.setParam(QStringLiteral("id_item_prateleira"), item.value(0), ParamType::Float);
        ocupa.execSql();
    }
    bloco.commit();
}

// The lot entry's row, from the label's record.
void bindLoteEntrada(data::Query& lote, const TEtiqueta& e) {
    const auto p = [&lote](const char* nome, const Variant& valor, ParamType tipo) {
        lote.setParam(QString::fromLatin1(nome), valor, tipo);
    };
    p("id_lote_entrada", e.idLoteEntradaGerado, ParamType::Float);
    p("numero_caixa", e.numeroCaixa, ParamType::String);
    p("data_producao", dataSemHora(e.dataProducao), ParamType::Date);
    p("sequencial_produto", e.sequencialProduto, ParamType::Float);
    p("peso", numero(e.pesoLiquido), ParamType::Float);
    p("tipo_movimento", e.tipoMovimento, ParamType::Float);
    p("especie_movimento", e.especieMovimento, ParamType::String);
    p("id_parametro_lote", e.idParametroLote, ParamType::Float);
    p("data_validade", dataSemHora(e.dataValidade), ParamType::Date);
    p("quantidade", e.qtdPC, ParamType::Integer);
    p("tipo_embalagem", e.tipoEmbalagem, ParamType::Float);
    p("tara_total", numero(e.tara), ParamType::Float);
    p("reimpressao", e.reimpressao, ParamType::Integer);
    p("producao", e.producao, ParamType::Integer);
    p("reprocessamento", e.reprocessamento, ParamType::Integer);
    p("tara_embalagem", numero(e.taraEmbalagem), ParamType::Float);
    p("tara_caixa", numero(e.taraCaixa), ParamType::Float);
    p("id_tabela_pcp", e.idTabelaPcp, ParamType::Float);
    p("id_idioma", e.idIdioma, ParamType::Float);
    p("id_item_tabela_pcp", e.idItemTabelaPcp, ParamType::Float);
    p("data_impressa", dataSemHora(e.dataImpressa), ParamType::Date);
    p("data_abate", e.dataAbate, ParamType::DateTime);
    p("id_lote_anterior", e.idLoteAnteriorRep, ParamType::Float);
    p("data_congelamento", e.dataCongelamento, ParamType::DateTime);
    p("sexo", e.sexo, ParamType::String);
    p("codigo_sif", e.codigoSif, ParamType::String);
    p("id_local_producao", e.idLocalProducao, ParamType::Float);
    p("id_linha_producao", numero(e.idLinhaProducao), ParamType::Float);
    p("id_ordem_venda", e.idOrdemVenda, ParamType::Float);
    p("id_pallet", e.idPallet, ParamType::Float);
    p("nome_terminal", e.nomeTerminal, ParamType::String);
    p("peso_padrao_real", nuloSeZero(e.pesoPadraoReal), ParamType::Float);
    p("ID_PROCESSO", nuloSeZero(e.idProcesso), ParamType::Float);
    p("AGRUPARPROCESSO", e.agruparProcesso, ParamType::String);
    p("UTILIZA_PROCESSO_PRODUCAO", e.utilizaProcessoProducao ? 1.0 : 0.0, ParamType::Float);
    p("QTDE_VARA", e.qtdeVara, ParamType::Float);
    p("ID_RECIPIENTE_INDUSTRIAL", nuloSeZero(e.idRecipienteIndustrial), ParamType::Float);
    p("TARA_TOTAL_VARA", e.taraTotalVara, ParamType::Float);
    p("PESO_RECIPIENTE", e.pesoRecipiente, ParamType::Float);
    p("ID_RECEPCAO_ORIGEM", nuloSeZero(e.idRecepcaoOrigem), ParamType::Float);
    p("ID_RASTREIO_ORIGEM", nuloSeZero(e.idRastreioOrigem), ParamType::Float);
}

// The internal labels packed in this box, linked to its lot entry.
void vinculaEtiquetasInternas(const QString& db, const TEtiqueta& e) {
    DataView* internas = e.Q_EtiquetaInterna;
    if (!internas)
        return;
    // The view is the caller's window's: its rows are read and it is
    // reopened on the GUI thread (a view over a query resets the
    // window's model then), the labels are linked from here.
    bool aberta = false;
    std::vector<Variant> ids;
    runOnGuiThread([&] {
        aberta = internas->isOpen();
        if (aberta)
            for (internas->first(); !internas->eof(); internas->next())
                ids.push_back(internas->value(QStringLiteral("ID")));
    });
    for (const Variant& id : ids) {
        data::Query vincula(db);
        vincula.setSql(lotsql::vinculaEtiquetaInterna());
        vincula.setParam(QStringLiteral("id_lote_entrada"), e.idLoteEntradaGerado, ParamType::Float);
        vincula.setParam(QStringLiteral("ID_ETIQUETA_INTERNA"), id, ParamType::Float);
        limitaEspera(vincula);
        vincula.execSql();
    }
    if (aberta)
        runOnGuiThread([internas] {
            internas->close();
            internas->open();
        });
}

// The production line's record that this box left it, for the line's
// controller.
void registraProducaoAutomatica(const QString& db, const TEtiqueta& e) {
    data::Query sequencia(db);
    sequencia.setSql(lotsql::proximaProducaoAutomatica());
    sequencia.open();
    const Variant idProducaoAutomatica = sequencia.value(QStringLiteral("id_producao_automatica"));

    const QString stringPlc =
        e.PreEtiquetasLeitura + QLatin1Char('%') +
        data::formatPicture(e.PreEtiquetaQtdePecas, QStringLiteral("00")) + QLatin1Char('%') +
        data::formatGeneral(static_cast<double>(e.pesoLiquido * 1000)) + QLatin1Char('g');
    data::Query producao(db);
    producao.setSql(lotsql::insereProducaoAutomatica());
    producao.setParam(QStringLiteral("id_producao_automatica"), idProducaoAutomatica, ParamType::Float);
    producao.setParam(QStringLiteral("id_linha_producao"), numero(e.idLinhaProducao), ParamType::Float);
    producao.setParam(QStringLiteral("id_pre_etiqueta"), e.PreEtiquetaID, ParamType::Float);
    producao.setParam(QStringLiteral("id_lote_entrada"), e.idLoteEntradaGerado, ParamType::Float);
    producao.setParam(QStringLiteral("data_producao"), Variant::fromDateTime(e.dataProducao),
                      ParamType::Date);
    producao.setParam(QStringLiteral("string_plc"), stringPlc, ParamType::String);
    producao.setParam(QStringLiteral("mensagem_erro"),
                      QStringLiteral("Gerado Lote Entrada (Saída de Produção)"), ParamType::String);
    producao.setParam(QStringLiteral("id_tabela_pcp"), e.idTabelaPcp, ParamType::Float);
    limitaEspera(producao);
    producao.execSql();
}

} // namespace

void TGeraEtiquetaTesteira::insereLoteEntrada() {
    if (!validouEtq)
        return;
    const QString& db = dataBaseNameThread;
    // Until the predecessor's marking has committed there is nothing of it
    // for a cancellation to undo.
    bool reprocessamentoGravado = false;
    try {
        // A label whose identifier could not be drawn must not cancel the
        // entry of the label before it.
        etiqueta.idLoteEntradaGerado = Variant();
        etiqueta.idLoteEntradaGerado =
            session::NextSequenceValue(QStringLiteral("torel_pcp.sq_lote_entrada"));

        data::Query lote(db);
        lote.setSql(lotsql::insereLoteEntrada());
        const TEtiqueta& e = etiqueta;
        bindLoteEntrada(lote, e);
        limitaEspera(lote);
        lote.execSql();

        if (e.reprocessamento == 1) {
            marcaLoteReprocessado(db, e.idLoteAnteriorRep);
            reprocessamentoGravado = true;
        }

        vinculaEtiquetasInternas(db, e);
        if (e.geraProducaoAutomatica)
            registraProducaoAutomatica(db, e);
    } catch (const std::exception& erro) {
        mostraMensagemErro(Mensagens::problemasAoGerar(textoErro(erro)), 12);
        // A predecessor this label has not marked is left as it is: undoing
        // would reactivate it and drop a movement that is not this label's.
        const Restaura semReprocessamento(etiqueta.reprocessamento,
                                          reprocessamentoGravado ? etiqueta.reprocessamento : 0);
        cancelaLoteEntrada(QStringLiteral("05-") + mensagemSincronizada);
        throw AbortSignal();
    }
}

void TGeraEtiquetaTesteira::vinculaLoteAbate() {
    if (!validouEtq)
        return;
    // Only the first label that gets here links the list: it is released
    // afterwards, and so on a failure.
    const std::shared_ptr<ListaLoteAbate> lista = std::exchange(etiqueta.listaLoteAbate, nullptr);
    if (!lista)
        return;
    const QString& db = dataBaseNameThread;
    try {
        for (const ItemLoteAbate& item : *lista) {
            const double idVinculo =
                session::NextSequenceValue(QStringLiteral("TOREL_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE"));
            const auto vincula = [&](data::Query& q, const QStringList& sql) {
                q.setSql(sql);
                q.setParam(QStringLiteral("QUANTIDADE_PECA"), item.loteAbate.quantidadePeca,
                           ParamType::Float);
                q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), etiqueta.idLoteEntradaGerado, ParamType::Float);
                q.setParam(QStringLiteral("ID_LOTE_ABATE"), item.loteAbate.idLoteAbate, ParamType::Float);
                limitaEspera(q);
            };
            data::Transaction bloco(data::Database::get(db));
            data::Query soma(db);
            vincula(soma, lotsql::somaLoteAbate());
            if (soma.execSql() == 0) {
                data::Query insere(db);
                vincula(insere, lotsql::insereLoteAbate());
                insere.setParam(QStringLiteral("ID_LOTE_ENTRADA_LOTE_ABATE"), idVinculo, ParamType::Float);
                insere.execSql();
            }
            bloco.commit();
        }
    } catch (const std::exception& erro) {
        mostraMensagemErro(Mensagens::problemasAoGerar(textoErro(erro)), 12);
        cancelaLoteEntrada(QStringLiteral("06-") + mensagemSincronizada);
        throw AbortSignal();
    }
}

bool TGeraEtiquetaTesteira::atualizaItemPrateleira() {
    lotsql::Prateleira tipo;
    if (etiqueta.tipoPrateleira == QLatin1String("P"))
        tipo = lotsql::Prateleira::Produto;
    else if (etiqueta.tipoPrateleira == QLatin1String("A"))
        tipo = lotsql::Prateleira::Avulsa;
    else
        return true; // no shelves of that kind: nothing changes
    try {
        ocupaPrateleira(dataBaseNameThread, tipo, etiqueta.sequencialProduto, etiqueta.numeroCaixa);
    } catch (const std::exception& erro) {
        // The box loses its lot entry and gets no label: the operator must
        // know why it came out bare.
        mostraMensagemErro(Mensagens::problemasAoGerar(textoErro(erro)), 12);
        cancelaLoteEntrada(QStringLiteral("01-") + textoErro(erro));
        return false;
    }
    return true;
}

void TGeraEtiquetaTesteira::cancelaLoteEntrada(const QString& motivo) {
    m_loteRegistrado = false; // cancelled once, whatever happens below
    const QString& db = dataBaseNameThread;
    const Variant& idLote = etiqueta.idLoteEntradaGerado;

    if (etiqueta.atualizaPrateleira) {
        data::Query libera(db);
        libera.setSql(lotsql::liberaItemPrateleira());
        libera.setParam(QStringLiteral("id_lote_entrada"), idLote, ParamType::Float);
        limitaEspera(libera);
        libera.execSql();
    }

    if (etiqueta.geraLoteEntrada) {
        data::Transaction bloco(data::Database::get(db));
        data::Query marca(db);
        marca.setSql(lotsql::marcaCancelamento());
        marca.setParam(QStringLiteral("motivo"), motivo, ParamType::String);
        marca.open();
        data::Query exclui(db);
        exclui.setSql(lotsql::excluiLoteEntrada());
        exclui.setParam(QStringLiteral("id_lote_entrada"), idLote, ParamType::Float);
        limitaEspera(exclui);
        exclui.execSql();
        data::Query encerra(db);
        encerra.setSql(lotsql::encerraCancelamento());
        encerra.open();
        bloco.commit();
    }

    if (etiqueta.reprocessamento == 1) {
        data::Transaction bloco(data::Database::get(db));
        data::Query desmarca(db);
        desmarca.setSql(lotsql::desmarcaReprocessado());
        desmarca.setParam(QStringLiteral("id_lote_entrada"), etiqueta.idLoteAnteriorRep, ParamType::Float);
        limitaEspera(desmarca);
        desmarca.execSql();
        data::Query movimento(db);
        movimento.setSql(lotsql::excluiUltimoMovimentoDoDia());
        movimento.setParam(QStringLiteral("id_lote_entrada"), etiqueta.idLoteAnteriorRep, ParamType::Float);
        limitaEspera(movimento);
        movimento.execSql();
        bloco.commit();
    }
    // Each of them has committed by itself; a print-only job ran nothing.
}

} // namespace labels
