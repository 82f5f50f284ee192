/*
 * Builds the query behind the list of logged labels, and prints or previews again the label of one
 * of its rows. The list needs ligaDesfechos and ligaPeriodo to bind its parameters before it
 * opens. A row is copied into an EntradaLog, from which prepara loads the layout and the piece
 * count into ReimpressaoEtiqueta. registro, reimpressao and inicia work from that stored state, so
 * they need a prepara that gave no warning. visualiza runs prepara itself and stops before
 * anything is logged or started.
 */
#include "prelabel/EtiquetasImpressasModel.h"

#include "data/Database.h"
#include "data/Transaction.h"
#include "framework/ClauseMarkers.h"
#include "labels/LabelLog.h"
#include "session/SharedRoutines.h"
#include "session/StationRoutines.h"

#include <QCoreApplication>

#include <utility>

namespace prelabel {

namespace {

// The context has to be the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation.
QString traduz(const char* text) {
    return QCoreApplication::translate("prelabel::EtiquetasImpressas", text);
}

// Each outcome the log holds, the parameter that carries its words and the
// words.
struct Desfecho {
    const char* codigo;
    const char* parametro;
    const char* texto;
};
// One table feeds both the SQL and the binding, so an outcome added here gets its CASE branch and
// its parameter together. The words stay in the source language until they are bound.
const Desfecho kDesfechos[] = {
    {"PENDENTE", "d_pendente", QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Pendente")},
    {"IMPRESSA", "d_impressa", QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Impressa")},
    {"SEM_IMPRESSAO", "d_sem_impressao", QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Sem impressão")},
    {"RECUSADA", "d_recusada", QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Recusada na verificação")},
    {"RECUSADA_PREVIA", "d_recusada_previa",
     QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Recusada na leitura prévia")},
    {"FALHA_NUMERACAO", "d_falha_numeracao",
     QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Falha na numeração")},
    {"FALHA_REGISTRO", "d_falha_registro",
     QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Falha no registro")},
    {"FALHA_RENDERIZACAO", "d_falha_renderizacao",
     QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Falha no layout")},
    {"FALHA_SAIDA", "d_falha_saida", QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Falha no envio")},
    {"CANCELADA", "d_cancelada", QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas", "Cancelada")},
};

// The entry for IMPRESSA becomes WHEN 'IMPRESSA' THEN CAST(:d_impressa AS varchar(60)). The cast
// gives the bound word a column type, and a code missing from the table is shown as it is stored.
QString casoDesfecho() {
    QString caso = QStringLiteral("         CASE l.resultado");
    for (const Desfecho& d : kDesfechos)
        caso += QStringLiteral(" WHEN '%1' THEN CAST(:%2 AS varchar(60))")
                    .arg(QLatin1String(d.codigo), QLatin1String(d.parametro));
    return caso + QStringLiteral(" ELSE l.resultado END AS desfecho,");
}

// The row of the source of a label, by its id.
void abreFonte(data::Query& q, const QString& sql, const data::Variant& id) {
    q.setSql(sql);
    q.setParam(QStringLiteral("id"), id, data::ParamType::Float);
    q.open();
}

} // namespace

// The period is applied inside the inner query, before any filter the user adds at the marker.
// Left joins keep entries that have no line, product or layout. The raw resultado stays beside the
// translated desfecho, because the reprint decides by the code. The id breaks ties between labels
// logged at the same moment.
QStringList sql::etiquetasImpressas() {
    // The list is a query of its own below the markers, so that a filter or
    // a sort names its columns (the outcome words among them) as they are
    // shown.
    return {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("  SELECT l.id_log_etiqueta, l.data, l.estacao, l.usuario, lp.descricao AS linha,"),
        QStringLiteral("         pr.codigo_produto, pr.descricao AS desc_produto, l.id_pre_etiqueta,"),
        QStringLiteral("         l.numero_caixa, lx.descricao AS layout, l.porta,"),
        casoDesfecho(),
        QStringLiteral(
            "         l.causa, l.id_log_original, l.resultado, l.id_lote_entrada, l.id_layout_exp,"),
        QStringLiteral("         l.id_linha_producao, l.sequencial_produto, l.pecas"),
        QStringLiteral("    FROM torel_pcp.log_etiqueta l"),
        QStringLiteral(
            "    LEFT JOIN torel_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao"),
        QStringLiteral("    LEFT JOIN torel_ven.produto pr ON pr.sequencial_produto = l.sequencial_produto"),
        QStringLiteral("    LEFT JOIN torel_ven.layout_exp lx ON lx.id_layout_exp = l.id_layout_exp"),
        QStringLiteral("   WHERE l.data >= :de AND l.data < :ate_exclusive) log"),
        framework::clauses::kWhereMarker,
        framework::clauses::kOrderByMarker,
        QStringLiteral("ORDER BY data DESC, id_log_etiqueta DESC")};
}

// Binds each parameter that casoDesfecho wrote into the SQL. The words are translated on each
// call, so binding again picks up a changed language.
void ligaDesfechos(data::Query& lista) {
    for (const Desfecho& d : kDesfechos)
        lista.setParam(QLatin1String(d.parametro), traduz(d.texto), data::ParamType::String);
}

// Both ends count, hence the 1: seven days up to the 15th start six days earlier, on the 9th.
PeriodoLog PeriodoLog::padrao(const QDate& hoje) {
    return {hoje.addDays(1 - kDiasPadrao), hoje};
}

void ligaPeriodo(data::Query& lista, const PeriodoLog& periodo) {
    // From the first day's start to the start of the day after the last, so
    // that the last day is whole whatever the time of its last label.
    const auto inicioDe = [](const QDate& dia) { return data::Variant::fromDateTime(dia.startOfDay()); };
    // For the 9th to the 15th the bounds are the start of the 9th and the start of the 16th, the
    // latter excluded by the SQL's less-than.
    lista.setParam(QStringLiteral("de"), inicioDe(periodo.de), data::ParamType::DateTime);
    lista.setParam(QStringLiteral("ate_exclusive"), inicioDe(periodo.ate.addDays(1)),
                   data::ParamType::DateTime);
}

// NVL turns a null answer into 0, so no answer from the server means no permission.
bool podeReimprimir() {
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("SELECT NVL(pkg_torel.get_reimprime_etiqueta(), 0) AS reimprime FROM DUAL"));
    q.open();
    return q.value(0).toDouble() == 1;
}

// The list is empty when no reason is active.
std::vector<MotivoSegundaVia> motivosSegundaVia() {
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("SELECT id_motivo_segunda_via, descricao FROM torel_pcp.motivo_segunda_via"
                            " WHERE ativo = 1 ORDER BY descricao"));
    q.open();
    std::vector<MotivoSegundaVia> motivos;
    for (q.first(); !q.eof(); q.next())
        motivos.push_back({q.value(0).toDouble(), q.value(1).toString()});
    return motivos;
}

// The ids stay variants so that a null survives: prepara tells a box, a pre-label and a quantity
// label apart by which ids are null, and a number would turn null into a value.
EntradaLog EntradaLog::daLista(const data::Query& lista) {
    EntradaLog e;
    e.id = lista.value(QStringLiteral("ID_LOG_ETIQUETA")).toDouble();
    e.idPreEtiqueta = lista.value(QStringLiteral("ID_PRE_ETIQUETA"));
    e.idLoteEntrada = lista.value(QStringLiteral("ID_LOTE_ENTRADA"));
    e.idLayout = lista.value(QStringLiteral("ID_LAYOUT_EXP"));
    e.idLinhaProducao = lista.value(QStringLiteral("ID_LINHA_PRODUCAO"));
    e.sequencialProduto = lista.value(QStringLiteral("SEQUENCIAL_PRODUTO"));
    e.pecas = lista.value(QStringLiteral("PECAS"));
    e.numeroCaixa = lista.text(QStringLiteral("NUMERO_CAIXA"));
    // This is the stored code, not the translated word, so podeEstarNaCaixa works in any language.
    e.resultado = lista.text(QStringLiteral("RESULTADO"));
    return e;
}

// PENDENTE counts as possibly printed, because its outcome is unknown and a copy may already be on
// the box.
bool EntradaLog::podeEstarNaCaixa() const {
    return resultado == QLatin1String("IMPRESSA") || resultado == QLatin1String("PENDENTE");
}

// Looks for the source in a fixed order: box, then pre-label, then a bare number. registro tests
// in the same order, so a change to one needs the same change in the other. The entry is stored
// even when a warning comes back.
std::optional<QString> ReimpressaoEtiqueta::prepara(const EntradaLog& entrada) {
    m_entrada = entrada;
    // Clears the count of an earlier entry, since the box branch sets none.
    m_pecas = {};
    if (!entrada.idLoteEntrada.isNull()) {
        data::Query caixa(QStringLiteral("Data_Base"));
        abreFonte(caixa, QStringLiteral("SELECT 1 FROM torel_pcp.lote_entrada WHERE id_lote_entrada = :id"),
                  entrada.idLoteEntrada);
        // Only the box's existence matters here; registro passes its id and number on, without a
        // piece count.
        if (caixa.isEmpty())
            return traduz(QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas",
                                            "A caixa %1 desta etiqueta não existe mais."))
                .arg(entrada.numeroCaixa);
    } else if (!entrada.idPreEtiqueta.isNull()) {
        // A label that failed took its pre-label with it.
        data::Query pre(QStringLiteral("Data_Base"));
        abreFonte(pre, QStringLiteral("SELECT pecas FROM torel_pcp.pre_etiqueta WHERE id_pre_etiqueta = :id"),
                  entrada.idPreEtiqueta);
        if (pre.isEmpty())
            return traduz(QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas",
                                            "A pré-etiqueta %1 desta etiqueta não existe mais."))
                .arg(numeroCaixa(entrada.idPreEtiqueta.toDouble()));
        // The pieces come from the pre-label row as it is now, not from the count in the log.
        m_pecas = pre.value(0);
    } else if (!entrada.numeroCaixa.isEmpty()) {
        // A quantity label: its number and count are all it is made of.
        m_pecas = entrada.pecas;
    } else {
        return traduz(
            QT_TRANSLATE_NOOP("prelabel::EtiquetasImpressas",
                              "Esta etiqueta não tem pré-etiqueta nem caixa de onde ser impressa de novo."));
    }
    // The layout is opened last, and its own warning, if there is one, becomes the result.
    return m_layout.abre(entrada.idLayout);
}

bool ReimpressaoEtiqueta::modelo() const {
    return m_layout.Q_Layout.value(QStringLiteral("NOVO_LAYOUT")).toInt() == 1;
}

// The layout fills the record first, and the branches then add what identifies this label. The
// reason and the link to the original are left out, so the preview can use the same record.
labels::TEtiqueta ReimpressaoEtiqueta::registro(const QString& porta) const {
    labels::TEtiqueta etq = m_layout.registro(porta, session::CurrentCompany());
    if (!m_entrada.idLoteEntrada.isNull()) {
        etq.idLoteEntrada = m_entrada.idLoteEntrada;
        etq.numeroCaixa = m_entrada.numeroCaixa;
    } else if (!m_entrada.idPreEtiqueta.isNull()) {
        // As the pre-label windows print it: its id as the box number, its
        // pieces (none outside pieces mode).
        etq.numeroCaixa = numeroCaixa(m_entrada.idPreEtiqueta.toDouble());
        etq.qtdPC = m_pecas.toInt();
    } else {
        // As the quantity window printed it: the number typed and the count.
        etq.numeroCaixa = m_entrada.numeroCaixa;
        etq.qtdPC = m_pecas.toInt();
    }
    return etq;
}

// The second-copy mark needs both a box and an outcome that may have left the station. A box
// logged as PENDENTE gets it; a box logged as FALHA_SAIDA does not, nor does a pre-label logged as
// IMPRESSA.
labels::TEtiqueta ReimpressaoEtiqueta::reimpressao(const QString& porta, double idMotivo) const {
    labels::TEtiqueta etq = registro(porta);
    etq.idMotivoSegundaVia = idMotivo;
    // Ties the new entry to the one it repeats.
    etq.idLogOriginal = m_entrada.id;
    etq.nomeTerminal = session::StationName();
    // Only a box carries the second-copy mark; a label that never left the
    // station was never on it.
    etq.seta2ViaImpressa = !m_entrada.idLoteEntrada.isNull() && m_entrada.podeEstarNaCaixa();
    return etq;
}

// Nothing here calls prepara; the caller must have done so for the entry to be printed.
void ReimpressaoEtiqueta::inicia(LabelJobStarter& iniciador, const QString& porta, double idMotivo,
                                 labels::AoTerminarEtiqueta aoTerminar) const {
    labels::TEtiqueta etq = reimpressao(porta, idMotivo);
    labels::EntradaLog entrada = labels::entradaDoRegistro(etq);
    // These ids come from the original entry, because registro carries a pre-label's id only as
    // the box number.
    entrada.idLinhaProducao = m_entrada.idLinhaProducao;
    entrada.sequencialProduto = m_entrada.sequencialProduto;
    entrada.idPreEtiqueta = m_entrada.idPreEtiqueta;
    entrada.idLayout = m_entrada.idLayout;
    // The job shares the connection: it takes it only after the commit.
    data::Database& db = data::Database::get(QStringLiteral("Data_Base"));
    // Taken before the transaction and therefore released after it, so the commit or rollback is
    // finished before another user of the connection gets its turn.
    const auto turno = db.lock();
    data::Transaction tx(db);
    // The new entry's id has to be in the record before the job gets it, so that the job can be
    // tied to its entry.
    etq.idLogEtiqueta = labels::insereEntradaLog(QStringLiteral("Data_Base"), entrada);
    iniciador.iniciar(etq, std::move(aoTerminar));
    // Reached only when the start did not throw; otherwise the entry is not committed.
    tx.commit();
}

// Replaces the stored entry and layout, so a later inicia prints the label previewed last. A
// warning from prepara is returned as the preview, and renderiza is not called.
PreviaEtiqueta ReimpressaoEtiqueta::visualiza(const EntradaLog& entrada, const QString& porta,
                                              const Renderizador& renderiza) {
    if (auto aviso = prepara(entrada))
        return PreviaEtiqueta::comAviso(*aviso);
    PreviaEtiqueta previa;
    previa.etiqueta = renderiza(registro(porta));
    return previa;
}

} // namespace prelabel
