#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"

#include "accounting/InconsistencyBlocks.h"
#include "data/DateTime.h"
#include "framework/DataGrid.h"
#include "framework/EventHandler.h"
#include "framework/WaitCursor.h"
#include "messages/Dialogs.h"
#include "session/SharedRoutines.h"

#include <QVBoxLayout>

namespace accounting {

namespace {
framework::GridColumn column(const QString& field, int width) {
    framework::GridColumn c;
    c.fieldName = field;
    c.width = width;
    c.headerAlignment = Qt::AlignHCenter;
    return c;
}
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Q_Inconsistencia(QStringLiteral("Data_Base")),
      DS_Inconsistencia(Q_Inconsistencia), m_cliente(new QWidget(ClientArea)) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    Ui::TF_ProcessarContabilizacaoInconsistencia::setupUi(m_cliente);
    auto* area = new QVBoxLayout(ClientArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_cliente);
    ToolBar1->insertAction(B_Sair, B_Imprime);
    connect(B_Imprime, &QAction::triggered, this, framework::handler(this, [this] { B_ImprimeClick(); }));

    QList<framework::GridColumn> columns{
        column(QStringLiteral("CODIGO_EMPRESA"), 70), column(QStringLiteral("DATA"), 130),
        column(QStringLiteral("CHAVE"), 80),          column(QStringLiteral("ESPECIE"), 90),
        column(QStringLiteral("DOCUMENTO"), 120),     column(QStringLiteral("DESCRICAO"), 420)};
    columns[0].footer = framework::GridColumn::Summary::Count;
    columns[0].footerFormat = QStringLiteral("Total:,0");
    cxGrid1DBTableView1->setDataSource(&DS_Inconsistencia);
    cxGrid1DBTableView1->setColumns(columns);
    Relatorio.DataSet = &Q_Inconsistencia;
    resize(900, 450);
    retranslate();

    Q_Inconsistencia.setSql(inconsistenciaSql());
    Q_Inconsistencia.open();
    sEmpresaContabil = session::CompanyName(session::CurrentCompany().toDouble());
    const QString from = data::formatShortDate(session::ServerDateTime());
    sPeriodoContabil = tr("%1 a %2").arg(from, data::formatShortDate(session::ServerDateTime()));
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslate() {
    TF_Single_Form5::retranslate();
    Ui::TF_ProcessarContabilizacaoInconsistencia::retranslateUi(m_cliente);
    setWindowTitle(tr("Inconsistências Contábeis"));
    QList<framework::GridColumn> columns = cxGrid1DBTableView1->gridColumns();
    const QStringList captions = RelatorioInconsistencias::columnCaptions();
    for (int c = 0; c < columns.size() && c < captions.size(); ++c)
        columns[c].caption = captions[c];
    cxGrid1DBTableView1->setColumns(columns);
    Relatorio.retranslate();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    Relatorio.setHeader(sEmpresaContabil, sPeriodoContabil);
    bool printed = false;
    {
        framework::WaitCursor wait;
        printed = Relatorio.printDirect();
    }
    if (!printed)
        messages::dialogs().messageBox(tr("Nenhuma impressora padrão definida para imprimir o relatório."),
                                       messages::DialogIcon::Warning, messages::DialogButtons::Ok);
}

} // namespace accounting
