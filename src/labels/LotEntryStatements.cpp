#include "labels/LotEntryStatements.h"

namespace labels::lotsql {

namespace {

// The shelves of the kind, for a shelf table under the given alias.
QString doTipo(Prateleira tipo, const QString& alias) {
    return tipo == Prateleira::Produto ? alias + QStringLiteral(".sequencial_produto = :sequencial_produto")
                                       : alias + QStringLiteral(".sequencial_produto IS NULL");
}

} // namespace

QStringList insereLoteEntrada() {
    return {
        QStringLiteral("INSERT /*PRG #8214*/ INTO torel_pcp.lote_entrada"),
        QStringLiteral("  (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"),
        QStringLiteral("   tipo_movimento, especie_movimento, id_parametro_lote, data_validade, quantidade,"),
        QStringLiteral("   tipo_embalagem, tara_total, reimpressao, producao, reprocessamento,"),
        QStringLiteral("   tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma, id_item_tabela_pcp,"),
        QStringLiteral("   data_impressa, data_abate, id_lote_anterior, data_congelamento, sexo,"),
        QStringLiteral("   codigo_sif, id_local_producao, id_linha_producao, id_ordem_venda, id_pallet,"),
        QStringLiteral("   nome_terminal, peso_padrao_real, ID_PROCESSO, AGRUPARPROCESSO,"),
        QStringLiteral("   UTILIZA_PROCESSO_PRODUCAO, QTDE_VARA, ID_RECIPIENTE_INDUSTRIAL, TARA_TOTAL_VARA,"),
        QStringLiteral("   PESO_RECIPIENTE, ID_RECEPCAO_ORIGEM, ID_RASTREIO_ORIGEM)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:id_lote_entrada, :numero_caixa, :data_producao, :sequencial_produto, :peso,"),
        QStringLiteral(
            "   :tipo_movimento, :especie_movimento, :id_parametro_lote, :data_validade, :quantidade,"),
        QStringLiteral("   :tipo_embalagem, :tara_total, :reimpressao, :producao, :reprocessamento,"),
        QStringLiteral("   :tara_embalagem, :tara_caixa, :id_tabela_pcp, :id_idioma, :id_item_tabela_pcp,"),
        QStringLiteral("   :data_impressa, :data_abate, :id_lote_anterior, :data_congelamento, :sexo,"),
        QStringLiteral(
            "   :codigo_sif, :id_local_producao, :id_linha_producao, :id_ordem_venda, :id_pallet,"),
        QStringLiteral("   :nome_terminal, :peso_padrao_real, :ID_PROCESSO, :AGRUPARPROCESSO,"),
        QStringLiteral(
            "   :UTILIZA_PROCESSO_PRODUCAO, :QTDE_VARA, :ID_RECIPIENTE_INDUSTRIAL, :TARA_TOTAL_VARA,"),
        QStringLiteral("   :PESO_RECIPIENTE, :ID_RECEPCAO_ORIGEM, :ID_RASTREIO_ORIGEM)"),
    };
}

QStringList loteReprocessado() {
    return {
        QStringLiteral("SELECT l.id_lote_entrada, l.sequencial_produto,"),
        QStringLiteral(
            "       COALESCE(l.codigo_almoxarifado, m.codigo_almoxarifado) AS codigo_almoxarifado,"),
        QStringLiteral(
            "       l.numero_caixa, l.data_producao, l.peso, l.tipo_movimento, l.especie_movimento"),
        QStringLiteral("  FROM torel_pcp.lote_entrada l"),
        QStringLiteral("  JOIN torel_ven.produto p ON l.sequencial_produto = p.sequencial_produto"),
        QStringLiteral("  JOIN torel_mat.material m ON p.codigo_material = m.codigo_material"),
        QStringLiteral(" WHERE l.id_lote_entrada = :id_lote_entrada"),
    };
}

QStringList marcaReprocessado() {
    return {
        QStringLiteral("UPDATE TOREL_PCP.LOTE_ENTRADA"),
        QStringLiteral("   SET REPROCESSAMENTO = 1, CANCELADO = 1"),
        QStringLiteral(" WHERE ID_LOTE_ENTRADA = :id_lote_entrada"),
    };
}

QStringList incluiContaCorrente() {
    return {
        QStringLiteral(
            "SELECT pkg_conta_corrente_lote.incluir(:id_lote_entrada, NULL, NULL, NULL, NULL, NULL,"),
        QStringLiteral(
            "         :sequencial_produto, :codigo_almoxarifado, :numero_caixa, :data_producao, :peso,"),
        QStringLiteral("         :id_lote_entrada, :tipo_movimento, :especie_movimento, NULL, 'S', 0)"),
    };
}

QStringList vinculaEtiquetaInterna() {
    return {
        QStringLiteral("UPDATE TOREL_PCP.ETIQUETA_INTERNA"),
        QStringLiteral("   SET ID_LOTE_ENTRADA = :id_lote_entrada"),
        QStringLiteral(" WHERE ID_ETIQUETA_INTERNA = :ID_ETIQUETA_INTERNA"),
    };
}

QStringList proximaProducaoAutomatica() {
    return {QStringLiteral(
        "SELECT /*PRG #8214*/ nextval('torel_pcp.sq_producao_automatica') AS id_producao_automatica")};
}

QStringList insereProducaoAutomatica() {
    return {
        QStringLiteral("INSERT /*PRG #8214*/ INTO torel_pcp.producao_automatica"),
        QStringLiteral("  (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada,"),
        QStringLiteral("   data_producao, data_criacao, usuario_criacao, string_plc, mensagem_erro,"),
        QStringLiteral("   id_tabela_pcp, origem_automatica)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:id_producao_automatica, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada,"),
        QStringLiteral("   :data_producao, LOCALTIMESTAMP(0), USER, :string_plc, :mensagem_erro,"),
        QStringLiteral("   :id_tabela_pcp, 0)"),
    };
}

QStringList somaLoteAbate() {
    return {
        QStringLiteral("UPDATE torel_pcp.lote_entrada_lote_abate"),
        QStringLiteral("   SET quantidade_peca = quantidade_peca + :quantidade_peca"),
        QStringLiteral(" WHERE id_lote_entrada = :id_lote_entrada"),
        QStringLiteral("   AND id_lote_abate = :id_lote_abate"),
    };
}

QStringList insereLoteAbate() {
    return {
        QStringLiteral("INSERT INTO torel_pcp.lote_entrada_lote_abate"),
        QStringLiteral("  (quantidade_peca, id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:quantidade_peca, :id_lote_entrada_lote_abate, :id_lote_entrada, :id_lote_abate)"),
    };
}

QStringList travaPrateleiras(Prateleira tipo) {
    // A fixed order, so that two assignments never wait for each other
    // crosswise. NO KEY UPDATE leaves slots free to be written meanwhile.
    return {
        QStringLiteral("SELECT pa.id_prateleira"),
        QStringLiteral("  FROM torel_pcp.prateleira pa"),
        QStringLiteral(" WHERE ") + doTipo(tipo, QStringLiteral("pa")),
        QStringLiteral(" ORDER BY pa.id_prateleira"),
        QStringLiteral("   FOR NO KEY UPDATE"),
    };
}

QStringList prateleiraCheia(Prateleira tipo) {
    return {
        QStringLiteral("SELECT i.id_item_prateleira"),
        QStringLiteral("  FROM torel_pcp.item_prateleira i"),
        QStringLiteral(" WHERE i.id_lote_entrada IS NOT NULL"),
        QStringLiteral("   AND i.id_item_prateleira IN (SELECT MAX(it.id_item_prateleira)"),
        QStringLiteral("                                  FROM torel_pcp.prateleira pa"),
        QStringLiteral("                                  JOIN torel_pcp.item_prateleira it"),
        QStringLiteral("                                    ON pa.id_prateleira = it.id_prateleira"),
        QStringLiteral("                                 WHERE ") + doTipo(tipo, QStringLiteral("pa")),
        QStringLiteral("                                 GROUP BY pa.numero_prateleira)"),
        QStringLiteral(" LIMIT 1"),
    };
}

QStringList menorOrdemVazia(Prateleira tipo) {
    return {
        QStringLiteral("SELECT it.id_item_prateleira"),
        QStringLiteral("  FROM (SELECT pa.id_prateleira, COALESCE(MIN(i.ordem), 0) AS proxima"),
        QStringLiteral("          FROM torel_pcp.prateleira pa"),
        QStringLiteral("          JOIN torel_pcp.item_prateleira i ON pa.id_prateleira = i.id_prateleira"),
        QStringLiteral("         WHERE ") + doTipo(tipo, QStringLiteral("pa")),
        QStringLiteral("           AND i.id_lote_entrada IS NULL"),
        QStringLiteral("         GROUP BY pa.id_prateleira) x"),
        QStringLiteral("  JOIN torel_pcp.prateleira pr ON pr.id_prateleira = x.id_prateleira"),
        QStringLiteral("  JOIN torel_pcp.item_prateleira it"),
        QStringLiteral("    ON it.id_prateleira = pr.id_prateleira AND it.ordem = x.proxima"),
        QStringLiteral(" WHERE it.id_lote_entrada IS NULL"),
        QStringLiteral(" ORDER BY pr.corredor, pr.numero_prateleira, it.id_item_prateleira"),
        QStringLiteral(" LIMIT 1"),
    };
}

QStringList proximaOrdem(Prateleira tipo) {
    return {
        QStringLiteral("SELECT it.id_item_prateleira"),
        QStringLiteral("  FROM torel_pcp.prateleira pr"),
        QStringLiteral("  JOIN torel_pcp.item_prateleira it ON pr.id_prateleira = it.id_prateleira"),
        QStringLiteral(" WHERE ") + doTipo(tipo, QStringLiteral("pr")),
        QStringLiteral("   AND it.id_lote_entrada IS NULL"),
        QStringLiteral("   AND it.ordem = (SELECT COALESCE(MAX(i.ordem), 0) + 1"),
        QStringLiteral("                     FROM torel_pcp.prateleira pa"),
        QStringLiteral(
            "                     JOIN torel_pcp.item_prateleira i ON pa.id_prateleira = i.id_prateleira"),
        QStringLiteral("                    WHERE ") + doTipo(tipo, QStringLiteral("pa")),
        QStringLiteral("                      AND i.id_lote_entrada IS NOT NULL)"),
        QStringLiteral(" ORDER BY pr.corredor, pr.numero_prateleira, it.id_item_prateleira"),
        QStringLiteral(" LIMIT 1"),
    };
}

QStringList ocupaItemPrateleira() {
    // More than one lot entry of the box number is an error of the
    // subquery, and fails the assignment.
    return {
        QStringLiteral("UPDATE torel_pcp.item_prateleira"),
        QStringLiteral("   SET id_lote_entrada = (SELECT id_lote_entrada"),
        QStringLiteral("                            FROM torel_pcp.lote_entrada"),
        QStringLiteral("                           WHERE numero_caixa = :numero_caixa)"),
        QStringLiteral(" WHERE id_item_prateleira = :id_item_prateleira"),
        QStringLiteral("   AND id_lote_entrada IS NULL"),
    };
}

QStringList liberaItemPrateleira() {
    return {
        QStringLiteral("UPDATE /*PRG #8214*/ torel_pcp.item_prateleira"),
        QStringLiteral("   SET id_lote_entrada = NULL"),
        QStringLiteral(" WHERE id_lote_entrada = :id_lote_entrada"),
    };
}

// The database's own logic on lote_entrada reads these two package
// variables to tell a print cancellation, and its reason, from any other
// deletion. Both are local to the transaction of the deletion.
QStringList marcaCancelamento() {
    return {
        QStringLiteral("SELECT set_config('pkg_lote_entrada.v_cancelando_impressao', '1', true),"),
        QStringLiteral("       set_config('pkg_lote_entrada.v_motivo_nao_impressao', :motivo, true)"),
    };
}

QStringList excluiLoteEntrada() {
    return {
        QStringLiteral("DELETE FROM torel_pcp.lote_entrada"),
        QStringLiteral(" WHERE id_lote_entrada = :id_lote_entrada"),
    };
}

QStringList encerraCancelamento() {
    return {QStringLiteral("SELECT set_config('pkg_lote_entrada.v_cancelando_impressao', '0', true)")};
}

QStringList desmarcaReprocessado() {
    return {
        QStringLiteral("UPDATE /*PRG #8214*/ TOREL_PCP.LOTE_ENTRADA"),
        QStringLiteral("   SET REPROCESSAMENTO = 0, CANCELADO = 0"),
        QStringLiteral(" WHERE ID_LOTE_ENTRADA = :id_lote_entrada"),
    };
}

QStringList excluiUltimoMovimentoDoDia() {
    return {
        QStringLiteral("DELETE /*PRG #8214*/ FROM torel_pcp.conta_corrente_lote"),
        QStringLiteral(" WHERE id_conta_corrente_lote ="),
        QStringLiteral("       (SELECT MAX(c.id_conta_corrente_lote)"),
        QStringLiteral("          FROM torel_pcp.conta_corrente_lote c"),
        QStringLiteral("         WHERE c.id_lote_entrada = :id_lote_entrada"),
        QStringLiteral("           AND c.data_criacao >= date_trunc('day', LOCALTIMESTAMP(0))"),
        QStringLiteral(
            "           AND c.data_criacao < date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day')"),
    };
}

} // namespace labels::lotsql
