#include "framework/TF_Single_Form5.h"

#include "framework/EventHandler.h"
#include "framework/FormSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>

namespace framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    ::Ui::TF_Single_Form5::setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ToolBar1->addAction(B_Sair);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    PopupMenu3->addAction(Sair1);
    addAction(Sair1); // its shortcut works without the menu open
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });
    connect(B_Sair, &QAction::triggered, this, handler(this, [this] { B_SairClick(); }));
    connect(Sair1, &QAction::triggered, this, handler(this, [this] { Sair1Click(); }));
    new KeyPreview(*this, [this](QKeyEvent& key) { return FormKeyPress(key); });
}

TF_Single_Form5::~TF_Single_Form5() {
    TF_Single_Form5::FormDestroy();
}

void TF_Single_Form5::retranslate() {
    TF_Global_Form5::retranslate();
    ::Ui::TF_Single_Form5::retranslateUi(this);
}

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    runShowHandlers(
        *this, *event, m_created, [this] { FormCreate(); }, [this] { FormShow(); });
}

void TF_Single_Form5::FormCreate() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Single_Form5::FormShow() {}

void TF_Single_Form5::FormDestroy() {}

bool TF_Single_Form5::FormKeyPress(QKeyEvent& key) {
    if (!isEnterKey(key))
        return false;
    QWidget* focused = QApplication::focusWidget();
    return enterNavigation(*this, focused && focused->window() == this ? focused : nullptr, true);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->trigger();
}

} // namespace framework
