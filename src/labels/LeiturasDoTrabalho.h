#pragma once

// What a label job reads from the database that cannot change while it runs.

#include "data/Variant.h"
#include "labels/LayoutFieldExpression.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace labels {

// The row of a layout: the header the rendering step reads and, for a
// template layout, its templates.
struct CabecalhoLayout {
    data::Variant idLayoutExp;
    QString descricao;
    QString sql;
    int ativo = 1;
    int novoLayout = 0;
    std::array<QString, 3> modelos; // LAYOUT_ETIQUETA of 203, 300 and 600 dpi
};

// How a company numbers its boxes.
struct ParametrosNumeracao {
    QString formato; // empty: eight digits
    bool comFabrica = false;
};

// The layout rows, the company selected for the session, the work station's
// printer resolution and scale parameter row, a production line's company
// and factory code, and a company's box numbering: each is read the first time a label of the job asks for
// it and kept for the job's other labels. A read that fails is raised and
// tried again by the next label that asks. Layout rows and fields are read on
// the job's connection, the rest on "Data_Base", as the rendering step would.
class LeiturasDoTrabalho {
public:
    explicit LeiturasDoTrabalho(QString dataBaseName);

    // The layout's row; none when no layout has that id.
    const std::optional<CabecalhoLayout>& layout(double id);
    // The fields of a fixed-field layout, in record and field order.
    const std::vector<CampoLayout>& campos(const data::Variant& idLayoutExp);
    // CurrentCompany.
    data::Variant empresaConectada();
    // The resolution code of the work station's label printer ("1" without
    // a row for it in the company).
    QString resolucao();
    // The work station's scale parameter row (null without one).
    data::Variant maquina();
    // CODIGO_EMPRESA of a production line (null when there is no such line).
    data::Variant empresaDaLinha(double idLinhaProducao);
    // The line's factory code (empty when there is no such line).
    QString codigoFabrica(double idLinhaProducao);
    // The company's box numbering parameters (the defaults without a row).
    ParametrosNumeracao numeracao(const data::Variant& empresa);

private:
    QString m_dataBaseName;
    std::map<double, std::optional<CabecalhoLayout>> m_layouts;
    std::map<QString, std::vector<CampoLayout>> m_campos;
    std::optional<data::Variant> m_empresa;
    std::optional<QString> m_resolucao;
    std::optional<data::Variant> m_maquina;
    std::map<double, data::Variant> m_empresaDaLinha;
    std::map<double, QString> m_codigoFabrica;
    std::map<QString, ParametrosNumeracao> m_numeracao;
};

} // namespace labels
