#include "labels/BoxNumberStatements.h"

namespace labels::numsql {

QStringList codigoFabrica() {
    return {
        QStringLiteral("select /*PRG #8214*/ lp.codigo_fabrica"),
        QStringLiteral("  from torel_pcp.linha_producao lp"),
        QStringLiteral(" where lp.id_linha_producao = :id_linha_producao"),
    };
}

QStringList parametrosNumeracao() {
    return {
        QStringLiteral("select /*PRG #8214*/ p.*, e.sif, p.imprime_empresa"),
        QStringLiteral("  from torel_pcp.parametro_numero_etiqueta p, torel_fis.empresa e"),
        QStringLiteral(" where p.codigo_empresa = e.codigo_empresa"),
        QStringLiteral("   and e.codigo_empresa = :codigo_empresa"),
    };
}

} // namespace labels::numsql
