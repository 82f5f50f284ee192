#pragma once

#include <QDateEdit>

namespace framework {

// The module's date field ("dd/MM/yyyy", calendar on F4 or the arrow). An
// operator types a date as it is written, "28/11/2026"; a plain QDateEdit
// moves on to the month by itself once the day has two digits, then takes
// the "/" typed after it for one more move, so the month lands in the year
// and the date typed becomes another. Here a separator typed right after
// such a move is the one already made. A year of one or two digits
// ("28/11/26") is this century's when the date is taken (Enter or leaving
// the field); a plain field would go back to the date it had.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void completaAno();

    bool m_avancou = false; // the last key filled a section and moved on
};

} // namespace framework
