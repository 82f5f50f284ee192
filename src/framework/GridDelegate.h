#pragma once

#include <QStyledItemDelegate>

class QKeyEvent;

namespace framework {

class DataGrid;
class NumberCellEditor;

// Paints each cell in the colours the grid's cell-colour and text-colour
// hooks give it, and edits number cells in a NumberCellEditor whose keys move
// between cells as in a spreadsheet: the arrows past the text's ends, Tab and
// Enter across the row, each storing the cell first; Escape restores it.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DataGrid& grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Rows tall enough to hit on a touch station as well as with a mouse.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool numberKey(NumberCellEditor& editor, const QKeyEvent& key);

    DataGrid& m_grid;
};

} // namespace framework
