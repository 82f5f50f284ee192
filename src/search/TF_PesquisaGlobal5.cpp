#include "search/TF_PesquisaGlobal5.h"

namespace search {

namespace {
SearchTraits traits() {
    SearchTraits t;
    t.operators = {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    return t;
}
} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : SearchDialog(traits(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
}

data::Variant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style, const QString& OrderField) {
    return run(inlineViewLayout(SQL, OrderField), ResultField, DefaultField, DefaultOperator, Style);
}

} // namespace search
