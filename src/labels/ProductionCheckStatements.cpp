/*
 * Builds the SQL texts of the production checks, each as a list of lines with named binds; nothing
 * is run here and no value is written into the text. Only rastreabilidade is assembled from parts,
 * taking its head count from cabecasEntrada; the other statements stand alone. concluiItem is the
 * one that changes data, the rest read. Column aliases and bind names are what the code running a
 * statement must match, so renaming one means changing both sides.
 */
#include "labels/ProductionCheckStatements.h"

namespace labels::checksql {

namespace {

// Animals that entered the plan of item i (product p), counted four ways:
// deboning weighings of the group's raw material and of products that are
// no group's raw material, on deboning lines; carcass weighings of the
// slaughter day, on slaughter lines, by the destination of the item's sales
// order or, for an item without one, by every domestic destination.
QStringList cabecasEntrada() {
    // Ends inside its WHERE, so both deboning counts can add their own AND condition. The alias i
    // belongs to the enclosing statement, so the fragment cannot run alone.
    const QStringList desossa{
        QStringLiteral("SELECT count(*)"),
        QStringLiteral("  FROM torel_pec.pesagem_desossa pd"),
        QStringLiteral("  JOIN torel_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao"),
        QStringLiteral("  JOIN torel_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"),
        QStringLiteral("  JOIN torel_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao"),
        QStringLiteral(" WHERE op.id_tabela_pcp = i.id_tabela_pcp AND lp.tipo_processo = 'D'"),
    };
    // Stops after its joins, so each carcass count can join destinations before its own WHERE. The
    // carcasses reach the plan by company and by slaughter date equal to the plan's date, not by a
    // plan id.
    const QStringList carcacas{
        QStringLiteral("SELECT count(*)"),
        QStringLiteral("  FROM torel_pec.carcaca_pesagem c"),
        QStringLiteral("  JOIN torel_pec.lote_abate la ON c.id_lote_abate = la.id_lote_abate"),
        QStringLiteral(
            "  JOIN torel_pec.ordem_compra_gado o ON la.id_ordem_compra_gado = o.id_ordem_compra_gado"),
        QStringLiteral("  JOIN torel_pec.registro_abate r ON la.id_lote_abate = r.id_lote_abate"),
        QStringLiteral("                                 AND c.id_carcaca_pesagem = r.id_carcaca_pesagem"),
        QStringLiteral("  JOIN torel_pcp.tabela_pcp t ON t.data_programacao = o.data_abate"),
        QStringLiteral("                             AND t.codigo_empresa = o.codigo_empresa"),
        QStringLiteral("  JOIN torel_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao"),
        QStringLiteral("  JOIN torel_pcp.item_tabela_pcp it ON it.id_tabela_pcp = t.id_tabela_pcp"),
    };
    // Needs the aliases da and r, and follows a WHERE. A carcass classed 'NR' counts for a
    // destination of model 'N' but not for one of 'S' or 'B', which take 'EX' alone.
    const QString classificacao = QStringLiteral(
        "   AND ((da.modelo_rastreabilidade = 'N' AND r.resultado_classificacao IN ('EX', 'NR'))"
        "     OR (da.modelo_rastreabilidade IN ('S', 'B') AND r.resultado_classificacao = 'EX'))");
    // The four counts do not overlap. A weighing of another group's raw material fails both the
    // EXISTS and the NOT EXISTS test and is left out. The join to the sales order drops items
    // without one, and the last count takes only those. EXISTS rather than a join keeps a weighing
    // at one row however often its product is listed. count(*) gives 0 when nothing matches, so
    // the sum is never null.
    QStringList sql;
    sql << QStringLiteral("(") << desossa
        << QStringLiteral("   AND EXISTS (SELECT 1 FROM torel_pcp.grupo_materia_prima gm")
        << QStringLiteral("                WHERE gm.sequencial_produto = pd.sequencial_produto")
        << QStringLiteral("                  AND gm.id_grupo = p.id_grupo)") << QStringLiteral(") + (")
        << desossa << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM torel_pcp.grupo_materia_prima gm")
        << QStringLiteral("                    WHERE gm.sequencial_produto = pd.sequencial_produto)")
        << QStringLiteral(") + (") << carcacas
        << QStringLiteral("  JOIN torel_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda")
        << QStringLiteral("  JOIN torel_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate")
        << QStringLiteral(" WHERE it.id_item_tabela_pcp = i.id_item_tabela_pcp AND lp.tipo_processo = 'M'")
        << classificacao << QStringLiteral(") + (") << carcacas
        << QStringLiteral(" CROSS JOIN torel_pec.destino_abate da")
        << QStringLiteral(" WHERE it.id_item_tabela_pcp = i.id_item_tabela_pcp AND lp.tipo_processo = 'M'")
        << QStringLiteral("   AND it.id_ordem_venda IS NULL")
        << QStringLiteral("   AND da.mercado_interno = 1 AND da.tipo_destino = 'D'") << classificacao
        << QStringLiteral(")");
    return sql;
}

} // namespace

// Works in layers because a select list cannot use its own aliases: the lateral c counts the
// animals, x turns them into named quantities, and the outer select subtracts. With 10 animals and
// a factor of 4, 40 pieces came in; 12 boxes of the product, 8 of its group and 5 of compositions
// leave 40 - 25 = 15.
QStringList rastreabilidade() {
    // The group's boxes are divided by their own item's factor and multiplied by this item's: 6
    // boxes of factor 2 are 3 animals, or 12 pieces at factor 4. A null factor there counts as 1,
    // and a zero one skips the division, which would otherwise fail. The product itself is
    // excluded by its code, being counted in the column before. In the compositions MAX takes one
    // product, so sums of 7 and 9 add 9, not 16; products made from the group are then added in
    // full.
    QStringList sql{
        QStringLiteral("SELECT /*PRG #8214*/ x.*,"),
        QStringLiteral("       ROUND(x.quantidade_pc_entrada_conv - (x.quantidade_pc_saida_produto"),
        QStringLiteral("             + x.quantidade_pc_saida_grupo + x.quantidade_pc_composicao), 2)"),
        QStringLiteral("         AS quantidade_pc_restante"),
        QStringLiteral("  FROM (SELECT c.quantidade_cabeca_entrada,"),
        QStringLiteral("               c.quantidade_cabeca_entrada * i.fator_rastreabilidade_desossa"),
        QStringLiteral("                 AS quantidade_pc_entrada_conv,"),
        // the product's own boxes in the plan
        QStringLiteral("               (SELECT COALESCE(SUM(l.quantidade), 0) FROM torel_pcp.lote_entrada l"),
        QStringLiteral("                 WHERE l.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("                   AND l.sequencial_produto = p.sequencial_produto)"),
        QStringLiteral("                 AS quantidade_pc_saida_produto,"),
        // the group's other products, in animals by their own item's factor
        QStringLiteral("               ROUND((SELECT COALESCE(SUM(CASE"),
        QStringLiteral("                        WHEN COALESCE(ii.fator_rastreabilidade_desossa, 1) = 0"),
        QStringLiteral("                        THEN l.quantidade"),
        QStringLiteral(
            "                        ELSE l.quantidade / COALESCE(ii.fator_rastreabilidade_desossa, 1)"),
        QStringLiteral("                        END), 0)"),
        QStringLiteral("                        FROM torel_pcp.lote_entrada l"),
        QStringLiteral("                        JOIN torel_ven.produto pg ON pg.sequencial_produto = "
                       "l.sequencial_produto"),
        QStringLiteral("                        JOIN torel_pcp.item_tabela_pcp ii"),
        QStringLiteral("                          ON ii.id_item_tabela_pcp = l.id_item_tabela_pcp"),
        QStringLiteral("                         AND ii.id_tabela_pcp = l.id_tabela_pcp"),
        QStringLiteral("                         AND ii.sequencial_produto = l.sequencial_produto"),
        QStringLiteral("                       WHERE l.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("                         AND pg.id_grupo = p.id_grupo"),
        QStringLiteral("                         AND pg.codigo_produto <> p.codigo_produto)"),
        QStringLiteral(
            "                     * i.fator_rastreabilidade_desossa, 2) AS quantidade_pc_saida_grupo,"),
        // compositions: the largest product of the groups the product is
        // made of, and the products made of the product's group
        QStringLiteral("               COALESCE((SELECT MAX(s.quantidade)"),
        QStringLiteral("                           FROM (SELECT SUM(l.quantidade) AS quantidade"),
        QStringLiteral("                                   FROM torel_pcp.familia_composicao_produto f"),
        QStringLiteral(
            "                                   JOIN torel_ven.produto pr ON f.id_grupo = pr.id_grupo"),
        QStringLiteral("                                   JOIN torel_pcp.lote_entrada l"),
        QStringLiteral(
            "                                     ON l.sequencial_produto = pr.sequencial_produto"),
        QStringLiteral("                                  WHERE f.sequencial_produto = p.sequencial_produto"),
        QStringLiteral("                                    AND l.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("                                  GROUP BY pr.sequencial_produto) s), 0)"),
        QStringLiteral("             + COALESCE((SELECT SUM(l.quantidade) FROM torel_pcp.lote_entrada l"),
        QStringLiteral("                          WHERE l.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("                            AND l.sequencial_produto IN"),
        QStringLiteral("                                (SELECT f.sequencial_produto"),
        QStringLiteral("                                   FROM torel_pcp.familia_composicao_produto f"),
        QStringLiteral("                                  WHERE f.id_grupo = p.id_grupo)), 0)"),
        QStringLiteral("                 AS quantidade_pc_composicao"),
        QStringLiteral("          FROM torel_pcp.item_tabela_pcp i"),
        QStringLiteral("          JOIN torel_ven.produto p ON i.sequencial_produto = p.sequencial_produto"),
        QStringLiteral("          CROSS JOIN LATERAL (SELECT"),
    };
    // Placed inside the lateral so that the count can see i and p, and is written once though two
    // columns use it.
    sql << cabecasEntrada();
    // Item and product code must both match; an item of another product gives no row.
    sql << QStringLiteral("            AS quantidade_cabeca_entrada) c")
        << QStringLiteral("         WHERE i.id_item_tabela_pcp = :ID_ITEM_TABELA_PCP")
        << QStringLiteral("           AND p.codigo_produto = :CODIGO_PRODUTO) x");
    return sql;
}

QStringList itemDaOrdem() {
    // The product code is a check on the item: an id paired with another product's code finds no
    // row.
    return {
        QStringLiteral("select /*PRG #8214*/ i.situacao, i.quantidade_produzida"),
        QStringLiteral("  from torel_pcp.item_tabela_pcp i, torel_ven.produto p"),
        QStringLiteral(" where i.sequencial_produto = p.sequencial_produto"),
        QStringLiteral("   and i.id_item_tabela_pcp = :id_item_tabela_pcp"),
        QStringLiteral("   and p.codigo_produto = :codigo_produto"),
    };
}

QStringList quantidadePlanejada() {
    // The quantity to produce includes the tolerance as a percentage: 200 with a tolerance of 5
    // gives 200 + 200 * 5 / 100 = 210, and a null tolerance leaves 200. The item id filters both
    // the boxes and the item, since plan and product alone would also pair boxes with another item
    // of the same product in the plan. Because of the grouping, an item without boxes gives no
    // row, not a count of 0.
    return {
        QStringLiteral("select /*PRG #8214*/ count(1) quantidade, sum(l.peso) peso, i.situacao,"),
        QStringLiteral(
            "       i.quantidade_produzir + ((i.quantidade_produzir * nvl(i.tolerancia, 0)) / 100)"),
        QStringLiteral("         as quantidade_produzir"),
        QStringLiteral("  from torel_ven.produto p, torel_pcp.lote_entrada l, torel_pcp.item_tabela_pcp i"),
        QStringLiteral(" where l.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral("   and p.sequencial_produto = l.sequencial_produto"),
        QStringLiteral("   and p.sequencial_produto = i.sequencial_produto"),
        QStringLiteral("   and l.id_tabela_pcp = :id_tabela_pcp"),
        QStringLiteral("   and p.codigo_produto = :codigo_produto"),
        QStringLiteral("   and l.id_item_tabela_pcp = :id_item_tabela_pcp"),
        QStringLiteral("   and i.id_item_tabela_pcp = :id_item_tabela_pcp"),
        QStringLiteral(" group by i.situacao, i.quantidade_produzir, i.tolerancia"),
    };
}

QStringList concluiItem() {
    // Takes the product's sequencial_produto, where the item queries above take its
    // codigo_produto. A pair that does not match updates no row. The present state is not tested,
    // so a second run simply sets 'C' again.
    return {
        QStringLiteral("update /*PRG #8214*/ torel_pcp.item_tabela_pcp"),
        QStringLiteral("   set situacao = 'C'"),
        QStringLiteral(" where id_item_tabela_pcp = :id_item_tabela_pcp"),
        QStringLiteral("   and sequencial_produto = :sequencial_produto"),
    };
}

QStringList diasEstoqueFuturo() {
    // The company's parameter is reached through the product's warehouse. NVL turns a null setting
    // into 0, but a product without a matching warehouse or parameter row gives no row at all,
    // which the reader must tell apart from 0.
    return {
        QStringLiteral("select /*PRG #8214*/ NVL(dias_futuros_estoque, 0) as dias_futuros_estoque"),
        QStringLiteral(
            "  from torel_ven.produto pr, torel_mat.almoxarifado a, torel_mat.parametro_materiais p"),
        QStringLiteral(" where p.codigo_empresa = a.codigo_empresa"),
        QStringLiteral("   and a.codigo_almoxarifado = pr.codigo_almoxarifado"),
        QStringLiteral("   and pr.codigo_produto = :codigo_produto"),
    };
}

QStringList situacaoDoPlano() {
    // Selecting from dual gives one row whatever the plan, so the answer lies in the value and not
    // in whether a row came back. The text is cut to 30 characters.
    return {
        QStringLiteral("select /*PRG #8214*/"),
        QStringLiteral(
            "       substr(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(:id_tabela_pcp), 1, 30)"),
        QStringLiteral("         as situacao"),
        QStringLiteral("  from dual"),
    };
}

QStringList parametroRendimento() {
    // An existence test: the value is always 1 and only the presence of a row matters. The path
    // runs from product to group, family, the family's raw materials and a product made from that
    // material; a gap anywhere gives no row, and several materials give several rows.
    return {
        QStringLiteral("select /*PRG #8214*/ 1"),
        QStringLiteral("  from torel_ven.produto p, torel_pcp.grupo g, torel_pcp.familia f,"),
        QStringLiteral(
            "       torel_pcp.familia_materia_prima mp, torel_mat.material m, torel_ven.produto pmp"),
        QStringLiteral(" where p.sequencial_produto = :sequencial_produto"),
        QStringLiteral("   and p.id_grupo = g.id_grupo"),
        QStringLiteral("   and g.id_familia = f.id_familia"),
        QStringLiteral("   and f.id_familia = mp.id_familia"),
        QStringLiteral("   and mp.codigo_material = m.codigo_material"),
        QStringLiteral("   and m.codigo_material = pmp.codigo_material"),
    };
}

QStringList saldoRetorno() {
    // The entry weight is summed per order before the returns are joined. Entries of 100 and 150
    // with returns of 30 and 20 leave 250 - 50 = 200; joined in one step, each entry would repeat
    // for each return and the entry would come to 500. The left join and NVL keep an order without
    // returns at its full weight. Only weighings whose piece type is set for this product, in the
    // plan's own company, count, and the largest balance comes first.
    return {
        QStringLiteral("SELECT /*PRG #8214*/ e.id_ordem_producao,"),
        QStringLiteral("       e.peso_entrada - NVL(SUM(edr.peso_retorno), 0) AS saldo_retorno"),
        QStringLiteral("  FROM (SELECT op.id_ordem_producao, SUM(pd.peso) AS peso_entrada"),
        QStringLiteral("          FROM torel_pcp.ordem_producao op"),
        QStringLiteral("          JOIN torel_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"),
        QStringLiteral(
            "          JOIN torel_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao"),
        QStringLiteral("          JOIN torel_ven.produto p ON p.sequencial_produto = pd.sequencial_produto"),
        QStringLiteral(
            "          JOIN torel_pcp.parametros_produto_retorno ppr ON ppr.tipo_peca_retorno = p.tipo_peca"),
        QStringLiteral("          JOIN torel_pcp.parametros pr ON pr.id_parametros = ppr.id_parametros"),
        QStringLiteral("         WHERE op.id_tabela_pcp = :ID_TABELA_PCP"),
        QStringLiteral("           AND ppr.sequencial_produto = :SEQUENCIAL_PRODUTO"),
        QStringLiteral("           AND pr.codigo_empresa = t.codigo_empresa"),
        QStringLiteral("         GROUP BY op.id_ordem_producao) e"),
        QStringLiteral("  LEFT JOIN torel_pec.entrada_desossa_retorno edr"),
        QStringLiteral("    ON edr.id_ordem_producao = e.id_ordem_producao"),
        QStringLiteral(" GROUP BY e.id_ordem_producao, e.peso_entrada"),
        QStringLiteral(" ORDER BY saldo_retorno DESC"),
    };
}

QStringList recepcaoRastreada() {
    // Boxes of the reception itself carry its item (id_item_recepcao_produto);
    // boxes produced from it carry a plan and are no returns.
    const QString recebido =
        QStringLiteral("COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso END), 0)");
    // Disjoint from the received sum, as the reception item is set there and null here. A box with
    // neither a reception item nor a plan, or one carrying a returned lot's item, counts in
    // neither.
    const QString produzido = QStringLiteral(
        "COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL"
        " AND l.id_item_lote_devolucao IS NULL THEN l.peso END), 0)");
    // Received boxes of 20 and 30 and a produced one of 12 give 50, 12 and a balance of 38. Each
    // sum has its own COALESCE, as a null on either side would make the balance null. The boxes
    // are inner joined, so a traced item without any gives no row. Every plain column selected
    // must also stand in the GROUP BY, including those inside COALESCE and substr.
    return {
        QStringLiteral("select /*PRG #8214*/ r.id_recepcao_produto as id_ordemRecebimento,"),
        QStringLiteral("       i.id_recepcao_item_rastreado, r.data_recepcao,"),
        QStringLiteral("       pr.codigo_produto, substr(pr.descricao, 1, 40) as descricao_produto,"),
        QStringLiteral("       COALESCE(i.sif, r.certificado_sanitario) as sif,"),
        QStringLiteral("       COALESCE(i.tipo, r.tipo_certificado) as tipo,"),
        QStringLiteral("       COALESCE(i.documento, r.certificado_sanitario) as documento,"),
        QStringLiteral("       i.data_producao, i.data_validade, i.lote,"),
        QStringLiteral("       ") + recebido + QStringLiteral(" as Recepcionado,"),
        QStringLiteral("       ") + produzido + QStringLiteral(" as Produzido,"),
        QStringLiteral("       ") + recebido + QStringLiteral(" - ") + produzido +
            QStringLiteral(" as Saldo,"),
        QStringLiteral("       pr.codigo_unidade_medida"),
        QStringLiteral("  from torel_pcp.recepcao_item_rastreado i"),
        QStringLiteral(
            "  join torel_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto"),
        QStringLiteral("  join torel_ven.produto pr on pr.sequencial_produto = i.sequencial_produto"),
        QStringLiteral(
            "  join torel_pcp.lote_entrada l on l.id_rastreio_origem = i.id_recepcao_item_rastreado"),
        QStringLiteral(" where nvl(i.ignorar_recepcao, 0) = 0"),
        QStringLiteral("   and i.id_recepcao_item_rastreado = :id_recepcao_item_rastreado"),
        QStringLiteral(" group by i.id_recepcao_item_rastreado, pr.codigo_produto, pr.descricao,"),
        QStringLiteral("          pr.codigo_unidade_medida, i.sif, i.tipo, i.documento, i.data_producao,"),
        QStringLiteral("          i.data_validade, i.lote, r.tipo_certificado, r.certificado_sanitario,"),
        QStringLiteral("          r.id_recepcao_produto, r.data_recepcao"),
    };
}

} // namespace labels::checksql
