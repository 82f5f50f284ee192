#include "BenchData.h"

#include "PlainConnection.h"

namespace bench {

namespace {

const char* const kSeed[] = {
    "INSERT INTO torel_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, codigo_fabrica,"
    " tipo_processo, origem_processo, codigo_almoxarifado_producao, utiliza_esteira_automatizada,"
    " informar_qtde_pecas, id_layout_pre_etq_produto, utiliza_pre_etq_quantidade, pre_etiqueta_qtd_produtos,"
    " pre_etiqueta_idalfanumerico, ativa) VALUES"
    " (9001, 1, 'Benchmark - ZPL', '41', 'D', 'D', 1, 1, 0, 2, 0, 0, 0, 1),"
    " (9002, 1, 'Benchmark - campos fixos', '42', 'D', 'D', 1, 1, 0, 1, 0, 0, 0, 1),"
    " (9003, 1, 'Benchmark - resumo', '43', 'D', 'D', 1, 1, 0, 2, 0, 0, 0, 1)",

    "INSERT INTO torel_pcp.usuario_linha_producao (id_usuario_linha_producao, usuario, id_linha_producao)"
    " VALUES (9001, 'operador', 9001), (9002, 'operador', 9002), (9003, 'operador', 9003)",

    "INSERT INTO torel_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, id_familia,"
    " data_programacao) VALUES"
    " (9001, 1, 9001, 2, date_trunc('day', localtimestamp(0))),"
    " (9002, 1, 9002, 2, date_trunc('day', localtimestamp(0)))",

    "INSERT INTO torel_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto,"
    " quantidade_produzir, tipo_unidade_medida) VALUES (9001, 9001, 6, 100, 'C'), (9002, 9002, 6, 100, 'C')",

    "INSERT INTO torel_ven.layout_exp (id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, ativo,"
    " novo_layout, sql, layout_etiqueta) VALUES (9001, 'Caixa produzida ZPL', 'CXA', 'ZPL', 'E', 1, 1, 1,"
    " 'select le.numero_caixa, pr.codigo_produto, pr.descricao as descricao_produto,"
    "         to_char(le.peso, ''FM990D000'') as peso, le.quantidade as pecas,"
    "         to_char(le.data_producao, ''DD/MM/YYYY'') as data_producao"
    "    from torel_pcp.lote_entrada le"
    "    join torel_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"
    "   where le.numero_caixa = :NUMERO_CAIXA',"
    " E'^XA\\r\\n^CI28\\r\\n^PW812\\r\\n^FO30,30^A0N,45,45^FD<<DESCRICAO_PRODUTO>>^FS\\r\\n"
    "^FO30,90^A0N,30,30^FDProduto: <<CODIGO_PRODUTO>>  Peças: <<PECAS>>  Peso: <<PESO>> kg^FS\\r\\n"
    "^FO30,135^A0N,30,30^FDProdução: <<DATA_PRODUCAO>>^FS\\r\\n"
    "^FO30,190^BY3^BCN,160,Y,N,N^FD<<NUMERO_CAIXA>>^FS\\r\\n^XZ\\r\\n')",

    // Pre-labels of products 1 to 10 (families 1 and 2) on the summary's line.
    "INSERT INTO torel_pcp.pre_etiqueta (usuario_criacao, data_criacao, sequencial_produto,"
    " id_familia_rendimento, id_linha_producao)"
    " SELECT 'operador', date_trunc('day', localtimestamp(0)) + interval '1 hour'"
    "        - CASE WHEN g % 2 = 0 THEN interval '1 day' ELSE interval '0 days' END,"
    "        1 + g % 10, CASE WHEN g % 10 < 5 THEN 1 ELSE 2 END, 9003"
    "   FROM generate_series(1, $1::integer) g",

    "INSERT INTO torel_pcp.producao_automatica (id_pre_etiqueta, id_lote_entrada)"
    " SELECT id_pre_etiqueta, 2 FROM torel_pcp.pre_etiqueta"
    "  WHERE id_linha_producao = 9003 AND id_pre_etiqueta % 4 = 0",

    "ANALYZE",
};

QByteArray identifier(const QString& name) {
    QString n = name;
    return '"' + n.replace(QLatin1Char('"'), QLatin1String("\"\"")).toUtf8() + '"';
}

} // namespace

void seed(PlainConnection& admin, int preLabels) {
    for (const char* statement : kSeed) {
        const QByteArray sql(statement);
        if (sql.contains("$1"))
            admin.exec(sql, {QByteArray::number(preLabels)});
        else
            admin.exec(sql);
    }
}

void copyDatabase(PlainConnection& admin, const QString& from, const QString& to) {
    dropDatabase(admin, to);
    admin.exec("CREATE DATABASE " + identifier(to) + " TEMPLATE " + identifier(from));
    // ALTER DATABASE ... SET stays with the database it was made for.
    admin.exec("INSERT INTO pg_db_role_setting (setdatabase, setrole, setconfig)"
               " SELECT (SELECT oid FROM pg_database WHERE datname = $2), s.setrole, s.setconfig"
               "   FROM pg_db_role_setting s"
               "  WHERE s.setdatabase = (SELECT oid FROM pg_database WHERE datname = $1)",
               {from.toUtf8(), to.toUtf8()});
}

void dropDatabase(PlainConnection& admin, const QString& name) {
    admin.exec("DROP DATABASE IF EXISTS " + identifier(name));
}

} // namespace bench
