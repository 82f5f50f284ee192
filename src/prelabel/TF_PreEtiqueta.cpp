#include "prelabel/TF_PreEtiqueta.h"

#include "framework/EventHandler.h"
#include "framework/FormSupport.h"
#include "framework/WaitCursor.h"

#include <QShowEvent>
#include <QSignalBlocker>

namespace prelabel {

QPointer<TF_PreEtiqueta> F_PreEtiqueta;

namespace {
const QStringList kLinhas{
    QStringLiteral(
        "SELECT l.ID_LINHA_PRODUCAO, l.CODIGO_EMPRESA, l.DESCRICAO, l.CODIGO_ALMOXARIFADO_PRODUCAO,"),
    QStringLiteral(
        "       l.FORNECEDOR_ESTEIRA_AUTOMAT, l.UTILIZA_ESTEIRA_AUTOMATIZADA, l.INFORMAR_QTDE_PECAS,"),
    QStringLiteral("       l.ID_LAYOUT_PRE_ETQ_PRODUTO, l.ID_LAYOUT_PRE_ETQ_QUANTIDADE,"),
    QStringLiteral("       COALESCE(l.UTILIZA_PRE_ETQ_QUANTIDADE, 0) UTILIZA_PRE_ETQ_QUANTIDADE,"),
    QStringLiteral("       COALESCE(l.PRE_ETIQUETA_QTD_PRODUTOS, 0) PRE_ETIQUETA_QTD_PRODUTOS,"),
    QStringLiteral("       COALESCE(l.PRE_ETIQUETA_IDALFANUMERICO, 0) PRE_ETIQUETA_IDALFANUMERICO"),
    QStringLiteral("  FROM TOREL_PCP.LINHA_PRODUCAO l"),
    QStringLiteral("  JOIN TOREL_FIS.EMPRESA e ON e.CODIGO_EMPRESA = l.CODIGO_EMPRESA"),
    QStringLiteral("  JOIN TOREL_PCP.USUARIO_LINHA_PRODUCAO u ON u.ID_LINHA_PRODUCAO = l.ID_LINHA_PRODUCAO"),
    QStringLiteral(" WHERE e.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM TOREL.EMPRESAS_PERMITIDAS)"),
    QStringLiteral("   AND l.ATIVA = 1"),
    QStringLiteral("   AND l.UTILIZA_ESTEIRA_AUTOMATIZADA = 1"),
    QStringLiteral("   AND u.USUARIO = TRIM(USER)"),
    QStringLiteral(" ORDER BY l.DESCRICAO"),
};
} // namespace

TF_PreEtiqueta::TF_PreEtiqueta(QWidget* parent)
    : QWidget(parent, Qt::Window), Q_Empresa(QStringLiteral("Data_Base")) {
    setupUi(this);
    Q_Empresa.setSql(kLinhas);
    ComboBox1->setCurrentIndex(-1);

    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this,
            framework::handler(this, [this](int row) {
                if (row >= 0 && Q_Empresa.isOpen())
                    Q_Empresa.moveTo(row);
            }));
}

TF_PreEtiqueta::~TF_PreEtiqueta() {
    if (F_PreEtiqueta == this)
        F_PreEtiqueta = nullptr;
}

void TF_PreEtiqueta::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QWidget::changeEvent(event);
}

void TF_PreEtiqueta::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        framework::centreOnScreen(*this);
    }
    if (!event->spontaneous())
        framework::runHandler(this, [this] { FormShow(); });
}

void TF_PreEtiqueta::FormShow() {
    framework::WaitCursor wait;
    Q_Empresa.close();
    Q_Empresa.open();
    Q_Empresa.first();
    fillLines();
}

void TF_PreEtiqueta::fillLines() {
    const QSignalBlocker block(DBLookupComboBox1);
    DBLookupComboBox1->clear();
    for (int row = 0; row < Q_Empresa.recordCount(); ++row) {
        Q_Empresa.moveTo(row);
        DBLookupComboBox1->addItem(Q_Empresa.text(QStringLiteral("DESCRICAO")),
                                   Q_Empresa.value(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
    }
    if (!Q_Empresa.isEmpty())
        Q_Empresa.first();
    DBLookupComboBox1->setCurrentIndex(Q_Empresa.isEmpty() ? -1 : 0);
}

double TF_PreEtiqueta::idLinhaProducao() const {
    if (!Q_Empresa.isOpen() || Q_Empresa.isEmpty())
        return 0;
    return Q_Empresa.value(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
}

QString TF_PreEtiqueta::porta() const {
    return ComboBox1->currentText().trimmed();
}

} // namespace prelabel
