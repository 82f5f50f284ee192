#include "search/SearchDialogBase.h"

#include "framework/DataGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

namespace search {

SearchDialogBase::SearchDialogBase(QWidget* parent) : QDialog(parent) {}

SearchDialogBase::~SearchDialogBase() = default;

QAction* SearchDialogBase::buildMenus(const Controls& controls, const QString& searchCaption,
                                      const QString& searchTextCaption) {
    PopupMenu1 = new QMenu(this);
    Pesquisar1 = PopupMenu1->addAction(searchCaption);
    Pesquisar1->setShortcut(Qt::Key_F3);
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addAction(tr("OK"));
    OK1->setShortcut(Qt::Key_Return);
    OK1->setShortcutContext(Qt::WidgetShortcut); // Enter in the search text searches
    Cancela1 = PopupMenu1->addAction(tr("Cancela"));
    Cancela1->setShortcut(Qt::Key_Escape);
    addAction(Pesquisar1);
    controls.grid->addAction(OK1);
    connect(Pesquisar1, &QAction::triggered, controls.search, &QAbstractButton::click);
    connect(OK1, &QAction::triggered, controls.ok, &QAbstractButton::click);
    connect(Cancela1, &QAction::triggered, controls.cancel, &QAbstractButton::click);
    auto popup1 = [this](const QPoint&) { PopupMenu1->popup(QCursor::pos()); };
    setContextMenuPolicy(Qt::CustomContextMenu);
    controls.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, popup1);
    connect(controls.grid, &QWidget::customContextMenuRequested, this, popup1);

    PopupMenu2 = new QMenu(this);
    QAction* searchTextItem = PopupMenu2->addAction(searchTextCaption);
    controls.searchText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(controls.searchText, &QWidget::customContextMenuRequested, this,
            [this](const QPoint&) { PopupMenu2->popup(QCursor::pos()); });
    connect(searchTextItem, &QAction::triggered, this, [controls] {
        controls.search->click();
        controls.grid->setFocus();
    });
    return searchTextItem;
}

} // namespace search
