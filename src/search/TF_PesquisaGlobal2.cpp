#include "search/TF_PesquisaGlobal2.h"

#include <QGuiApplication>
#include <QScreen>

namespace search {

namespace {
SearchTraits traits() {
    SearchTraits t;
    t.operators = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
    t.searchInToolBar = false;
    t.searchNeedsText = false;
    t.hideRowid = false;
    t.singleRowAcceptance = false;
    t.enterInGridAccepts = true;
    return t;
}
} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : SearchDialog(traits(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

data::Variant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style) {
    return run(inlineViewLayout(SQL), ResultField, DefaultField, DefaultOperator, Style);
}

} // namespace search
