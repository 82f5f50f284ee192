#include "framework/DateEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using framework::DateEdit;

// A date typed into the field as an operator writes it, then Enter: the date
// taken and the last change the field told.
TEST(DateEdit, TakesADateTypedAsItIsWritten) {
    const struct {
        const char* digitado;
        QDate data;
        bool antesDoEnter; // the date is whole before Enter
    } casos[] = {
        {"28/11/2026", {2026, 11, 28}, true}, // separators after full sections
        {"28112026", {2026, 11, 28}, true},   // digits alone
        {"1/2/2026", {2026, 2, 1}, true},     // a separator ends a short section
        {"01/02/2026", {2026, 2, 1}, true},
        {"7/7", {2026, 7, 7}, true}, // the year stays
        {"5", {2026, 12, 5}, true},
        {"3/4/25", {2025, 4, 3}, false}, // a short year is this century's
        {"5/3/9", {2009, 3, 5}, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        DateEdit campo;
        campo.setDate({2026, 12, 18});
        campo.show();
        QApplication::setActiveWindow(&campo);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&campo));
        campo.setFocus(Qt::TabFocusReason);
        QSignalSpy mudou(&campo, &DateEdit::dateChanged);

        // The date shown is the date, as it is typed: a window that acts on
        // it before the field is left acts on what the operator sees.
        QTest::keyClicks(&campo, QString::fromLatin1(caso.digitado));
        if (caso.antesDoEnter) {
            EXPECT_EQ(campo.date(), caso.data) << "before Enter";
        }
        QTest::keyClick(&campo, Qt::Key_Return);
        EXPECT_EQ(campo.date(), caso.data) << campo.date().toString(Qt::ISODate).toStdString();
        ASSERT_FALSE(mudou.isEmpty());
        EXPECT_EQ(mudou.last().at(0).toDate(), caso.data);
    }
}

// Leaving the field takes a short year as Enter does.
TEST(DateEdit, AShortYearIsTakenOnLeavingTheField) {
    QWidget janela;
    auto* campo = new DateEdit(&janela);
    auto* proximo = new QLineEdit(&janela);
    campo->setDate({2026, 12, 18});
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(campo, QStringLiteral("28/11/25"));
    QTest::keyClick(campo, Qt::Key_Tab);
    ASSERT_TRUE(proximo->hasFocus());
    EXPECT_EQ(campo->date(), QDate(2025, 11, 28));
}
