#pragma once

#include "data/Types.h"

#include <QLineEdit>
#include <QVariant>

namespace framework {

struct GridColumn;

// The editor of a number cell: the number as plain text, as the grid shows it
// (the decimal comma, the column's decimal places) but without thousands
// separators, and only the characters of such a number can be typed. There
// are no arrows and no wheel that change the value, so that the arrow keys
// are free to move between cells.
class NumberCellEditor : public QLineEdit {
    Q_OBJECT
public:
    // decimals: the places a value takes (0 for a whole count, -1 for any).
    NumberCellEditor(int decimals, bool negatives, QWidget* parent = nullptr);

    // Whether a column's cells are edited as numbers, and with how many places.
    static bool edits(const GridColumn& column, data::FieldKind kind);
    static int decimals(const GridColumn& column, data::FieldKind kind);

    void setValue(const QVariant& value);
    // Null when nothing but a sign or a comma was typed.
    QVariant value() const;
    bool changed() const { return text() != m_shown; }
    // Whether the left or right arrow leaves the cell: at the text's start or
    // end, or with the whole text selected; otherwise it moves in the text.
    bool leavesCell(int key) const;

private:
    int m_decimals;
    QChar m_separador; // decimal
    QString m_shown;
};

} // namespace framework
