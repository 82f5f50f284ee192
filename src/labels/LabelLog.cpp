/*
 * Writes label log entries to the database and keeps a running hash of the bytes a label sent. A
 * job record is first turned into an entry, which is then inserted either complete with its
 * outcome or as PENDENTE. For a pending entry the insert returns the id that the later outcome
 * update needs, and that update touches only a row still pending. Both routes bind the outcome
 * columns through one helper, so they store the same values in the same form. The hash accumulator
 * stands apart from the database: its text reaches the log only as a field of the outcome.
 */
#include "labels/LabelLog.h"

#include "data/Query.h"
#include "labels/LockTimeout.h"
#include "session/StationRoutines.h"

#include <QStringList>

#include <cmath>

namespace labels {

namespace {

using data::ParamType;
using data::Variant;

// A number the record leaves at 0 is one it does not know.
Variant numeroOuNulo(double valor) {
    // The fraction is dropped for the test only: 0.4 and -0.4 become null, while 12.5 is kept as
    // 12.5, not 12.
    return std::trunc(valor) == 0 ? Variant() : Variant(valor);
}

// The outcome's columns; a pending entry has none of them. An empty text is
// bound as NULL by the data layer, as the ERP's server takes it.
void bindDesfecho(data::Query& q, const DesfechoLog& d) {
    // These names must match the placeholders of both the insert with an outcome and the update;
    // renaming one means changing all three places.
    q.setParam(QStringLiteral("resultado"), codigoResultado(d.resultado), ParamType::String);
    q.setParam(QStringLiteral("causa"), d.causa, ParamType::String);
    q.setParam(QStringLiteral("numero_caixa"), d.numeroCaixa, ParamType::String);
    q.setParam(QStringLiteral("id_lote_entrada"), d.idLoteEntrada, ParamType::Float);
    q.setParam(QStringLiteral("hash_bytes"), d.hashBytes, ParamType::String);
}

// A null d selects the pending form, whose outcome columns are literals in the SQL. With d, the
// outcome is bound and data_desfecho comes from the database server's clock, not the station's.
Variant insere(const QString& conexao, const EntradaLog& e, const DesfechoLog* d) {
    data::Query q(conexao);
    q.setSql(QStringList{
        QStringLiteral("INSERT INTO torel_pcp.log_etiqueta"),
        QStringLiteral(
            "  (estacao, id_linha_producao, sequencial_produto, id_pre_etiqueta, id_layout_exp, pecas,"),
        QStringLiteral("   porta, id_log_original, id_motivo_segunda_via,"),
        QStringLiteral("   resultado, causa, numero_caixa, id_lote_entrada, hash_bytes, data_desfecho)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:estacao, :id_linha_producao, :sequencial_produto, :id_pre_etiqueta, "
                       ":id_layout_exp, :pecas,"),
        QStringLiteral("   :porta, :id_log_original, :id_motivo_segunda_via,"),
        d ? QStringLiteral("   :resultado, :causa, :numero_caixa, :id_lote_entrada, :hash_bytes, "
                           "localtimestamp(3))")
          : QStringLiteral("   'PENDENTE', NULL, NULL, NULL, NULL, NULL)"),
        QStringLiteral("RETURNING id_log_etiqueta"),
    });
    q.setParam(QStringLiteral("estacao"), e.estacao, ParamType::String);
    q.setParam(QStringLiteral("id_linha_producao"), e.idLinhaProducao, ParamType::Float);
    q.setParam(QStringLiteral("sequencial_produto"), e.sequencialProduto, ParamType::Float);
    q.setParam(QStringLiteral("id_pre_etiqueta"), e.idPreEtiqueta, ParamType::Float);
    q.setParam(QStringLiteral("id_layout_exp"), e.idLayout, ParamType::Float);
    q.setParam(QStringLiteral("pecas"), e.pecas, ParamType::Integer);
    q.setParam(QStringLiteral("porta"), e.porta, ParamType::String);
    q.setParam(QStringLiteral("id_log_original"), e.idLogOriginal, ParamType::Float);
    q.setParam(QStringLiteral("id_motivo_segunda_via"), e.idMotivoSegundaVia, ParamType::Float);
    // The pending statement has no outcome placeholders, so there is nothing to bind without d.
    if (d)
        bindDesfecho(q, *d);
    // Opened as a query rather than executed, because RETURNING hands back a row whose single
    // column is the new id.
    q.open();
    return q.value(0);
}

} // namespace

// A terminal name made only of blanks counts as missing, and the name is logged trimmed.
QString estacaoDoLog(const TEtiqueta& etiqueta) {
    const QString terminal = etiqueta.nomeTerminal.trimmed();
    return terminal.isEmpty() ? session::StationName() : terminal;
}

EntradaLog entradaDoRegistro(const TEtiqueta& etiqueta) {
    EntradaLog e;
    e.estacao = estacaoDoLog(etiqueta);
    e.idLinhaProducao = numeroOuNulo(static_cast<double>(etiqueta.idLinhaProducao));
    e.sequencialProduto = numeroOuNulo(etiqueta.sequencialProduto);
    e.idPreEtiqueta = numeroOuNulo(etiqueta.PreEtiquetaID);
    e.idLayout = numeroOuNulo(etiqueta.idLayoutImpressao);
    // Zero and negative piece counts are both stored as null.
    e.pecas = etiqueta.qtdPC > 0 ? data::Variant(etiqueta.qtdPC) : data::Variant();
    // A spooler label leaves the port empty even if the record still carries one.
    e.porta = etiqueta.usaSpoolImpressora ? QString() : etiqueta.portaImpressora;
    e.idLogOriginal = etiqueta.idLogOriginal;
    e.idMotivoSegundaVia = etiqueta.idMotivoSegundaVia;
    return e;
}

QString codigoResultado(ResultadoEtiqueta resultado) {
    switch (resultado) {
    case ResultadoEtiqueta::Impressa:
        return QStringLiteral("IMPRESSA");
    case ResultadoEtiqueta::SemImpressao:
        return QStringLiteral("SEM_IMPRESSAO");
    case ResultadoEtiqueta::Recusada:
        return QStringLiteral("RECUSADA");
    case ResultadoEtiqueta::RecusadaPrevia:
        return QStringLiteral("RECUSADA_PREVIA");
    case ResultadoEtiqueta::FalhaNumeracao:
        return QStringLiteral("FALHA_NUMERACAO");
    case ResultadoEtiqueta::FalhaRegistro:
        return QStringLiteral("FALHA_REGISTRO");
    case ResultadoEtiqueta::FalhaRenderizacao:
        return QStringLiteral("FALHA_RENDERIZACAO");
    case ResultadoEtiqueta::FalhaSaida:
        return QStringLiteral("FALHA_SAIDA");
    case ResultadoEtiqueta::Cancelada:
        return QStringLiteral("CANCELADA");
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer; the
    // cases above all return.
    return QStringLiteral("CANCELADA");
}

Variant insereEntradaLog(const QString& conexao, const EntradaLog& entrada) {
    return insere(conexao, entrada, nullptr);
}

Variant insereEntradaLog(const QString& conexao, const EntradaLog& entrada, const DesfechoLog& desfecho) {
    return insere(conexao, entrada, &desfecho);
}

// The PENDENTE condition makes the first outcome win: a second call with the same id matches no
// row, changes nothing and returns false. An unknown id gives the same result.
bool registraDesfechoLog(const QString& conexao, const Variant& id, const DesfechoLog& desfecho) {
    data::Query q(conexao);
    q.setSql(QStringList{
        QStringLiteral("UPDATE torel_pcp.log_etiqueta"),
        QStringLiteral("   SET resultado = :resultado, causa = :causa, numero_caixa = :numero_caixa,"),
        QStringLiteral("       id_lote_entrada = :id_lote_entrada, hash_bytes = :hash_bytes,"),
        QStringLiteral("       data_desfecho = localtimestamp(3)"),
        QStringLiteral(" WHERE id_log_etiqueta = :id_log_etiqueta AND resultado = 'PENDENTE'"),
    });
    bindDesfecho(q, desfecho);
    q.setParam(QStringLiteral("id_log_etiqueta"), id, ParamType::Float);
    limitaEspera(q);
    return q.execSql() > 0;
}

// Hash and flag must be cleared together; a flag left set would make hash() return the digest of
// no data instead of an empty text.
void BytesEnviados::reinicia() {
    m_hash.reset();
    m_algum = false;
}

// Empty pieces leave the flag alone, so a label whose pieces were all empty still counts as
// nothing sent.
void BytesEnviados::acrescenta(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    m_hash.addData(bytes);
    m_algum = true;
}

// SHA-256 has a valid digest even for no input, so the flag, not the digest, tells whether
// anything was sent. Otherwise the text is 64 hexadecimal digits.
QString BytesEnviados::hash() const {
    return m_algum ? QString::fromLatin1(m_hash.result().toHex()) : QString();
}

} // namespace labels
