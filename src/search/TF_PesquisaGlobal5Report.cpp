#include "search/TF_PesquisaGlobal5Report.h"

#include "framework/ClauseMarkers.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/GridColumn.h"
#include "framework/ModalRun.h"
#include "messages/Dialogs.h"
#include "ui_SearchDialog.h"
#include "ui_TF_PesquisaGlobal5Report.h"

#include <QHeaderView>

#include <stdexcept>

namespace search {

namespace {
SearchTraits traits() {
    SearchTraits t;
    t.operators = {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    t.hideRowid = false;
    // The active-flag line follows the sort area, so a sort clause there
    // would break the statement: the view sorts the rows it holds.
    t.titleClickSorts = false;
    t.sortsInView = true;
    return t;
}

const QString kSel = QStringLiteral("SEL");
constexpr int kDataColumns = 9;
} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : SearchDialog(traits(), parent), panels(std::make_unique<::Ui::ReportPanels>()) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    auto* holder = new QWidget(this);
    holder->hide();
    panels->setupUi(holder);
    ui->verticalLayout->insertWidget(2, panels->pnlAtivo);
    ui->verticalLayout->addWidget(panels->pnlMultiplasSelecao);
    // Chosen rows: white text on dark blue.
    QPalette palette = ui->DBGrid1->palette();
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    ui->DBGrid1->setPalette(palette);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->DBGrid1->setTextColour([this](const QModelIndex& index) { return rowTextColour(index); });
    // "SEL" is changed only in the dialog's cache, never on the server.
    Query.setUpdateSql(data::Query::UpdateKind::Modify, {QStringLiteral("/* UPD_Query: only the cache */")});
    for (QCheckBox* box : {panels->chkAtivos, panels->chkInativos})
        connect(box, &QAbstractButton::clicked, this, framework::handler(this, [this] { search(); }));
    connect(panels->b_SelecionarTodos, &QAbstractButton::clicked, this,
            framework::handler(this, [this] { markRows(Marking::All); }));
    connect(panels->b_DesmarcarTodos, &QAbstractButton::clicked, this,
            framework::handler(this, [this] { markRows(Marking::None); }));
    connect(panels->b_InverterSelecao, &QAbstractButton::clicked, this,
            framework::handler(this, [this] { markRows(Marking::Invert); }));
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

QStringList TF_PesquisaGlobal5Report::MontaConsulta() const {
    return derivedTableLayout(parametrosPesquisa.Sql);
}

int TF_PesquisaGlobal5Report::selIndex() const {
    return multiSelect() ? Query.fieldIndex(kSel) : -1;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    try {
        std::optional<QStringList> chosen = openUnguarded();
        LimpaParametros();
        return chosen;
    } catch (...) {
        // Not shown, as for every failure of Open; the caller gets nothing.
        Query.close();
        LimpaParametros();
        return std::nullopt;
    }
}

std::optional<QStringList> TF_PesquisaGlobal5Report::openUnguarded() {
    struct CloseOnExit {
        data::Query& query;
        ~CloseOnExit() { query.close(); }
    } closer{Query};
    TParametrosPesquisa& p = parametrosPesquisa;
    panels->pnlMultiplasSelecao->setVisible(multiSelect());
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    panels->pnlAtivo->setVisible(activePanelShown());
    reopen(MontaConsulta());
    searchButton()->setVisible(true);
    ui->Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);
    fillFieldList();
    setProperty("tag", 1);

