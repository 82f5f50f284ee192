#include "AccountingFixture.h"
#include "accounting/InconsistencyBlocks.h"
#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "framework/DataGrid.h"
#include "framework/QueryTableModel.h"
#include "session/LanguageDispatcher.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>

using accounting::TF_ProcessarContabilizacaoInconsistencia;
using accountingtest::kDemoDocuments;
using accountingtest::kLongDescriptionEnd;
using accountingtest::pdfLines;

namespace {

const QString kToday = QDate::currentDate().toString("dd/MM/yyyy");
const QString kCompany = QString::fromUtf8("FRIGORÍFICO MODELO LTDA");

struct Word {
    double x = -1, y = -1;
};

// Where a word first stands on a PDF's pages, in points from the page's
// top left corner (pdftotext -bbox).
Word wordAt(const QString& file, const QString& word) {
    QProcess p;
    p.start("pdftotext", {"-bbox", file, "-"});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression entry(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = entry.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(3) == word.toHtmlEscaped())
            return {m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return {};
}

} // namespace

class InconsistencyWindow : public accountingtest::AccountingTest {
protected:
    void publishDemoFindings() {
        addDemoFindings();
        accounting::gravaInconsistencia("Data_Base");
    }
    QString pdfOf(TF_ProcessarContabilizacaoInconsistencia& w) {
        const QString file = dir.filePath("relatorio.pdf");
        w.Relatorio.setHeader(w.sEmpresaContabil, w.sPeriodoContabil);
        w.Relatorio.writePdf(file);
        return file;
    }
    QTemporaryDir dir;
};

TEST_F(InconsistencyWindow, ListsTheFindingsWithTheirCountCompanyAndPeriod) {
    publishDemoFindings();
    TF_ProcessarContabilizacaoInconsistencia w;
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Inconsistências Contábeis"));
    EXPECT_EQ(w.sEmpresaContabil, kCompany);
    EXPECT_EQ(w.sPeriodoContabil, kToday + " a " + kToday);

    framework::DataGrid& grid = *w.cxGrid1DBTableView1;
    QStringList captions, fields;
    for (const framework::GridColumn& c : grid.gridColumns()) {
        captions << c.caption;
        fields << c.fieldName;
    }
    EXPECT_EQ(captions, (QStringList{"Empresa", "Data", "Chave", QString::fromUtf8("Espécie"), "Documento",
                                     QString::fromUtf8("Descrição")}));
    EXPECT_EQ(fields, (QStringList{"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO"}));
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_TRUE(
            grid.model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
            Qt::AlignHCenter)
            << "header " << c << " centred";
    EXPECT_EQ(grid.footerText(0), "Total:3");

    data::Query& q = w.Q_Inconsistencia;
    QStringList documents;
    for (int r = 0; r < q.recordCount(); ++r)
        documents << q.valueAt(r, q.fieldIndex("DOCUMENTO")).toString();
    EXPECT_EQ(documents, kDemoDocuments);
    // The list shows the first 250 characters; the report prints them all.
    const QString full = q.valueAt(0, q.fieldIndex("DESCRICAO_ERRO")).toString();
    ASSERT_GT(full.size(), 250);
    EXPECT_EQ(q.valueAt(0, q.fieldIndex("DESCRICAO")).toString(), full.left(250));
    EXPECT_EQ(grid.model()->index(0, 5).data().toString(), full.left(250));

    ASSERT_TRUE(w.ToolBar1->actions().contains(w.B_Imprime));
    EXPECT_LT(w.ToolBar1->actions().indexOf(w.B_Imprime), w.ToolBar1->actions().indexOf(w.B_Sair));
    EXPECT_EQ(w.B_Imprime->text(), "&Imprime");
    EXPECT_EQ(w.B_Imprime->toolTip(), QString::fromUtf8("Imprimir o relatório"));
}

TEST_F(InconsistencyWindow, TheReportPrintsHeaderRowsInFullAndFooterOnItsPage) {
    publishDemoFindings();
    TF_ProcessarContabilizacaoInconsistencia w;
    const QString file = pdfOf(w);
    const QStringList lines = pdfLines(file);
    const QString text = lines.join('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QString::fromUtf8("Relação Inconsistências Contabilização"));
    EXPECT_TRUE(lines.contains("Empresa: " + kCompany)) << text.toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Período: ") + kToday + " a " + kToday))
        << text.toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Empresa Data Chave Espécie Documento Descrição")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(kLongDescriptionEnd)) << "the description in full";
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Torel - Sistemas Corporativos - RB Emissão: ") + kToday +
                               " Pag.: 1"))
        << text.toStdString();
    // Rows by date, then kind; company and key right-aligned in their columns.
    int previous = -1;
    for (const QString& document : kDemoDocuments) {
        const int at = text.indexOf(document);
        EXPECT_GT(at, previous) << document.toStdString();
        previous = at;
    }
    EXPECT_TRUE(
        text.contains(QRegularExpression("\n1 " + kToday + " 08:15:00 4711 ESTOQUE LOTE 00004711 Centro")))
        << text.toStdString();

