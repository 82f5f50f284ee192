#include "framework/TF_Listagem5.h"

#include "framework/DataGrid.h"

namespace framework {

namespace {
// How far the footer's date and page elements move when the page turns.
constexpr int kLandscapeShift = 328;
} // namespace

TF_Listagem5::TF_Listagem5(QObject* parent)
    : TF_Relatorio_Default5(parent),
      ColumnHeaderBand1(QStringLiteral("ColumnHeaderBand1"), 20, QColor(192, 192, 192)),
      DetailBand1(QStringLiteral("DetailBand1"), 17, Qt::white) {
    setObjectName(QStringLiteral("TF_Listagem5"));
    QRBand2.height = 66;
    QRLabel1().top = 40;
    QRImage1().height = 61;
    element(QRBand2, QStringLiteral("QRShape2")).enabled = false;

    QRBand4.frameTop = true;
    element(QRBand4, QStringLiteral("ShapeRodape")).enabled = false;
    for (ReportElement& e : QRBand4.elements())
        if (e.kind != ReportElement::Kind::Line)
            e.top = 4;
    element(QRBand4, QStringLiteral("QRLabel5")).left = 393;
    element(QRBand4, QStringLiteral("QRSysData1")).left = 451;
}

void TF_Listagem5::CriaRelatorio(DBGrid& Grid) {
    CriaRelatorio(Grid.dataset(), Grid.gridColumns(), GridKind::DbGrid);
}

void TF_Listagem5::CriaRelatorio(GridTableView& cxGridTV) {
    CriaRelatorio(cxGridTV.dataset(), cxGridTV.gridColumns(), GridKind::TableView);
}

void TF_Listagem5::CriaRelatorio(GridBandedTableView& cxGridBDTV) {
    CriaRelatorio(cxGridBDTV.dataset(), cxGridBDTV.gridColumns(), GridKind::BandedTableView);
}

void TF_Listagem5::CriaRelatorio(data::Query* dataset, const QList<GridColumn>& columns, GridKind kind) {
    DataSet = dataset;
    if (!DataSet)
        return; // header and footer only
    const ListingRule rule = listingRule(kind);
    for (const GridColumn& column : columns)
        if (column.visible || rule.listsHiddenColumns)
            AdicionaColuna(column, rule);
}

void TF_Listagem5::AdicionaColuna(const GridColumn& column, const ListingRule& rule) {
    const Qt::Alignment alignment = rule.rightAligns(column.fieldKind) ? Qt::AlignRight : Qt::AlignLeft;
    const int n = ++m_columns;

    ReportElement title;
    title.name = QStringLiteral("QRLabel_%1").arg(n);
    title.kind = ReportElement::Kind::Label;
    title.autoSize = false;
    title.caption = column.caption;
    title.bold = true;
    title.alignment = alignment;
    title.transparent = true;
    title.top = 2;
    ReportElement& placed = ColumnHeaderBand1.add(title);
    placed.width = column.width;

    ReportElement text;
    text.name = QStringLiteral("QRDBText_%1").arg(n);
    text.kind = ReportElement::Kind::DataText;
    text.autoSize = false;
    text.field = column.fieldName;
    text.alignment = alignment;
    ReportElement& data = DetailBand1.add(text);
    data.width = placed.width;
    data.left = placed.left;
    const int right = data.right();

    if (right > bandWidth() && orientation() == QPageLayout::Portrait) {
        setOrientation(QPageLayout::Landscape);
        for (const char* name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
            element(QRBand4, QString::fromLatin1(name)).left += kLandscapeShift;
    }
    if (right > bandWidth()) {
        ColumnHeaderBand1.remove(title.name);
        DetailBand1.remove(text.name);
    }
}

} // namespace framework
