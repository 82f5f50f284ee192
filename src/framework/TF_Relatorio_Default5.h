#pragma once

#include "framework/ReportBand.h"

#include <QDateTime>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace data {
class Query;
}

namespace framework {

// The product's standard report page: A4 with 10 mm margins, a page header
// with the company logo and the title, a footer with the product line, the
// issue date and time and the page number on every page (the last one too),
// printed even when the dataset has no rows.
class TF_Relatorio_Default5 : public QObject {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);
    ~TF_Relatorio_Default5() override;

    // The report's dataset (rows of the detail band); may be none.
    data::Query* DataSet = nullptr;
    // The preview window's title.
    QString ReportTitle;

    ReportBand QRBand2; // page header
    ReportBand QRBand4; // page footer

    ReportElement& element(ReportBand& band, const QString& name);
    ReportElement& QRImage1() { return element(QRBand2, QStringLiteral("QRImage1")); }
    ReportElement& QRLabel1() { return element(QRBand2, QStringLiteral("QRLabel1")); }

    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    // The page's margins in millimetres (10 on every side unless a report
    // sets its own).
    void setMargins(const QMarginsF& millimetres) { m_margins = millimetres; }
    QPageLayout pageLayout() const;
    // The width of every band, in report units: 718 in portrait with the
    // standard margins.
    int bandWidth() const;

    // Loads the company logo into the header image, once per report.
    void CarregaLogotipo();
    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint();

    // Prints the whole report onto a device (a printer, the preview's, a PDF
    // writer); gives the number of pages.
    int print(QPagedPaintDevice& device);
    // Writes the report as a PDF file.
    void writePdf(const QString& fileName);
    // Sends the report straight to the print system's default printer, with
    // no preview. False, and nothing printed, when there is no such printer.
    bool printDirect();
    // Shows the print preview modally (or whatever previewer is installed).
    void preview(QWidget* parent);

protected:
    // The bands between the page header and the footer: printed at the top of
    // each page (column headers) and once per row (details).
    virtual ReportBand* columnHeaderBand() { return nullptr; }
    virtual ReportBand* detailBand() { return nullptr; }

private:
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins{10, 10, 10, 10};
    int m_logoTag = 0;
};

// Shows a built report to the operator. The default is Qt's print preview,
// maximised and fitting the page, with PDF as the format it saves in; tests
// install one that writes the report to a file instead.
using ReportPreviewer = std::function<void(TF_Relatorio_Default5& report, QWidget* parent)>;
// Installs a previewer; an empty one restores the print preview.
void setReportPreviewer(ReportPreviewer previewer);
void showPrintPreview(TF_Relatorio_Default5& report, QWidget* parent);

} // namespace framework
