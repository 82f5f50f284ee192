#include "accounting/RelatorioInconsistencias.h"

namespace accounting {

namespace {

using framework::ReportBand;
using framework::ReportElement;

// Where each column stands, in report units, in the headings and the rows.
struct Column {
    const char* name;
    const char* field;
    int left;
    int width;
    Qt::AlignmentFlag alignment;
};
constexpr Column kColumns[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 50, Qt::AlignRight},
    {"Data", "DATA", 58, 120, Qt::AlignLeft},
    {"Chave", "CHAVE", 186, 70, Qt::AlignRight},
    {"Especie", "ESPECIE", 264, 70, Qt::AlignLeft},
    {"Documento", "DOCUMENTO", 342, 120, Qt::AlignLeft},
    {"Descricao", "DESCRICAO_ERRO", 470, 276, Qt::AlignLeft},
};
constexpr int kHeadingsTop = 78;
constexpr int kFontSize = 9;

// Without a width, the element is as wide as its text.
ReportElement placed(const QString& name, ReportElement::Kind kind, int left, int top, int width = 0) {
    ReportElement e = ReportElement::at(name, kind, left, top, width, 17);
    e.autoSize = width == 0;
    return e;
}

ReportElement label(const QString& name, int left, int top, int width = 0) {
    return placed(name, ReportElement::Kind::Label, left, top, width);
}

} // namespace

RelatorioInconsistencias::RelatorioInconsistencias(QObject* parent)
    : TF_Relatorio_Default5(parent), DetailBand1(QStringLiteral("DetailBand1"), 17) {
    setObjectName(QStringLiteral("Relatorio"));
    setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));

    QRBand2.elements().clear();
    QRBand2.height = kHeadingsTop + 20;
    ReportElement title = label(QStringLiteral("QRLabel1"), 0, 0);
    title.fontSize = 14;
    title.height = 24;
    title.alignment = Qt::AlignRight;
    title.alignToBandRight = true;
    QRBand2.place(title);
    QRBand2.place(label(QStringLiteral("QRLabelEmpresa"), 0, 30));
    QRBand2.place(label(QStringLiteral("QREmpresa"), 62, 30));
    QRBand2.place(label(QStringLiteral("QRLabelPeriodo"), 0, 50));
    QRBand2.place(label(QStringLiteral("QRPeriodo"), 62, 50));
    QRBand2.place(placed(QStringLiteral("QRShape1"), ReportElement::Kind::Line, 0, 68, 0));
    for (const Column& c : kColumns) {
        ReportElement heading =
            label(QStringLiteral("QRTitulo") + QLatin1String(c.name), c.left, kHeadingsTop, c.width);
        heading.alignment = c.alignment;
        heading.bold = true;
        heading.fontSize = kFontSize;
        QRBand2.place(heading);

        ReportElement value = placed(QStringLiteral("QRDB") + QLatin1String(c.name),
                                     ReportElement::Kind::DataText, c.left, 0, c.width);
        value.field = QLatin1String(c.field);
        value.alignment = c.alignment;
        value.fontSize = kFontSize;
        DetailBand1.place(value);
    }
    // The description is printed in full, however many lines it takes.
    DetailBand1.elements().last().wordWrap = true;

    QRBand4.elements().clear();
    QRBand4.place(placed(QStringLiteral("ShapeRodape"), ReportElement::Kind::Line, 0, 0, 0));
    QRBand4.place(label(QStringLiteral("QRLabelRodape"), 0, 8));
    QRBand4.place(label(QStringLiteral("QRLabelEmissao"), 388, 8));
    ReportElement issued = placed(QStringLiteral("QRSysData1"), ReportElement::Kind::SysDate, 446, 8);
    issued.format = QStringLiteral("dd/MM/yyyy");
    QRBand4.place(issued);
    QRBand4.place(label(QStringLiteral("QRLabelPagina"), 640, 8));
    ReportElement page = placed(QStringLiteral("QRSysData2"), ReportElement::Kind::PageNumber, 0, 8, 40);
    page.alignment = Qt::AlignRight;
    page.alignToBandRight = true;
    QRBand4.place(page);

    retranslate();
}

void RelatorioInconsistencias::setHeader(const QString& company, const QString& period) {
    element(QRBand2, QStringLiteral("QREmpresa")).caption = company;
    element(QRBand2, QStringLiteral("QRPeriodo")).caption = period;
}

QStringList RelatorioInconsistencias::columnCaptions() {
    return {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")};
}

void RelatorioInconsistencias::retranslate() {
    ReportTitle = tr("Relação Inconsistências Contabilização");
    QRLabel1().caption = ReportTitle;
    element(QRBand2, QStringLiteral("QRLabelEmpresa")).caption = tr("Empresa:");
    element(QRBand2, QStringLiteral("QRLabelPeriodo")).caption = tr("Período:");
    const QStringList headings = columnCaptions();
    for (int c = 0; c < headings.size(); ++c)
        element(QRBand2, QStringLiteral("QRTitulo") + QLatin1String(kColumns[c].name)).caption = headings[c];
    element(QRBand4, QStringLiteral("QRLabelRodape")).caption =
        QStringLiteral("Torel - Sistemas Corporativos - RB");
    element(QRBand4, QStringLiteral("QRLabelEmissao")).caption = tr("Emissão:");
    element(QRBand4, QStringLiteral("QRLabelPagina")).caption = tr("Pag.:");
}

} // namespace accounting
