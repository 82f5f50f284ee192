#pragma once

// Template (ZPL) layouts: the label's named values and their printing.

#include "data/Variant.h"
#include "labels/LabelError.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace labels {

// A template layout that gives nothing to print for a label: its data query
// has no row, or only rows whose filled template is blank, or the station's
// resolution code is none the layout has a template for. The text is the
// operator's.
class EtiquetaEmBranco : public LabelError {
public:
    using LabelError::LabelError;
};

// The data type a label value is bound with. The numbers are the ones the
// operator sees in the binding error message.
enum class TipoDados : int32_t { Texto = 1, Inteiro = 3, Numero = 6, DataHora = 11 };

// One named value of a label, as the layout's data query asks for it.
struct TParametrosEtiqueta {
    QString nome; // as written in the data query, without the colon
    data::Variant valor;
    TipoDados tipoDados = TipoDados::Texto;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// What printing a template layout takes from the layout's row.
struct ModeloLayout {
    QString sql;                    // the data query
    std::array<QString, 3> modelos; // the templates of 203, 300 and 600 dpi
};

// What a label job does around the sending of a layout's texts: aprova sees
// every filled text before the first is sent (false sends nothing, marks
// nothing, and PrintLayout gives false); antesDeEnviar runs before each text
// goes to the port, after the layout has been marked used; enviado after the
// port has taken it.
struct EnvioLayout {
    std::function<bool(const std::vector<QString>&)> aprova;
    std::function<void()> antesDeEnviar;
    std::function<void(const QString&)> enviado;
};

// The label's values in the order they were added. The list owns its
// entries; names may repeat, and a lookup by name finds the first.
class TParametrosEtiquetaList {
public:
    TParametrosEtiquetaList() = default;
    TParametrosEtiquetaList(const TParametrosEtiquetaList&) = delete;
    TParametrosEtiquetaList& operator=(const TParametrosEtiquetaList&) = delete;
    TParametrosEtiquetaList(TParametrosEtiquetaList&&) = default;
    TParametrosEtiquetaList& operator=(TParametrosEtiquetaList&&) = default;

    // Takes ownership of Value; gives its position.
    int32_t Add(PParametrosEtiqueta Value);
    int32_t Add(std::unique_ptr<TParametrosEtiqueta> Value);
    int32_t Add(const QString& nome, const data::Variant& valor, TipoDados tipoDados);

    // Raises std::out_of_range for a position the list does not have.
    PParametrosEtiqueta Get(int32_t Index) const;
    // The first entry whose name equals ParamName in upper case; none without one.
    PParametrosEtiqueta GetParam(const QString& ParamName) const;

    PParametrosEtiqueta Items(int32_t Index) const { return Get(Index); }
    PParametrosEtiqueta Params(const QString& ParamName) const { return GetParam(ParamName); }
    int32_t Count() const { return static_cast<int32_t>(m_items.size()); }

    // Prints a template layout: picks the template of the resolution code (empty
    // = the work station's), runs the layout's data query (or sqlFixa when not
    // empty) with the list's values, and sends the template filled from each
    // row to the port, marking the layout used per row. Statements run on the
    // connection "Data_Base". Failures are raised with the operator's text
    // (session::ModuleError), as the database's or the port's own error; rows
    // sent before a failure stay printed. True when every row was sent.
    // A column's text is the data layer's text of its value: numbers in the
    // shortest decimal form with a point (1234.5), date-times as dd/mm/yyyy
    // plus hh:mm:ss unless at midnight, null as empty; layouts that want
    // another form format the value in their query.
    bool PrintLayout(const QString& porta, const QString& sqlFixa, double layout,
                     const QString& resolucao) const;
    // The same for a label job, which has read the row of the layout (a
    // template layout) and the work station's resolution code once for all
    // its labels: codigo is the code itself, even when empty.
    // What the job does around the sending: see EnvioLayout.
    bool PrintLayout(const QString& porta, const QString& sqlFixa, double layout, const QString& codigo,
                     const ModeloLayout& lido, const EnvioLayout& envio = {}) const;

    // What PrintLayout sends, without sending or marking anything: the
    // template of the resolution code (not empty) filled from each row of the
    // data query, in row order. Raises the same errors, EtiquetaEmBranco when
    // that gives nothing to print.
    std::vector<QString> FillLayout(const QString& sqlFixa, double layout, const QString& codigo) const;
    // The same from the layout's row already read.
    std::vector<QString> FillLayout(const QString& sqlFixa, double layout, const QString& codigo,
                                    const ModeloLayout& lido) const;

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_items;
};

// The work station's printer resolution code ("1" 203 dpi, "2" 300 dpi,
// "3" 600 dpi) for the current company; "1" when the station has no row.
QString ResolucaoEstacao();

// The template with every "<<NAME>>" and "<<UNICODE NAME>>" marker of the
// row's columns replaced. A marker is looked for in the column's exact
// letter case; once found, every occurrence in any letter case is replaced.
// Columns are replaced in order, each on the text the earlier ones left.
QString FillTemplate(const QString& modelo, const std::vector<QString>& colunas,
                     const std::vector<QString>& textos);

} // namespace labels
