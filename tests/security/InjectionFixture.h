#pragma once

#include "../framework/FormsTestSupport.h"
#include "HostileTexts.h"
#include "InjectionProbe.h"

#include <QLineEdit>
#include <QTest>

#include <optional>

namespace injection {

// The module's connection "Data_Base" with its statements watched from both
// ends; afterwards the database must be as before, whatever was typed.
class InjectionTest : public formstest::FormsDatabaseTest {
protected:
    static void SetUpTestSuite() { ensureTargetTable(); }
    void SetUp() override {
        FormsDatabaseTest::SetUp();
        m_watch.emplace(QStringLiteral("Data_Base"));
    }
    void TearDown() override { m_watch->finish(); }
    InjectionProbe& probe() { return m_watch->probe(); }

    static std::vector<hostile::Text> corpus() { return hostile::texts(targetTable()); }

    // Types the text into an edit as one key event, as an input method
    // commits it (a keyboard would type it key by key).
    static void digita(QLineEdit* edit, const QString& text) {
        edit->clear();
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }

    // A value as the module binds or quotes it: no NUL, and an empty text
    // is NULL.
    static Value valor(const QString& text) {
        const QString v = withoutNul(text);
        return v.isEmpty() ? Value{} : Value{v};
    }

    formstest::ErrorCapture errors;

private:
    std::optional<WatchedSession> m_watch;
};

} // namespace injection
