#include "prelabel/PreLabelStatements.h"

// The server's date is LOCALTIMESTAMP(0), the stand-in's SYSDATE; trunc() of a
// date-time is the day it falls on.
namespace prelabel::sql {

QStringList linhas() {
    return {
        QStringLiteral(
            "SELECT l.ID_LINHA_PRODUCAO, l.CODIGO_EMPRESA, l.DESCRICAO, l.CODIGO_ALMOXARIFADO_PRODUCAO,"),
        QStringLiteral(
            "       l.FORNECEDOR_ESTEIRA_AUTOMAT, l.UTILIZA_ESTEIRA_AUTOMATIZADA, l.INFORMAR_QTDE_PECAS,"),
        QStringLiteral("       l.ID_LAYOUT_PRE_ETQ_PRODUTO, l.ID_LAYOUT_PRE_ETQ_QUANTIDADE,"),
        QStringLiteral("       COALESCE(l.UTILIZA_PRE_ETQ_QUANTIDADE, 0) UTILIZA_PRE_ETQ_QUANTIDADE,"),
        QStringLiteral("       COALESCE(l.PRE_ETIQUETA_QTD_PRODUTOS, 0) PRE_ETIQUETA_QTD_PRODUTOS,"),
        QStringLiteral("       COALESCE(l.PRE_ETIQUETA_IDALFANUMERICO, 0) PRE_ETIQUETA_IDALFANUMERICO"),
        QStringLiteral("  FROM TOREL_PCP.LINHA_PRODUCAO l"),
        QStringLiteral("  JOIN TOREL_FIS.EMPRESA e ON e.CODIGO_EMPRESA = l.CODIGO_EMPRESA"),
        QStringLiteral(
            "  JOIN TOREL_PCP.USUARIO_LINHA_PRODUCAO u ON u.ID_LINHA_PRODUCAO = l.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE e.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TOREL.EMPRESAS_PERMITIDAS)"),
        QStringLiteral("   AND l.ATIVA = 1"),
        QStringLiteral("   AND l.UTILIZA_ESTEIRA_AUTOMATIZADA = 1"),
        QStringLiteral("   AND u.USUARIO = TRIM(USER)"),
        QStringLiteral(" ORDER BY l.DESCRICAO"),
    };
}

// The line's pre-labels with their automatic production records are read
// once; the two selections over them keep one row per pre-label and record
// (UNION ALL): a product's rows are alike, and a plain UNION would fold them.
QStringList resumo() {
    return {
        QStringLiteral(
            "with e as (select pr.sequencial_produto, pr.codigo_produto, pr.descricao desc_produto,"),
        QStringLiteral("                  f.codigo_familia, f.descricao desc_familia,"),
        QStringLiteral("                  trunc(e.data_criacao) dia, p.id_lote_entrada"),
        QStringLiteral("             from torel_pcp.pre_etiqueta e"),
        QStringLiteral(
            "             join torel_ven.produto pr on e.sequencial_produto = pr.sequencial_produto"),
        QStringLiteral("             join torel_pcp.familia f on e.id_familia_rendimento = f.id_familia"),
        QStringLiteral("             left join torel_pcp.producao_automatica p"),
        QStringLiteral("                    on e.id_pre_etiqueta = p.id_pre_etiqueta"),
        QStringLiteral("            where e.id_linha_producao = :id_linha_producao)"),
        QStringLiteral("select x.sequencial_produto, x.codigo_produto, x.desc_produto,"),
        QStringLiteral("       x.codigo_familia, x.desc_familia,"),
        QStringLiteral("       sum(x.sobras) sobras, sum(x.geradas_hoje) geradas_hoje,"),
        QStringLiteral("       count(x.id_lote_entrada) consumidas,"),
        QStringLiteral("       sum(x.sobras) + sum(x.geradas_hoje) total,"),
        QStringLiteral("       sum(x.sobras) + sum(x.geradas_hoje) - count(x.id_lote_entrada) saldo"),
        QStringLiteral(
            "  from (select e.sequencial_produto, e.codigo_produto, e.desc_produto, e.codigo_familia,"),
        QStringLiteral(
            "               e.desc_familia, 1 sobras, 0 geradas_hoje, cast(null as numeric) id_lote_entrada"),
        QStringLiteral("          from e"),
        QStringLiteral("         where e.id_lote_entrada is null"),
        QStringLiteral("           and e.dia < trunc(localtimestamp(0))"),
        QStringLiteral("        union all"),
        QStringLiteral(
            "        select e.sequencial_produto, e.codigo_produto, e.desc_produto, e.codigo_familia,"),
        QStringLiteral("               e.desc_familia, 0 sobras, 1 geradas_hoje, e.id_lote_entrada"),
        QStringLiteral("          from e"),
        QStringLiteral("         where e.dia = trunc(localtimestamp(0))) x"),
        QStringLiteral(" group by x.sequencial_produto, x.codigo_produto, x.desc_produto,"),
        QStringLiteral("          x.codigo_familia, x.desc_familia"),
        QStringLiteral(" order by x.codigo_familia, x.codigo_produto"),
    };
}

// The plan items are read first and grouped outside, so that the unit and the
// line's mode are plain columns of the grouping; "Gerar" is taken from the
// suggestion outside that. CASE, not DECODE: only a plan by weight divides by
// the net weight.
QStringList produtos() {
    return {
        QStringLiteral("select y.sel, y.sequencial_produto, y.codigo_produto, y.desc_produto,"),
        QStringLiteral("       y.codigo_familia, y.id_familia, y.desc_familia,"),
        QStringLiteral("       y.quantidade_produzir, y.unidade, y.peso_medio, y.existentes, y.impressas,"),
        QStringLiteral("       y.sugerido,"),
        QStringLiteral("       case when y.pre_etiqueta_qtd_produtos = 0 then y.sugerido else 0 end gerar"),
        QStringLiteral("  from (select 0 sel, x.sequencial_produto, x.codigo_produto, x.desc_produto,"),
        QStringLiteral("               x.codigo_familia, x.id_familia, x.desc_familia,"),
        QStringLiteral(
            "               sum(x.quantidade_produzir) quantidade_produzir, x.unidade, x.peso_medio,"),
        QStringLiteral("               x.existentes, 0 impressas,"),
        QStringLiteral("               case when x.unidade = 'KG'"),
        QStringLiteral("                    then round(sum(x.quantidade_produzir) / x.peso_medio"),
        QStringLiteral(
            "                               + (sum(x.quantidade_produzir) / x.peso_medio) * :margem / 100)"),
        QStringLiteral("                    else round(sum(x.quantidade_produzir)"),
        QStringLiteral("                               + sum(x.quantidade_produzir) * :margem / 100)"),
        QStringLiteral("               end - 0 sugerido,"),
        QStringLiteral("               x.pre_etiqueta_qtd_produtos"),
        QStringLiteral(
            "          from (select pr.sequencial_produto, pr.codigo_produto, pr.descricao desc_produto,"),
        QStringLiteral("                       f.codigo_familia, f.id_familia, f.descricao desc_familia,"),
        QStringLiteral("                       i.quantidade_produzir,"),
        QStringLiteral(
            "                       case when i.tipo_unidade_medida = 'P' then 'KG' else 'CX' end unidade,"),
        QStringLiteral("                       pr.peso_liquido peso_medio,"),
        QStringLiteral("                       (select count(*)"),
        QStringLiteral("                          from torel_pcp.pre_etiqueta e"),
        QStringLiteral("                         where e.id_linha_producao = t.id_linha_producao"),
        QStringLiteral("                           and e.sequencial_produto = pr.sequencial_produto"),
        QStringLiteral("                           and e.id_familia_rendimento = f.id_familia"),
        QStringLiteral(
            "                           and trunc(e.data_criacao) = trunc(localtimestamp(0))) existentes,"),
        QStringLiteral(
            "                       coalesce(l.pre_etiqueta_qtd_produtos, 0) pre_etiqueta_qtd_produtos"),
        QStringLiteral("                  from torel_pcp.tabela_pcp t"),
        QStringLiteral(
            "                  join torel_pcp.item_tabela_pcp i on t.id_tabela_pcp = i.id_tabela_pcp"),
        QStringLiteral(
            "                  join torel_ven.produto pr on i.sequencial_produto = pr.sequencial_produto"),
        QStringLiteral("                  join torel_pcp.familia f on f.id_familia = t.id_familia"),
        QStringLiteral(
            "                  join torel_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"),
        QStringLiteral("                 where t.id_linha_producao = :id_linha_producao"),
        QStringLiteral("                   and t.data_programacao = trunc(:data_programacao)) x"),
        QStringLiteral(
            "         group by x.sequencial_produto, x.codigo_produto, x.desc_produto, x.codigo_familia,"),
        QStringLiteral(
            "                  x.id_familia, x.desc_familia, x.unidade, x.peso_medio, x.existentes,"),
        QStringLiteral("                  x.pre_etiqueta_qtd_produtos) y"),
        QStringLiteral(" order by y.codigo_familia, y.codigo_produto"),
    };
}

QStringList qtdePecas() {
    return {
        QStringLiteral(
            "select id_produto_pecas, sequencial_produto, quantidade_pecas, quantidade_etiquetas,"),
        QStringLiteral("       data_programacao"),
        QStringLiteral("  from torel_pcp.produto_pecas"),
        QStringLiteral(" where sequencial_produto = :sequencial_produto"),
        QStringLiteral("   and trunc(data_programacao) = :data_programacao"),
        QStringLiteral(" order by id_produto_pecas"),
    };
}

QStringList qtdePecasInsert() {
    return {
        QStringLiteral("insert into torel_pcp.produto_pecas"),
        QStringLiteral("  (id_produto_pecas, sequencial_produto, quantidade_pecas, quantidade_etiquetas,"),
        QStringLiteral("   data_programacao)"),
        QStringLiteral("values"),
        QStringLiteral(
            "  (:id_produto_pecas, :sequencial_produto, :quantidade_pecas, :quantidade_etiquetas,"),
        QStringLiteral("   :data_programacao)"),
    };
}

QStringList qtdePecasUpdate() {
    return {
        QStringLiteral("update torel_pcp.produto_pecas"),
        QStringLiteral("   set id_produto_pecas = :id_produto_pecas,"),
        QStringLiteral("       sequencial_produto = :sequencial_produto,"),
        QStringLiteral("       quantidade_pecas = :quantidade_pecas,"),
        QStringLiteral("       quantidade_etiquetas = :quantidade_etiquetas,"),
        QStringLiteral("       data_programacao = :data_programacao"),
        QStringLiteral(" where id_produto_pecas = :OLD_id_produto_pecas"),
    };
}

QStringList qtdePecasDelete() {
    return {
        QStringLiteral("delete from torel_pcp.produto_pecas"),
        QStringLiteral(" where id_produto_pecas = :OLD_id_produto_pecas"),
    };
}

QStringList etiquetasPecasDoDia() {
    return {
        QStringLiteral("select sequencial_produto,"),
        QStringLiteral("       sum(greatest(trunc(coalesce(quantidade_etiquetas, 0)), 0)) etiquetas"),
        QStringLiteral("  from torel_pcp.produto_pecas"),
        QStringLiteral(" where trunc(data_programacao) = :data_programacao"),
        QStringLiteral(" group by sequencial_produto"),
    };
}

// Rows are copied in the order of their ids; nextval runs after the sort.
QStringList copiaPecasAnteriores() {
    return {
        QStringLiteral("insert into torel_pcp.produto_pecas"),
        QStringLiteral("  (id_produto_pecas, sequencial_produto, quantidade_pecas, quantidade_etiquetas,"),
        QStringLiteral("   data_programacao)"),
        QStringLiteral(
            "select nextval('torel_pcp.sq_produto_pecas'), p.sequencial_produto, p.quantidade_pecas,"),
        QStringLiteral("       0, :data_programacao"),
        QStringLiteral("  from torel_pcp.produto_pecas p"),
        QStringLiteral(" where p.sequencial_produto = :sequencial_produto"),
        QStringLiteral("   and trunc(p.data_programacao) ="),
        QStringLiteral("       (select max(trunc(a.data_programacao))"),
        QStringLiteral("          from torel_pcp.produto_pecas a"),
        QStringLiteral("         where a.sequencial_produto = :sequencial_produto"),
        QStringLiteral("           and trunc(a.data_programacao) < :data_programacao)"),
        QStringLiteral(" order by p.id_produto_pecas"),
    };
}

QStringList zeraEtiquetasOutrasDatas() {
    return {
        QStringLiteral(" update torel_pcp.produto_pecas set quantidade_etiquetas = 0 "),
        QStringLiteral(" where sequencial_produto      = :sequencial_produto"),
        QStringLiteral(" and trunc(data_programacao)  <> :data_programacao   "),
    };
}

QStringList layout() {
    return {
        QStringLiteral("select id_layout_exp, id_idioma, ativo, novo_layout"),
        QStringLiteral("  from torel_ven.layout_exp"),
        QStringLiteral(" where id_layout_exp = :id_layout_exp"),
    };
}

QStringList inserePreEtiqueta() {
    return {
        QStringLiteral("insert into torel_pcp.pre_etiqueta"),
        QStringLiteral("  (id_pre_etiqueta, usuario_criacao, data_criacao, sequencial_produto,"),
        QStringLiteral("   id_familia_rendimento, id_linha_producao, pecas, quantidade_pecas, id_alfa)"),
        QStringLiteral("values"),
        QStringLiteral("  (:id_pre_etiqueta, USER, localtimestamp(0), :sequencial_produto,"),
        QStringLiteral("   :id_familia_rendimento, :id_linha_producao, :pecas, :pecas, :id_alfa)"),
    };
}

QStringList idAlfanumerico() {
    return {QStringLiteral(" select torel_pcp.sequence_alphanumerico(:p_sequencia,7) sequencia from dual ")};
}

QStringList limiteEsperaBloqueio() {
    return {QStringLiteral("select set_config('lock_timeout', :espera, true)")};
}

QStringList limparClausula() {
    return {QStringLiteral("delete from torel.clausula_in  ")};
}

QStringList listaQuantidade() {
    return {QStringLiteral("select numero, chave, 0 gerar, caracter situacao from torel.clausula_in")};
}

} // namespace prelabel::sql
