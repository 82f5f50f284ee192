/*
 * Checks the listing report from column placement to printed output. The layout tests pass
 * hand-made columns to CriaRelatorio with a query that is not opened, then read the title and
 * detail bands back through columnsOf. Tests of the printed result write a PDF into a temporary
 * directory and examine it with pdfInfo and pdfText, so they judge the pages and not the report's
 * fields. The preview test works from a timer, because preview() does not come back until its
 * dialog is closed.
 */
#include "FormsTestSupport.h"
#include "framework/TF_Listagem5.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

using data::FieldKind;
using framework::GridColumn;
using framework::GridKind;
using framework::ReportElement;
using framework::TF_Listagem5;

namespace {

// Sets only what the layout tests vary; other GridColumn fields keep their defaults.
GridColumn column(const QString& field, const QString& caption, int width, FieldKind kind,
                  bool visible = true) {
    GridColumn c;
    c.fieldName = field;
    c.caption = caption;
    c.width = width;
    c.fieldKind = kind;
    c.visible = visible;
    return c;
}

// The caption comes from the title and the other fields from the data text, so a title that is out
// of line shows up only through the checks in columnsOf.
struct Placed {
    QString caption;
    QString field;
    int left;
    int width;
    Qt::Alignment alignment;
};

// The report's columns as placed: each title with the data text below it.
QList<Placed> columnsOf(TF_Listagem5& report) {
    QList<Placed> out;
    const auto& titles = report.ColumnHeaderBand1.elements();
    const auto& texts = report.DetailBand1.elements();
    // These checks are EXPECT because gtest's fatal assertions need a function returning void. A
    // mismatch is recorded and the caller still gets a list.
    EXPECT_EQ(titles.size(), texts.size());
    // Bounded by both sizes, so bands of unequal length fail the check above without an index
    // running past the shorter one.
    for (int i = 0; i < titles.size() && i < texts.size(); ++i) {
        EXPECT_EQ(titles[i].left, texts[i].left);
        EXPECT_EQ(titles[i].width, texts[i].width);
        EXPECT_EQ(titles[i].alignment, texts[i].alignment);
        EXPECT_TRUE(titles[i].bold);
        out << Placed{titles[i].caption, texts[i].field, texts[i].left, texts[i].width, texts[i].alignment};
    }
    return out;
}

int footerLeft(TF_Listagem5& report, const char* name) {
    return report.element(report.QRBand4, QString::fromLatin1(name)).left;
}

} // namespace

TEST(ListingReport, PlacesColumnsTenUnitsApartAndAlignsThemByGridKind) {
    // The query is never opened; its address alone tells CriaRelatorio that there is a dataset,
    // unlike the nullptr case further down.
    data::Query dataset; // the columns' field kinds are given; no rows needed
    const QList<GridColumn> columns{
        column("NOME", "Nome", 100, FieldKind::Text), column("PESO", "Peso", 50, FieldKind::Float),
        column("DATA", "Data", 80, FieldKind::DateTime, false), column("FOTO", "Foto", 40, FieldKind::Blob)};
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight;
    struct Case {
        GridKind kind;
        QList<QString> fields;
        QList<int> lefts;
        QList<Qt::Alignment> alignments;
    };
    // Each left is the previous left plus the previous width plus 10, starting at 1: 1 + 100 + 10
    // = 111, then 111 + 50 + 10 = 171, then 171 + 80 + 10 = 261. Without the hidden DATA column,
    // FOTO takes 171 instead of 261.
    const Case cases[] = {
        // a DB grid lists hidden columns and right-aligns numbers only
        {GridKind::DbGrid, {"NOME", "PESO", "DATA", "FOTO"}, {1, 111, 171, 261}, {L, R, L, L}},
        // a table view lists hidden columns and right-aligns texts and dates too
        {GridKind::TableView, {"NOME", "PESO", "DATA", "FOTO"}, {1, 111, 171, 261}, {R, R, R, L}},
        // a banded view lists only visible columns
        {GridKind::BandedTableView, {"NOME", "PESO", "FOTO"}, {1, 111, 171}, {R, R, L}},
    };
    for (const Case& c : cases) {
        // A new report for each kind, so no elements or orientation carry over from the case
        // before.
        TF_Listagem5 report;
        report.CriaRelatorio(&dataset, columns, c.kind);
        const QList<Placed> placed = columnsOf(report);
        // Fatal, because the loop below indexes the expected lists by the placed count.
        ASSERT_EQ(placed.size(), c.fields.size()) << int(c.kind);
        for (int i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].field, c.fields[i]) << int(c.kind) << " " << i;
            EXPECT_EQ(placed[i].left, c.lefts[i]) << int(c.kind) << " " << i;
            EXPECT_EQ(placed[i].alignment, c.alignments[i]) << int(c.kind) << " " << i;
        }
        // The widest case ends at 261 + 40 = 301, well inside the portrait band of 718, so no case
        // may turn the page.
        EXPECT_EQ(report.orientation(), QPageLayout::Portrait);
        EXPECT_EQ(report.bandWidth(), 718);
    }
}

