#pragma once

#include "search/SearchDialog.h"

namespace search {

// The older single-choice search dialog: its search button sits in the
// panel and is always enabled, a search never chooses a row by itself,
// "ROWID" is a field like any other, and Enter in the grid chooses the row.
class TF_PesquisaGlobal2 : public SearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    data::Variant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style);
};

} // namespace search
