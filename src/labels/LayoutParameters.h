#pragma once

// The label's values that a layout's data query may ask for by name.

#include "labels/EtiquetaZPL.h"
#include "labels/TEtiqueta.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace data {
class Query;
}

namespace labels {

class LeiturasDoTrabalho;

// A parameter name and its text, from the caller's additional-parameters view.
using ParametrosAdicionais = std::vector<std::pair<QString, QString>>;

// The template path's list: one entry for each parameter of the label that
// declarados names (any letter case), in a fixed order, then every additional
// parameter whether declared or not. quantidadeEtiquetasInternas is the job's
// count of internal labels. Look-ups run only for declared parameters, through
// the job's reads (kept for its other labels; without them, read for this
// list alone); their failures are raised.
std::unique_ptr<TParametrosEtiquetaList> ParametrosModelo(const TEtiqueta& etiqueta,
                                                          int32_t quantidadeEtiquetasInternas,
                                                          const QStringList& declarados,
                                                          const ParametrosAdicionais& adicionais,
                                                          LeiturasDoTrabalho* leituras = nullptr);

// The fixed-field path: gives every parameter of the query that the label
// knows its type and value. Others stay null. A null similar-product key or
// carcass weighing that the query asks for raises session::ModuleError.
// Look-ups as for ParametrosModelo.
void BindParametrosCamposFixos(data::Query& query, const TEtiqueta& etiqueta,
                               LeiturasDoTrabalho* leituras = nullptr);

} // namespace labels
