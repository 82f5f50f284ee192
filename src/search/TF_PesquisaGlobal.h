#pragma once

#include "data/Variant.h"
#include "search/SearchDialogBase.h"

#include <memory>
#include <vector>

class QAction;

namespace framework {
class DataGrid;
}

// The form's generated class.
namespace Ui {
class TF_PesquisaGlobal;
}

namespace search {

// Re-sorts a query-backed grid by one of its columns by rewriting the
// query's text; a second click on the same column sorts descending. When the
// rewritten statement does not run, "Erro no filtro!" is shown and the old
// statement runs again.
void OrdenaColuna(framework::DataGrid& grid, int column);

// The oldest search dialog: the caller writes the statement itself, with a
// text parameter named "WordSearch" that receives the search text.
class TF_PesquisaGlobal : public SearchDialogBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    std::unique_ptr<::Ui::TF_PesquisaGlobal> ui;
    QAction* Pesquisar2;

    int ResultField = 1;
    bool WordSearch = false;
    std::vector<data::Variant> Results;

    // Field `ResultField` of the chosen row (every field of it kept in
    // Results); null on Cancel.
    data::Variant Open();
    // Field `index` (1-based) of the last chosen row.
    data::Variant GetResults(int index) const;

    void search();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setWordSearch();
    void queryAfterOpen();
};

} // namespace search
