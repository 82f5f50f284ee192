#pragma once

#include "TestDatabase.h"
#include "data/Database.h"
#include "data/Query.h"
#include "framework/EventHandler.h"
#include "messages/Dialogs.h"

#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace formstest {

// Answers every message box with `answer` and records its text.
class RecordingDialogs : public messages::DialogService {
public:
    RecordingDialogs() { messages::setDialogs(this); }
    ~RecordingDialogs() override { messages::setDialogs(nullptr); }
    messages::DialogResult messageBox(const QString& text, messages::DialogIcon,
                                      messages::DialogButtons) override {
        texts << text;
        return answer;
    }
    void standardMessage(const QString& text, int, bool) override { texts << text; }
    QStringList texts;
    messages::DialogResult answer = messages::DialogResult::Ok;
};

// Records what reaches the module's exception handler (the error window's
// place) instead of showing it.
class ErrorCapture {
public:
    ErrorCapture() {
        framework::setExceptionHandler([this](QObject*, const QString& text) { errors << text; });
    }
    ~ErrorCapture() { framework::setExceptionHandler({}); }
    QStringList errors;
};

// The module's connection "Data_Base" as the operator, with the application
// role enabled and company 1 selected, as a session after DBSync has it.
class FormsDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = testsupport::openOperatorDatabase(QStringLiteral("Data_Base"));
        exec(QStringLiteral("SELECT pkg_torel.set_empresa(1)"));
    }
    void exec(const QString& sql) {
        data::Query q(QStringLiteral("Data_Base"));
        q.setSql(sql);
        q.open();
    }
    std::unique_ptr<data::Database> db;
    RecordingDialogs dialogs;
};

// Shows a window and makes it the active one, so that keys reach it.
inline void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types as the operator does: each key goes to the widget that has the focus
// at that moment (a grid, or the editor it opened on a key).
inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the focus";
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}
inline void typeKeys(const QString& text) {
    for (QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the focus";
        QTest::keyClick(focus, c.toLatin1());
    }
}

// The text of a PDF file, laid out as on the page.
inline QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What pdfinfo says of a PDF file (pages, page size).
inline QString pdfInfo(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace formstest