    panels->chkInativos->setChecked(false);
    panels->chkAtivos->setChecked(true);
    setResult(QDialog::Rejected);
    search(); // may already choose the only row
    if (result() != QDialog::Accepted)
        framework::showModal(*this);
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return chosenRows();
}

void TF_PesquisaGlobal5Report::fillFieldList() {
    QComboBox* list = ui->ComboBox1;
    list->clear();
    for (const data::FieldInfo& field : Query.fields()) {
        const QString upper = field.name.toUpper();
        if (upper == parametrosPesquisa.nomeCampoAtivo.toUpper() || (multiSelect() && upper == kSel))
            continue;
        list->addItem(field.name, field.serverName);
    }
    list->setCurrentIndex(parametrosPesquisa.DefaultField - 1);
    ui->ComboBox2->setCurrentIndex(parametrosPesquisa.DefaultOperator - 1);
    searchButton()->setEnabled(!ui->Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5Report::queryAfterOpen() {
    framework::GridColumn check;
    QList<framework::GridColumn> dataColumns;
    framework::GridColumn active;
    const QString activeName = parametrosPesquisa.nomeCampoAtivo.toUpper();
    for (const data::FieldInfo& field : Query.fields()) {
        framework::GridColumn column = fieldColumn(field);
        const QString upper = field.name.toUpper();
        if (multiSelect() && upper == kSel) {
            column.caption.clear();
            column.checkBox = true;
            column.editable = true;
            column.width = 41;
            check = column;
        } else if (!activeName.isEmpty() && upper == activeName) {
            column.visible = false;
            active = column;
        } else {
            dataColumns << column;
        }
    }
    // One field more than the view shows takes the hidden active column's
    // place; beyond that the statement cannot be shown.
    if (dataColumns.size() > kDataColumns) {
        if (dataColumns.size() > kDataColumns + 1 || !active.fieldName.isEmpty())
            throw std::runtime_error("the search dialog shows at most nine fields and one hidden");
        active = dataColumns.takeLast();
        active.visible = false;
    }
    QList<framework::GridColumn> columns;
    if (!check.fieldName.isEmpty())
        columns << check;
    columns << dataColumns;
    if (!active.fieldName.isEmpty())
        columns << active;
    ui->DBGrid1->setColumns(columns);
    // Few columns share the width; more keep theirs, fitted to their contents.
    ui->DBGrid1->header()->setSectionResizeMode(dataColumns.size() <= 3 ? QHeaderView::Stretch
                                                                        : QHeaderView::ResizeToContents);
}

bool TF_PesquisaGlobal5Report::readyToSearch() {
    if (!activePanelShown() || panels->chkAtivos->isChecked() || panels->chkInativos->isChecked())
        return true;
    messages::dialogs().messageBox(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                                   messages::DialogIcon::Information, messages::DialogButtons::Ok);
    return false;
}

QStringList TF_PesquisaGlobal5Report::searchStatement(const QString& conditionLine) const {
    QStringList lines = MontaConsulta();
    framework::clauses::applySearch(lines, conditionLine);
    if (!activePanelShown())
        return lines;
    const bool ativos = panels->chkAtivos->isChecked();
    const bool inativos = panels->chkInativos->isChecked();
    // The flag's name as the server spells it, from the query's own fields.
    const int index = Query.fieldIndex(parametrosPesquisa.nomeCampoAtivo);
    const QString field = framework::clauses::quotedIdentifier(
        index >= 0 ? Query.field(index).serverName : parametrosPesquisa.nomeCampoAtivo.toLower());
    if (ativos && !inativos)
        lines << QStringLiteral(" AND ") + field + QStringLiteral(" = 1 ");
    else if (inativos && !ativos)
        lines << QStringLiteral(" AND ") + field + QStringLiteral(" = 0 ");
    else
        lines << QString();
    return lines;
}

// Black, or red for a row whose active flag does not read "1" while the
// active panel shows.
QColor TF_PesquisaGlobal5Report::rowTextColour(const QModelIndex& index) const {
    if (!activePanelShown() || !Query.isOpen())
        return Qt::black;
    const int row = ui->DBGrid1->queryRow(index);
    const int flag = Query.fieldIndex(parametrosPesquisa.nomeCampoAtivo);
    if (row < 0 || flag < 0)
        return Qt::black;
    return Query.valueAt(row, flag).toString() == QLatin1String("1") ? QColor(Qt::black) : QColor(Qt::red);
}

void TF_PesquisaGlobal5Report::rowDoubleClicked() {
    if (Query.isEmpty())
        return;
    if (const int sel = selIndex(); sel >= 0) {
        Query.edit();
        Query.setValue(sel, 1);
        Query.post();
    }
    ui->B_OK->click();
}

void TF_PesquisaGlobal5Report::markRows(Marking marking) {
    const int sel = selIndex();
    if (sel < 0)
        return;
    if (!Query.isOpen())
        Query.open();
    if (Query.isEmpty())
        return;
    const int remembered = Query.recNo();
    for (int row = 0; row < Query.recordCount(); ++row) {
        Query.moveTo(row);
        int value = 0;
        if (marking == Marking::All)
            value = 1;
        else if (marking == Marking::Invert)
            value = Query.value(sel).toString() == QLatin1String("0") ? 1 : 0;
        Query.edit();
        Query.setValue(sel, value);
        Query.post();
    }
    Query.moveTo(remembered);
}

QStringList TF_PesquisaGlobal5Report::chosenRows() const {
    std::vector<int> dataFields;
    const int sel = selIndex();
    for (int i = 0; i < Query.fieldCount(); ++i) {
        if (i != sel)
            dataFields.push_back(i);
    }
    const int wanted = parametrosPesquisa.ResultField - 1;
    if (wanted < 0 || wanted >= static_cast<int>(dataFields.size()))
        throw std::out_of_range("result field outside the statement's fields");
    const int result = dataFields[static_cast<size_t>(wanted)];
    QStringList chosen;
    if (sel < 0) {
        if (!Query.isEmpty())
            chosen << Query.value(result).toString();
        return chosen;
    }
    if (Query.recordCount() == 1)
        return {Query.valueAt(0, result).toString()};
    for (int row = 0; row < Query.recordCount(); ++row) {
        if (Query.valueAt(row, sel).toString() == QLatin1String("1"))
            chosen << Query.valueAt(row, result).toString();
    }
    return chosen;
}

} // namespace search
