#include "framework/TF_Global_Form5.h"

#include "framework/FormSupport.h"

#include <QEvent>
#include <QShowEvent>

namespace framework {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    styleToolBar(*Panel_ToolBar);
    auto* separator = new QWidget(ToolBar1);
    separator->setObjectName(QStringLiteral("Panel_Separator_1"));
    separator->setFixedWidth(1);
    ToolBar1->addWidget(separator);
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::retranslate() {
    const QString caption = windowTitle();
    ::Ui::TF_Global_Form5::retranslateUi(this);
    setWindowTitle(caption); // each derived window sets its own
}

void TF_Global_Form5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_placed && isWindow()) {
        m_placed = true;
        centreOnScreen(*this);
    }
}

} // namespace framework
