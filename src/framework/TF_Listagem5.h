#pragma once

#include "framework/GridColumn.h"
#include "framework/TF_Relatorio_Default5.h"

namespace framework {

class DBGrid;
class GridTableView;
class GridBandedTableView;

// The printed listing of a grid on screen: one report column per grid column,
// with the column's caption, width and field, side by side under the standard
// page. Columns too wide for the portrait page turn it to landscape once;
// columns that still do not fit are left out.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    ReportBand ColumnHeaderBand1;
    ReportBand DetailBand1;

    void CriaRelatorio(DBGrid& Grid);
    void CriaRelatorio(GridTableView& cxGridTV);
    void CriaRelatorio(GridBandedTableView& cxGridBDTV);

    // The same from a grid's description (dataset, columns, kind).
    void CriaRelatorio(data::Query* dataset, const QList<GridColumn>& columns, GridKind kind);

protected:
    ReportBand* columnHeaderBand() override { return &ColumnHeaderBand1; }
    ReportBand* detailBand() override { return &DetailBand1; }

private:
    void AdicionaColuna(const GridColumn& column, const ListingRule& rule);
    int m_columns = 0;
};

} // namespace framework
