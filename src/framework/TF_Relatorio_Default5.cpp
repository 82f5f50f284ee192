#include "framework/TF_Relatorio_Default5.h"

#include "data/Query.h"
#include "framework/ReportPainter.h"
#include "session/SharedRoutines.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <cmath>
#include <stdexcept>

namespace framework {

namespace {

constexpr double kUnitsPerInch = 96.0;

ReportPreviewer& installedPreviewer() {
    static ReportPreviewer previewer;
    return previewer;
}

ReportElement fixed(const QString& name, ReportElement::Kind kind, int left, int top, int width, int height) {
    return ReportElement::at(name, kind, left, top, width, height);
}

ReportElement label(const QString& name, const QString& caption, int left, int top) {
    ReportElement e = fixed(name, ReportElement::Kind::Label, left, top, 0, 17);
    e.caption = caption;
    return e;
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent)
    : QObject(parent), ReportTitle(tr("Visualização")), QRBand2(QStringLiteral("QRBand2"), 56),
      QRBand4(QStringLiteral("QRBand4"), 33) {
    setObjectName(QStringLiteral("TF_Relatorio_Default5"));
    ReportElement image = fixed(QStringLiteral("QRImage1"), ReportElement::Kind::Image, 0, 3, 145, 47);
    image.autoSize = false;
    QRBand2.place(image);
    ReportElement title = label(QStringLiteral("QRLabel1"), tr("Título do Relatório"), 0, 20);
    title.fontSize = 14;
    title.height = 24;
    title.alignment = Qt::AlignRight;
    title.alignToBandRight = true;
    QRBand2.place(title);
    QRBand2.place(fixed(QStringLiteral("QRShape2"), ReportElement::Kind::Line, 0, 50, 0, 6));

    QRBand4.place(fixed(QStringLiteral("ShapeRodape"), ReportElement::Kind::Line, 0, 0, 0, 4));
    QRBand4.place(label(QStringLiteral("QRLabel4"), QStringLiteral(" TOREL - Sistemas Corporativos"), 0, 8));
    QRBand4.place(label(QStringLiteral("QRLabel5"), tr("Emissão:"), 388, 8));
    QRBand4.place(fixed(QStringLiteral("QRSysData1"), ReportElement::Kind::SysDate, 446, 8, 120, 17));
    QRBand4.place(label(QStringLiteral("QRLabel6"), tr("Página:"), 632, 8));
    ReportElement page = fixed(QStringLiteral("QRSysData2"), ReportElement::Kind::PageNumber, 680, 8, 38, 17);
    page.autoSize = false;
    page.alignment = Qt::AlignRight;
    QRBand4.place(page);
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

ReportElement& TF_Relatorio_Default5::element(ReportBand& band, const QString& name) {
    ReportElement* e = band.find(name);
    if (!e)
        throw std::logic_error("no report element " + name.toStdString());
    return *e;
}

QPageLayout TF_Relatorio_Default5::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, m_margins, QPageLayout::Millimeter);
}

int TF_Relatorio_Default5::bandWidth() const {
    const double mm = pageLayout().paintRect(QPageLayout::Millimeter).width();
    return static_cast<int>(std::lround(mm / 25.4 * kUnitsPerInch));
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    ReportElement* image = QRBand2.find(QStringLiteral("QRImage1"));
    if (!image || !image->enabled || m_logoTag != 0)
        return;
    m_logoTag = 1;
    try {
        image->picture = session::LoadCompanyLogo(); // none leaves the image empty
    } catch (...) {
        // a logo that cannot be read leaves the header without it
    }
}

void TF_Relatorio_Default5::QuickRepBeforePrint() {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint() {
    CarregaLogotipo();
}

int TF_Relatorio_Default5::print(QPagedPaintDevice& device) {
    QuickRepBeforePrint();
    device.setPageLayout(pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("the report cannot be printed on this device");
    const double scale = device.logicalDpiY() / kUnitsPerInch;
    // The painter's origin is the printable area's corner (inside the margins).
    const int pageHeight = static_cast<int>(device.height() / scale);
    ReportPainter out(painter, scale, bandWidth(), QDateTime::currentDateTime());
    ReportBand* columns = columnHeaderBand();
    ReportBand* detail = detailBand();
    const data::Query* rows = DataSet && DataSet->isOpen() ? DataSet : nullptr;
    const int footerTop = pageHeight - QRBand4.height;

    int page = 1;
    int y = 0;
    auto startPage = [&] {
        out.setPageNumber(page);
        QRBand2BeforePrint();
        out.paint(QRBand2, 0);
        y = QRBand2.enabled ? QRBand2.height : 0;
        if (columns && columns->enabled) {
            out.paint(*columns, y);
            y += columns->height;
        }
    };
    startPage();
    const int bodyTop = y;
    const int rowCount = rows && detail && detail->enabled ? rows->recordCount() : 0;
    for (int r = 0; r < rowCount; ++r) {
        // A row grows with its text blocks, up to the room of an empty page.
        const int height = out.bandHeight(*detail, rows, r, footerTop - bodyTop);
        if (y + height > footerTop && y > bodyTop) {
            out.paint(QRBand4, footerTop);
            device.newPage();
            ++page;
            startPage();
        }
        out.paint(*detail, y, rows, r, height);
        y += height;
    }
    out.paint(QRBand4, footerTop);
    painter.end();
    return page;
}

void TF_Relatorio_Default5::writePdf(const QString& fileName) {
    QPdfWriter writer(fileName);
    writer.setResolution(300);
    writer.setTitle(QRLabel1().caption);
    writer.setCreator(QStringLiteral("TOREL - Sistemas Corporativos"));
    print(writer);
}

bool TF_Relatorio_Default5::printDirect() {
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull())
        return false;
    QPrinter printer(destination, QPrinter::HighResolution);
    printer.setDocName(ReportTitle);
    print(printer);
    return true;
}

void setReportPreviewer(ReportPreviewer previewer) {
    installedPreviewer() = std::move(previewer);
}

void TF_Relatorio_Default5::preview(QWidget* parent) {
    if (installedPreviewer())
        installedPreviewer()(*this, parent);
    else
        showPrintPreview(*this, parent);
}

void showPrintPreview(TF_Relatorio_Default5& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.pageLayout());
    // Saving as PDF is what the preview offers first; printing on a printer
    // is a choice in the print dialog.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    printer.setOutputFileName(folder + QLatin1Char('/') + report.ReportTitle + QStringLiteral(".pdf"));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("QRPreview"));
    dialog.setWindowTitle(report.ReportTitle);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &report,
                     [&report](QPrinter* p) { report.print(*p); });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

} // namespace framework
