#pragma once

#include "search/SearchDialog.h"

namespace search {

// The central single-choice search dialog: a search that finds one row
// chooses it at once, and a "ROWID" field is neither offered nor shown.
class TF_PesquisaGlobal5 : public SearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // The value of field `ResultField` (1-based) of the chosen row; null on
    // Cancel. `OrderField`, when not blank, sorts the rows at first.
    data::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style, const QString& OrderField = {});
};

} // namespace search
