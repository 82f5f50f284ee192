#pragma once

#include "data/Query.h"
#include "data/Variant.h"
#include "framework/GridColumn.h"
#include "search/SearchDialogBase.h"
#include "search/SearchStatement.h"

#include <memory>

class QAction;
class QAbstractButton;

// The form's generated class.
namespace Ui {
class SearchDialog;
}

namespace search {

// A grid column for a field of a search dialog's query, titled with its name.
framework::GridColumn fieldColumn(const data::FieldInfo& field);

// The search style a caller asks for.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What sets one member of the single-choice search dialogs apart; each
// difference between them is one field here.
struct SearchTraits {
    QStringList operators;       // in the order the list shows them
    bool searchInToolBar = true; // B_Localiza in the tool bar, else B_Pesquisa in the panel
    bool searchNeedsText = true; // the search button only with search text
    bool hideRowid = true;       // "ROWID" neither offered nor shown
    bool singleRowAcceptance = true;
    bool enterInGridAccepts = false;
    bool titleClickSorts = true; // rewrites the sort area of the statement
    bool sortsInView = false;    // a title click sorts the rows shown, no statement sent
};

// The single-choice search dialog shared by TF_PesquisaGlobal5 and
// TF_PesquisaGlobal2: the caller's statement as an inline view in a grid, a
// one-field search that replaces the filter area, title clicks that replace
// the sort area, and the chosen row's field handed back.
class SearchDialog : public SearchDialogBase {
    Q_OBJECT
public:
    ~SearchDialog() override;

    std::unique_ptr<::Ui::SearchDialog> ui;
    QAction* Localizar1;

    // The search button of this member (B_Localiza or B_Pesquisa).
    QAbstractButton* searchButton() const;
    CaseMode caseMode() const;

    // Searches with the field, operator, case mode and text shown.
    void search();
    // Sorts ascending by the grid column's field.
    void sortByColumn(int column);
    // Sorts the rows shown by the grid column's field, ascending or, on the
    // column sorted ascending, descending.
    void sortInView(int column);

protected:
    SearchDialog(SearchTraits traits, QWidget* parent);

    // Runs `lines`, shows the dialog modally and returns field `resultField`
    // (1-based) of the chosen row, or null on Cancel. The query is closed on
    // every way out.
    data::Variant run(const QStringList& lines, int resultField, int defaultField, int defaultOperator,
                      pgStyle style);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether a search may run now (a member may first ask the operator).
    virtual bool readyToSearch() { return true; }
    // The statement a search runs, given its condition line.
    virtual QStringList searchStatement(const QString& conditionLine) const;
    void reopen(const QStringList& lines);
    // Makes the grid's columns from the query's fields after every open.
    virtual void queryAfterOpen();
    // A double-click on a row (default: choose it).
    virtual void rowDoubleClicked();

private:
    void connectControls();
    void setupPanel(pgStyle style, int defaultField, int defaultOperator);
    bool offersField(const QString& name) const;

    SearchTraits m_traits;
};

} // namespace search
