#pragma once

#include "data/Query.h"
#include "framework/DataSource.h"
#include "ui_TF_EntryGrid5.h"

#include <QPointer>
#include <QWidget>

#include <utility>

class QKeyEvent;
class QMenu;

namespace framework {

class DataGrid;
class DBGrid;
class GridTableView;
class GridBandedTableView;
class KeyPreview;
class TF_FiltroGlobal2;

// The list window: a tool bar with New / Edit / Delete / Find / Search /
// Filter / Print / Exit and a context menu with the same commands, the main
// query shown in a grid, the user's insert/update/delete prohibitions read at
// every showing, the enabling rules of the buttons, Enter-key navigation,
// column-title sorting, the criteria filter and the printed listing of the
// grid. A derived window lays out its own form in ClientArea, gives MainTable
// its SQL and update statements and overrides the handlers it needs.
class TF_EntryGrid5 : public QWidget, public ::Ui::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    QMenu* PopupMenu1;

    data::Query MainTable;
    DataSource DS_MainTable;
    // The criteria of the filter, remembered from one Filter to the next while
    // the window is shown.
    data::Query Q_Criterio_Filtro2;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The grid the Print button lists; a derived window sets at most one.
    DBGrid* Grid = nullptr;
    GridTableView* cxGridTV = nullptr;
    GridBandedTableView* cxGridBandTV = nullptr;

    // The criteria dialog while it is open.
    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;

    // With key preview the window sees every key of its controls first;
    // without it (the default) only keys that reach the window itself, that
    // is when no control has the focus.
    void setKeyPreview(bool on);
    bool keyPreview() const { return m_keyPreview != nullptr; }

    // The language string IDS_0: the listing title's prefix.
    static QString IDS_0();
    // The title of this window's listing: IDS_0 and the window's caption.
    QString listingTitle() const;

    // Handlers; a derived window overrides them and calls the base version
    // where it keeps its behaviour.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormClose();
    virtual void FormDestroy();
    virtual bool FormKeyPress(QKeyEvent& key); // gives whether the key was swallowed
    virtual void Ativa_Desativa_Botoes();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    // Sorts the grid's query by the column's field (a DB grid's title click).
    virtual void CliqueTitulo(DataGrid& grid, int Column);
    // Sorts a table view's query by its focused column, flipping the
    // direction its sort indicator shows.
    virtual void CliqueTituloCxGrid(DataGrid& pGrid, int Column);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Sets every text again in the language in force; a derived window calls
    // the base version first, then sets its own.
    virtual void retranslate();

private:
    void wireCommands();
    // Each tool-bar button with the menu item that clicks it.
    QList<std::pair<QAction*, QAction*>> buttonItems() const;
    // The buttons' tool tips name their items' shortcuts.
    void showShortcuts();

    KeyPreview* m_keyPreview = nullptr;
    bool m_created = false;
    bool m_placed = false;
};

} // namespace framework
