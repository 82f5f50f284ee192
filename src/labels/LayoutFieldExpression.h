#pragma once

// One field of a fixed-field layout as an expression of the render query.

#include "data/Types.h"

#include <QString>

#include <vector>

namespace data {
class Query;
}

namespace labels {

// A field of a fixed-field layout, as the layout-fields query gives it.
struct CampoLayout {
    int fixo = 0;               // 1: the record pads its fields to their size
    QString tipo;               // "V" a column, "U" a column of hex UTF-16, else a constant
    QString conteudo;           // the column's name, or the constant text
    QString formato;            // format model of numbers and dates
    QString tamanho;            // width when padding, as text
    QString ordemRegistro;      // the record's position: its fields' common alias X<ordem>
    int eliminaEspacoVazio = 0; // 1: trim instead of padding

    // Every row of the opened layout-fields query, in its order.
    static std::vector<CampoLayout> fromQuery(const data::Query& campos);
};

// Appends the field's expression to the select list of the render query, or
// nothing (a column of a kind that renders no text). dados are the fields of
// the opened data query: a "V" or "U" field names one of them, found without
// regard to letter case and written by its server name; naming none raises
// session::ModuleError. A "U" field sets impressaoDll (direct mode for the
// whole label). Values reach the SQL text only as quoted literals and
// identifiers.
void LayoutFieldExpression(const CampoLayout& campo, const std::vector<data::FieldInfo>& dados,
                           QString& selectList, bool& impressaoDll);

// The data query's field a layout names: the same server name, else the same
// reported name, else the same name in any letter case; nullptr when none.
const data::FieldInfo* campoDados(const std::vector<data::FieldInfo>& dados, const QString& nome);

} // namespace labels
