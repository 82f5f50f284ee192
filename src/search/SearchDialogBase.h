#pragma once

#include "data/Query.h"
#include "framework/DataSource.h"

#include <QDialog>

class QAbstractButton;
class QAction;
class QLineEdit;
class QMenu;

namespace framework {
class DataGrid;
}

namespace search {

// What every search dialog has: its query on "Data_Base", shown by the
// dialog's grid, and its two context menus: on the window and the grid,
// search (F3), OK (Enter in the grid) and Cancel (Esc); on the search text,
// search and then go to the grid.
class SearchDialogBase : public QDialog {
    Q_OBJECT
public:
    ~SearchDialogBase() override;

    data::Query Query{QStringLiteral("Data_Base")};
    framework::DataSource DataSource1{Query};
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;

protected:
    explicit SearchDialogBase(QWidget* parent);

    // The dialog's own controls the menus work.
    struct Controls {
        framework::DataGrid* grid;
        QLineEdit* searchText;
        QAbstractButton* ok;
        QAbstractButton* cancel;
        QAbstractButton* search;
    };
    // Builds both menus, with the captions of the dialog's search items;
    // gives the search text's item.
    QAction* buildMenus(const Controls& controls, const QString& searchCaption,
                        const QString& searchTextCaption);
};

} // namespace search
