#include "framework/TF_FiltroGlobal2.h"

#include "ui_TF_FiltroGlobal2.h"

#include "data/DbError.h"
#include "framework/ClauseMarkers.h"
#include "framework/CopiaRegistros.h"
#include "framework/CriteriaControlGrid.h"
#include "framework/CriterionLines.h"
#include "framework/CriterionLiterals.h"
#include "framework/EventHandler.h"
#include "framework/ModalRun.h"
#include "core/SilentAbort.h"
#include "framework/WaitCursor.h"
#include "messages/Dialogs.h"

#include <QEvent>
#include <QLoggingCategory>

namespace framework {

namespace {

Q_LOGGING_CATEGORY(lcFilter, "prelabel.filter")

// Clears the captured parameter values however Filtro ends.
struct ClearOnExit {
    std::vector<data::Param>& values;
    ~ClearOnExit() { values.clear(); }
};

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* owner)
    : QDialog(owner), Q_Criterio(QStringLiteral("Data_Base")), QryTeste(QStringLiteral("Data_Base")),
      m_ui(std::make_unique<Ui::TF_FiltroGlobal2>()) {
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    B_OK = m_ui->B_OK;
    B_Cancela = m_ui->B_Cancela;
    Label5 = m_ui->Label5;
    DBNavigator1 = m_ui->DBNavigator1;
    nbInsert = m_ui->nbInsert;
    nbDelete = m_ui->nbDelete;
    DBCtrlGrid1 = m_ui->DBCtrlGrid1;

    preparaTabelaCriterios(Q_Criterio);
    Q_Criterio.onNewRecord.add([this](data::Query& q) { Q_CriterioAfterInsert(q); });

    connect(B_OK, &QToolButton::clicked, this, handler(this, [this] { B_OK1Click(); }));
    connect(B_Cancela, &QToolButton::clicked, this, handler(this, [this] { B_Cancela1Click(); }));
    connect(nbInsert, &QToolButton::clicked, this, handler(this, [this] { DBCtrlGrid1->insertRow(); }));
    connect(nbDelete, &QToolButton::clicked, this, handler(this, [this] { DBCtrlGrid1->deleteRow(); }));
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::B_OK1Click() {
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click() {
    reject();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(data::Query& DataSet) {
    DataSet.setValue(QStringLiteral("CONECTOR"), criteria::kAnd);
    DataSet.setValue(QStringLiteral("OPERADOR"), criteria::kEqual);
    if (DataSet.text(QStringLiteral("CAMPO")).trimmed().isEmpty() && !CampoDefault.isEmpty())
        DataSet.setValue(QStringLiteral("CAMPO"), CampoDefault);
}

void TF_FiltroGlobal2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TF_FiltroGlobal2::Filtro(data::Query& MTable) {
    OK = false;
    QStringList fieldNames;
    for (const data::FieldInfo& f : MTable.fields())
        fieldNames << f.name;
    CampoDefault = MTable.field(0).name;
    ClearOnExit clear{ParametersValues};
    ParametersValues = MTable.params();
    const QStringList workingLines = MTable.sql();

    if (!Q_Criterio.isOpen())
        Q_Criterio.open();
    Q_Criterio.first();
    DBCtrlGrid1->bind(Q_Criterio, fieldNames);
    if (!runModal())
        return;
    applyCriteria(MTable, workingLines);
}

bool TF_FiltroGlobal2::runModal() {
    setResult(QDialog::Rejected);
    showModal(*this);
    return result() == QDialog::Accepted;
}

void TF_FiltroGlobal2::refuse() {
    messages::dialogs().messageBox(tr("Erro no Critério de Seleção!"), messages::DialogIcon::Error,
                                   messages::DialogButtons::Ok);
}

void TF_FiltroGlobal2::applyCriteria(data::Query& MTable, const QStringList& workingLines) {
    QStringList lines;
    try {
        lines = criteria::criterionLines(criteria::readCriteria(Q_Criterio), MTable.fields());
    } catch (const criteria::InvalidDate&) {
        messages::dialogs().messageBox(tr("Data Inválida!") + QStringLiteral("\n\r") +
                                           tr("Formato válido : DD/MM/AAAA"),
                                       messages::DialogIcon::Error, messages::DialogButtons::Ok);
        throw SilentAbort(); // the whole Filter action ends here
    } catch (const criteria::InvalidCriterion& e) {
        qCInfo(lcFilter) << "criterion refused:" << e.detail();
        refuse();
        return;
    }
    bool passed = false;
    {
        WaitCursor wait;
        QryTeste.close();
        QryTeste.setDatabaseName(MTable.databaseName());
        QryTeste.setSql(criteria::probeStatement(workingLines, lines));
        passed = TestaCriterio(QryTeste);
    }
    if (!passed) {
        refuse();
        return;
    }
    WaitCursor wait;
    MTable.close();
    MTable.setSql(clauses::applyFilter(workingLines, lines).statement());
    giveParameters(MTable, ParametersValues);
    MTable.open();
    OK = true;
}

bool TF_FiltroGlobal2::TestaCriterio(data::Query& query) {
    query.close();
    giveParameters(query, ParametersValues);
    try {
        query.open();
    } catch (const data::DbError& e) {
        if (e.isConnectionLost())
            throw;
        qCInfo(lcFilter) << "criteria statement refused by the server:" << e.text();
    } catch (const std::exception& e) {
        qCInfo(lcFilter) << "criteria statement failed:" << e.what();
    }
    const bool opened = query.isOpen();
    query.close();
    return opened;
}

void TF_FiltroGlobal2::giveParameters(data::Query& query, const std::vector<data::Param>& values) {
    const int count = qMin(query.paramCount(), static_cast<int>(values.size()));
    for (int i = 0; i < count; ++i)
        query.setParam(i, values[static_cast<size_t>(i)].value, values[static_cast<size_t>(i)].type);
}

} // namespace framework
