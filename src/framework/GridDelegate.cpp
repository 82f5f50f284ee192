#include "framework/GridDelegate.h"

#include "framework/DataGrid.h"
#include "framework/NumberCellEditor.h"
#include "framework/QueryTableModel.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace framework {

GridDelegate::GridDelegate(DataGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QueryTableModel* table = m_grid.tableModel();
    const int column = index.column();
    if (!table || column < 0 || column >= table->columns().size())
        return QStyledItemDelegate::createEditor(parent, option, index);
    const GridColumn& col = table->columns()[column];
    const data::FieldKind kind = table->fieldKind(column);
    if (!NumberCellEditor::edits(col, kind))
        return QStyledItemDelegate::createEditor(parent, option, index);
    return new NumberCellEditor(NumberCellEditor::decimals(col, kind), col.negatives, parent);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* number = qobject_cast<NumberCellEditor*>(editor))
        number->setValue(index.data(Qt::EditRole));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* number = qobject_cast<NumberCellEditor*>(editor);
    if (!number) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A cell left as it was is not written: a stored row would be posted
    // again, and a value with more places than the cell shows would be rounded.
    if (number->changed())
        model->setData(index, number->value(), Qt::EditRole);
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    constexpr int kMinRowHeight = 24;
    constexpr int kRowPadding = 8;
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max({size.height(), option.fontMetrics.height() + kRowPadding, kMinRowHeight}));
    return size;
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_grid.isGrouped() && !index.parent().isValid())
        return; // a group row
    if (m_grid.textColour())
        if (const QColor text = m_grid.textColour()(index); text.isValid())
            option->palette.setColor(QPalette::Text, text);
    if (!m_grid.cellColour())
        return;
    QColor normal = option->backgroundBrush.style() != Qt::NoBrush ? option->backgroundBrush.color()
                    : option->features & QStyleOptionViewItem::Alternate
                        ? option->palette.color(QPalette::AlternateBase)
                        : option->palette.color(QPalette::Base);
    option->backgroundBrush = m_grid.cellColour()(index, normal);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* number = qobject_cast<NumberCellEditor*>(object);
    if (number && event->type() == QEvent::KeyPress && numberKey(*number, *static_cast<QKeyEvent*>(event)))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

bool GridDelegate::numberKey(NumberCellEditor& editor, const QKeyEvent& key) {
    const int k = key.key();
    const bool arrow = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
    const bool across = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter;
    if (!arrow && !across)
        return false; // Escape among them: the base closes the editor without storing
    // Shift or Ctrl with an arrow selects or jumps in the text, as in any box;
    // Shift goes back with Tab and Enter.
    const Qt::KeyboardModifiers allowed = arrow ? Qt::KeypadModifier : Qt::KeypadModifier | Qt::ShiftModifier;
    if ((key.modifiers() & ~allowed) != Qt::NoModifier)
        return false;
    if ((k == Qt::Key_Left || k == Qt::Key_Right) && !editor.leavesCell(k))
        return false;
    emit commitData(&editor);
    emit closeEditor(&editor, NoHint);
    if (arrow) {
        // The grid moves as for the arrow outside an editor, so that a window's
        // own handling of it (a new row below the last) holds while typing too.
        QKeyEvent again(QEvent::KeyPress, k, key.modifiers(), key.text());
        QCoreApplication::sendEvent(&m_grid, &again);
    } else {
        const bool back = k == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
        m_grid.editNextCell(back ? -1 : 1);
    }
    return true;
}

} // namespace framework