    // A4, 6.35 mm (18 pt) from the left and top edges.
    EXPECT_TRUE(formstest::pdfInfo(file).contains(QRegularExpression("Page size:\\s+595 x 842 pts \\(A4\\)")))
        << formstest::pdfInfo(file).toStdString();
    const Word company = wordAt(file, "Empresa:");
    EXPECT_NEAR(company.x, 18.0, 1.5);
    // The long description wraps: its last words stand below its first, and
    // the next row below them.
    const Word first = wordAt(file, QString::fromUtf8("Lançamento"));
    const Word last = wordAt(file, "Fim");
    const Word next = wordAt(file, "00004711");
    EXPECT_GT(last.y, first.y + 20);
    EXPECT_GT(next.y, last.y);
}

TEST_F(InconsistencyWindow, ManyFindingsGoOnOverPagesEachWithItsHeader) {
    exec("INSERT INTO torel_fis.inconsistencia_contabil_pendente"
         "       (codigo_empresa, data, chave, especie, documento, descricao_erro)"
         " SELECT 1, localtimestamp(0), n, 'NF', 'T-CTB-' || n, 'Conta contábil não informada'"
         "   FROM generate_series(1, 70) n RETURNING 1");
    accounting::gravaInconsistencia("Data_Base");
    TF_ProcessarContabilizacaoInconsistencia w;
    EXPECT_EQ(w.cxGrid1DBTableView1->footerText(0), "Total:70");
    const QString file = pdfOf(w);
    const QString text = pdfLines(file).join('\n');
    EXPECT_EQ(text.count(QString::fromUtf8("Relação Inconsistências Contabilização")), 2)
        << text.toStdString();
    EXPECT_TRUE(text.contains("Pag.: 2"));
    EXPECT_FALSE(text.contains("Pag.: 3"));
    EXPECT_EQ(text.count("T-CTB-"), 70);
}

TEST_F(InconsistencyWindow, SpeaksSpanishAndEnglish) {
    publishDemoFindings();
    TF_ProcessarContabilizacaoInconsistencia w;
    session::LanguageDispatcher languages;
    struct Case {
        int language;
        QString caption, print, hint, firstColumn, lastColumn, title, period, page;
    };
    const Case cases[] = {
        {2, "Inconsistencias Contables", "&Imprime", "Imprimir el informe", "Empresa",
         QString::fromUtf8("Descripción"),
         QString::fromUtf8("Relación de Inconsistencias de Contabilización"), QString::fromUtf8("Período:"),
         "Pág.:"},
        {3, "Accounting Inconsistencies", "&Print", "Print the report", "Company", "Description",
         "Accounting Inconsistencies Report", "Period:", "Page:"},
        {1, QString::fromUtf8("Inconsistências Contábeis"), "&Imprime",
         QString::fromUtf8("Imprimir o relatório"), "Empresa", QString::fromUtf8("Descrição"),
         QString::fromUtf8("Relação Inconsistências Contabilização"), QString::fromUtf8("Período:"), "Pag.:"},
    };
    for (const Case& c : cases) {
        languages.setActiveLanguage(c.language);
        QCoreApplication::processEvents(); // the window's LanguageChange
        EXPECT_EQ(w.windowTitle(), c.caption) << c.language;
        EXPECT_EQ(w.B_Imprime->text(), c.print) << c.language;
        EXPECT_EQ(w.B_Imprime->toolTip(), c.hint) << c.language;
        const QList<framework::GridColumn> columns = w.cxGrid1DBTableView1->gridColumns();
        EXPECT_EQ(columns.first().caption, c.firstColumn) << c.language;
        EXPECT_EQ(columns.last().caption, c.lastColumn) << c.language;
        const QString text = pdfLines(pdfOf(w)).join('\n');
        EXPECT_TRUE(text.startsWith(c.title)) << c.language << text.toStdString();
        EXPECT_TRUE(text.contains(c.period)) << c.language;
        EXPECT_TRUE(text.contains(c.page + " 1")) << c.language;
    }
}

TEST_F(InconsistencyWindow, WithoutADefaultPrinterImprimeSaysSoAndPrintsNothing) {
    // A print server that is not there, so no printer at all (and never a
    // real one by mistake).
    qputenv("CUPS_SERVER", dir.filePath("no-cups.sock").toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    publishDemoFindings();
    TF_ProcessarContabilizacaoInconsistencia w;
    w.B_Imprime->trigger();
    EXPECT_EQ(dialogs.texts, QStringList{QString::fromUtf8(
                                 "Nenhuma impressora padrão definida para imprimir o relatório.")});
}