TEST(ListingReport, TurnsToLandscapeOnceAndLeavesOutColumnsThatStillDoNotFit) {
    data::Query dataset;
    TF_Listagem5 report;
    // Read before CriaRelatorio, which moves these four footer elements when it turns the page;
    // the later checks need the portrait positions.
    const int footerBefore[] = {footerLeft(report, "QRLabel5"), footerLeft(report, "QRSysData1"),
                                footerLeft(report, "QRLabel6"), footerLeft(report, "QRSysData2")};
    EXPECT_EQ(footerBefore[0], 393);
    EXPECT_EQ(footerBefore[1], 451);
    // This element sits in the same footer band but must keep its place when the page turns.
    const int productLine = footerLeft(report, "QRLabel4");
    // Lefts run 1, 311, 621. C ends at 621 + 300 = 921, past 718, which turns the page; D and E
    // are then both tried at 931, since a column left out uses up no space. F would start at 931 +
    // 100 + 10 = 1041 and end past 1047.
    report.CriaRelatorio(&dataset,
                         {column("A", "A", 300, FieldKind::Text), column("B", "B", 300, FieldKind::Text),
                          column("C", "C", 300, FieldKind::Text), // ends at 921: landscape
                          column("D", "D", 200, FieldKind::Text), // would end at 1131: left out
                          column("E", "E", 100, FieldKind::Text), // takes D's place, ends at 1031
                          column("F", "F", 30, FieldKind::Text)}, // would end at 1071: left out
                         GridKind::DbGrid);
    EXPECT_EQ(report.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(report.bandWidth(), 1047);
    const QList<Placed> placed = columnsOf(report);
    // Four of the six columns remain, and the indexes below rely on that count.
    ASSERT_EQ(placed.size(), 4);
    EXPECT_EQ(placed[2].field, "C");
    EXPECT_EQ(placed[2].left, 621);
    EXPECT_EQ(placed[3].field, "E");
    EXPECT_EQ(placed[3].left, 931);
    // moved once, by 328, though two columns overflowed after the switch
    EXPECT_EQ(footerLeft(report, "QRLabel5"), footerBefore[0] + 328);
    EXPECT_EQ(footerLeft(report, "QRSysData1"), footerBefore[1] + 328);
    EXPECT_EQ(footerLeft(report, "QRLabel6"), footerBefore[2] + 328);
    EXPECT_EQ(footerLeft(report, "QRSysData2"), footerBefore[3] + 328);
    EXPECT_EQ(footerLeft(report, "QRLabel4"), productLine);
}

TEST(ListingReport, KeepsOnlyHeaderAndFooterWithoutDatasetOrWithATooWideColumn) {
    QTemporaryDir dir;
    {
        TF_Listagem5 report;
        // The column would fit, so the empty title band comes from the null dataset alone, and the
        // page stays portrait.
        report.CriaRelatorio(nullptr, {column("A", "A", 100, FieldKind::Text)}, GridKind::TableView);
        EXPECT_TRUE(report.ColumnHeaderBand1.elements().isEmpty());
        EXPECT_EQ(report.orientation(), QPageLayout::Portrait);
    }
    data::Query dataset;
    TF_Listagem5 report;
    // From left 1 the column ends at 1101, beyond even the landscape 1047. The page has turned by
    // the time the column is left out, which is why the PDF below is expected in landscape.
    report.CriaRelatorio(&dataset, {column("A", "Largo demais", 1100, FieldKind::Text)}, GridKind::TableView);
    EXPECT_TRUE(report.ColumnHeaderBand1.elements().isEmpty());
    EXPECT_TRUE(report.DetailBand1.elements().isEmpty());
    report.QRLabel1().caption = "Listagem Vazia";
    const QString file = dir.filePath("vazio.pdf");
    report.writePdf(file);
    const QString text = formstest::pdfText(file);
    EXPECT_TRUE(text.contains("Listagem Vazia")) << text.toStdString();
    EXPECT_TRUE(text.contains("TOREL - Sistemas Corporativos"));
    EXPECT_FALSE(text.contains("Largo demais"));
    // pdfInfo gives the width first, so 842 x 595 is A4 lying on its side; the portrait test below
    // expects the two numbers the other way round.
    EXPECT_TRUE(formstest::pdfInfo(file).contains(QRegularExpression("Page size:\\s+842 x 595 pts \\(A4\\)")))
        << "landscape";
}

class ListingPdfTest : public formstest::FormsDatabaseTest {};

TEST_F(ListingPdfTest, WritesEveryRowUnderTheStandardPageAndReadsBack) {
    data::Query q(QStringLiteral("Data_Base"));
    // The cross join repeats the ten products for each of the eight values of g.n, giving 80 rows,
    // enough to need a second page. Ordering by g.n first prints the whole product list eight
    // times over.
    q.setSql(QStringList{"SELECT pr.codigo_produto, pr.descricao, pr.peso_liquido, g.n",
                         "  FROM torel_ven.produto pr, generate_series(1, 8) g(n)",
                         " WHERE pr.sequencial_produto <= 10 ORDER BY g.n, pr.codigo_produto"});
    q.open();
    // Fatal, because the page and text counts below hold only for exactly these 80 rows.
    ASSERT_EQ(q.recordCount(), 80);
    // Any position away from the start would do: it lets the recNo check below notice a print run
    // that walks the dataset and leaves it elsewhere.
    q.moveTo(5);

    TF_Listagem5 report;
    // The columns end at 351 + 60 = 411, so the page stays portrait.
    report.CriaRelatorio(&q,
                         {column("CODIGO_PRODUTO", "Produto", 70, FieldKind::Text),
                          column("DESCRICAO", "Descrição", 260, FieldKind::Text),
                          column("PESO_LIQUIDO", "Peso", 60, FieldKind::Float)},
                         GridKind::TableView);
    report.QRLabel1().caption = "Listagem Produtos";
    QTemporaryDir dir;
    const QString file = dir.filePath("produtos.pdf");
    report.writePdf(file);

    EXPECT_EQ(q.recNo(), 5) << "printing does not move the dataset";
    EXPECT_FALSE(report.QRImage1().picture.isNull()) << "the company's logo";
    const QString info = formstest::pdfInfo(file);
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts \\(A4\\)")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    const QString text = formstest::pdfText(file);
    // With two pages, a count of 2 means the title was printed on each; the same reasoning serves
    // the footer texts and the column titles.
    EXPECT_EQ(text.count("Listagem Produtos"), 2) << text.toStdString();
    EXPECT_EQ(text.count("TOREL - Sistemas Corporativos"), 2);
    EXPECT_EQ(text.count(QString::fromUtf8("Emissão:")), 2);
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8("Página:\\s+1")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8("Página:\\s+2"))));
    EXPECT_EQ(text.count(QString::fromUtf8("Descrição")), 2) << "column titles on every page";
    // One product appears once in each of the eight repetitions, so a lost or doubled row at the
    // page break would change this count.
    EXPECT_EQ(text.count("Picanha Bovina Resfriada"), 8);
    // Code, description and weight must follow one another with only white space between, which
    // shows they share a row. The word boundary rejects 180 but would accept 18,5.
    EXPECT_TRUE(text.contains(QRegularExpression("1001\\s+Picanha Bovina Resfriada\\s+18\\b")));
}

TEST(ListingPreview, OpensMaximisedFittingThePageWithPdfAsTheSaveFormat) {
    TF_Listagem5 report;
    bool seen = false;
    QTimer probe;
    // Runs inside the dialog's own event loop while preview() is still blocked below. Until a
    // visible print preview is the active modal widget, a tick does nothing and the next one tries
    // again.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped first, so no further tick can run the checks a second time.
        probe.stop();
        seen = true;
        EXPECT_TRUE(dialog->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Visualização"));
        EXPECT_EQ(dialog->printer()->outputFormat(), QPrinter::PdfFormat);
        EXPECT_TRUE(dialog->printer()->outputFileName().endsWith(".pdf"));
        EXPECT_TRUE(QFileInfo(dialog->printer()->outputFileName()).isAbsolute());
        auto* view = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitInView);
        // CriaRelatorio was not called here, so a report without columns still makes one page.
        EXPECT_EQ(view->pageCount(), 1);
        // Ends the dialog's modal loop and so lets preview() return.
        dialog->reject();
    });
    probe.start(5);
    framework::setReportPreviewer({});
    report.preview(nullptr);
    // Without this the test would pass even if no dialog had appeared, since the checks above sit
    // in the timer's callback.
    EXPECT_TRUE(seen);
}
