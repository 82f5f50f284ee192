#pragma once

#include <QStringList>

// The SQL of box numbering: the line's factory code and the company's
// numbering parameters. Fixed texts; every value is a bound parameter.
namespace labels::numsql {

// :id_linha_producao -> codigo_fabrica
QStringList codigoFabrica();
// :codigo_empresa -> the company's numbering parameters (formato_numero_caixa,
// imprime_empresa); no row when the company has none.
QStringList parametrosNumeracao();

} // namespace labels::numsql
