#pragma once

#include "FormsTestSupport.h"

#include <QString>

namespace accountingtest {

// The module's connection "Data_Base" with the role enabled and company 1
// selected. The on-line accounting's findings are private to a session, so
// each test starts without any and leaves none.
class AccountingTest : public formstest::FormsDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the demo findings (three, company 1) the session's pending ones,
    // as the on-line accounting leaves them for a failed posting.
    void addDemoFindings();
    // Findings waiting to be published, and the published list.
    int pendingCount();
    int publishedCount();
    long long number(const QString& sql);
};

// The lines of a PDF's text, as pdftotext lays them out.
QStringList pdfLines(const QString& file);

// The demo findings in the list's order (by date, then kind).
extern const QStringList kDemoDocuments;
// The end of the one description longer than the list's 250 characters.
extern const QString kLongDescriptionEnd;

} // namespace accountingtest
