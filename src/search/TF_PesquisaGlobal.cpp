#include "search/TF_PesquisaGlobal.h"

#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/GridColumn.h"
#include "framework/ModalRun.h"
#include "framework/WaitCursor.h"
#include "messages/Dialogs.h"
#include "search/SearchDialog.h"
#include "search/SearchStatement.h"
#include "ui_TF_PesquisaGlobal.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace search {

void OrdenaColuna(framework::DataGrid& grid, int column) {
    framework::WaitCursor wait;
    data::Query* query = grid.dataset();
    const QList<framework::GridColumn> columns = grid.gridColumns();
    if (!query || column < 0 || column >= columns.size())
        return;
    const int field = query->fieldIndex(columns[column].fieldName);
    if (field < 0)
        return;
    const QString old = query->sql().join(QLatin1Char('\n')) + QLatin1Char('\n');
    const std::vector<data::Param> params = query->params();
    auto run = [&](const QString& text) {
        query->close();
        query->setSql(text);
        for (const data::Param& p : params)
            query->setParam(p.name, p.value, p.type);
        query->open();
    };
    try {
        run(columnSortText(old, query->field(field).serverName));
    } catch (const std::exception&) {
        messages::dialogs().messageBox(QCoreApplication::translate("search::OrdenaColuna", "Erro no filtro!"),
                                       messages::DialogIcon::Error, messages::DialogButtons::Ok);
        run(old);
    }
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : SearchDialogBase(parent), ui(std::make_unique<::Ui::TF_PesquisaGlobal>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    ui->ToolBar2->setBackgroundRole(QPalette::Base);
    ui->DBGrid1->setDataSource(&DataSource1);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataSource1.listen(framework::DataSource::Event::Opened, this, [this] { queryAfterOpen(); });
    Pesquisar2 = buildMenus({ui->DBGrid1, ui->Word_Search, ui->B_OK, ui->B_Cancela, ui->B_Pesquisa},
                            tr("&Pesquisar"), tr("&Localizar"));
    connect(ui->B_OK, &QAbstractButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(ui->B_Cancela, &QAbstractButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { ui->B_OK->click(); });
    connect(ui->B_Pesquisa, &QAbstractButton::clicked, this, framework::handler(this, [this] { search(); }));
    connect(ui->Word_Search, &QLineEdit::returnPressed, this, [this] { ui->B_Pesquisa->click(); });
    connect(ui->DBGrid1, &framework::DataGrid::titleClicked, this,
            framework::handler(this, [this](int column) { OrdenaColuna(*ui->DBGrid1, column); }));
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::queryAfterOpen() {
    QList<framework::GridColumn> columns;
    for (const data::FieldInfo& field : Query.fields())
        columns << fieldColumn(field);
    ui->DBGrid1->setColumns(columns);
}

void TF_PesquisaGlobal::setWordSearch() {
    WordMatch match = WordMatch::Contains;
    if (ui->RadioButton2->isChecked())
        match = WordMatch::StartsWith;
    else if (ui->RadioButton3->isChecked())
        match = WordMatch::EndsWith;
    Query.setParam(QStringLiteral("WordSearch"), wordSearchValue(ui->Word_Search->text(), match));
}

void TF_PesquisaGlobal::search() {
    framework::WaitCursor wait;
    setWordSearch();
    Query.close();
    Query.open();
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (WordSearch)
        ui->Word_Search->setFocus();
    else
        ui->DBGrid1->setFocus();
}

data::Variant TF_PesquisaGlobal::Open() {
    struct CloseOnExit {
        data::Query& query;
        ~CloseOnExit() { query.close(); }
    } closer{Query};
    Pesquisar1->setEnabled(WordSearch);
    ui->Word_Search->clear();
    ui->Panel1->setVisible(WordSearch);
    if (WordSearch)
        setWordSearch();
    Query.close();
    Query.open();
    setResult(QDialog::Rejected);
    framework::showModal(*this);
    if (result() != QDialog::Accepted || Query.isEmpty())
        return {};
    Results.clear();
    for (int i = 0; i < Query.fieldCount(); ++i)
        Results.push_back(Query.value(i));
    return Query.value(ResultField - 1);
}

data::Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        return {};
    return Results[static_cast<size_t>(index - 1)];
}

} // namespace search
