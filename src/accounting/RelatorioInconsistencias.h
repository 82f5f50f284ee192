#pragma once

#include "framework/TF_Relatorio_Default5.h"

namespace accounting {

// The printed list of accounting inconsistencies: A4 with narrow margins, a
// header with the title, the company and the period above the column
// headings, one band per inconsistency whose description is printed in full
// and grows with its text, and a footer with the issue date and the page.
class RelatorioInconsistencias : public framework::TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit RelatorioInconsistencias(QObject* parent = nullptr);

    framework::ReportBand DetailBand1;

    // The company and period the header prints.
    void setHeader(const QString& company, const QString& period);
    // Sets every text in the language in force.
    void retranslate();
    // The titles of the six columns in the language in force; the list on
    // screen shows the same.
    static QStringList columnCaptions();

protected:
    framework::ReportBand* detailBand() override { return &DetailBand1; }
};

} // namespace accounting
