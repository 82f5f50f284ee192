/*
 * Edits a date while swallowing the separator typed after a digit that already moved to the next
 * section, and completes short years. Each key press leaves in m_avancou whether it caused such a
 * move, for the next one to read.
 */
#include "framework/DateEdit.h"

#include <QKeyEvent>

namespace framework {

namespace {

bool umCaractere(const QKeyEvent& event, bool (QChar::*tipo)() const) {
    const QString texto = event.text();
    return texto.size() == 1 && (texto.at(0).*tipo)();
}

} // namespace

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

void DateEdit::completaAno() {
    const QString ano = sectionText(YearSection).trimmed();
    if (ano.isEmpty() || ano.size() > 2)
        return;
    // Built from the text as typed: "28", "11" and "26" give 28/11/2026, while 31/02/26 is invalid
    // and changes nothing.
    const QDate dia(2000 + ano.toInt(), sectionText(MonthSection).toInt(), sectionText(DaySection).toInt());
    if (dia.isValid())
        setDate(dia);
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        completaAno();
    if (m_avancou && umCaractere(*event, &QChar::isPunct)) {
        m_avancou = false;
        event->accept();
        return;
    }
    // Comparing the section before and after the base call reveals an automatic move.
    const int secao = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    m_avancou = umCaractere(*event, &QChar::isDigit) && currentSectionIndex() != secao;
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    completaAno();
    QDateEdit::focusOutEvent(event);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    m_avancou = false;
    QDateEdit::focusInEvent(event);
}

} // namespace framework
