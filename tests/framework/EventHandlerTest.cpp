/*
 * Checks that runHandler and the slots wrapped by handler let no exception out: a SilentAbort is
 * dropped, other exceptions go as text to the handler given to setExceptionHandler, and the text
 * appears in an error box if there is no handler or it throws too. Dialog service and handler are
 * global, so RecordingDialogs and HandlerGuard reset them when a test ends.
 */
#include "framework/EventHandler.h"

#include "data/DbError.h"
#include "core/SilentAbort.h"
#include "messages/Dialogs.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace framework;
using messages::DialogButtons;
using messages::DialogIcon;
using messages::DialogResult;

namespace {
class RecordingDialogs : public messages::DialogService {
public:
    RecordingDialogs() { messages::setDialogs(this); }
    ~RecordingDialogs() override { messages::setDialogs(nullptr); }
    DialogResult messageBox(const QString& text, DialogIcon icon, DialogButtons) override {
        boxes << text;
        icons << icon;
        return DialogResult::Ok;
    }
    void standardMessage(const QString&, int, bool) override {}
    QStringList boxes;
    QList<DialogIcon> icons;
};

// Works through its destructor, so the handler is cleared even when a failed ASSERT leaves the
// test early.
struct HandlerGuard {
    ~HandlerGuard() { setExceptionHandler({}); }
};
} // namespace

TEST(RunHandler, DropsTheSilentAbortAndHandsEverythingElseToTheHandler) {
    RecordingDialogs dialogs;
    HandlerGuard guard;
    QObject sender;
    QList<QPair<QObject*, QString>> handled;
    setExceptionHandler([&](QObject* s, const QString& text) { handled.append({s, text}); });

    runHandler(&sender, [] { throw SilentAbort(); });
    EXPECT_TRUE(handled.isEmpty());

    runHandler(&sender,
               [] { throw data::DbError("23505", "duplicate key", "Key (id)=(1) already exists."); });
    runHandler(&sender, [] { throw std::runtime_error("Sequence x n\xC3\xA3o existe!"); });
    // An int has no what() to read, so the test asks only for some text, not for a particular one.
    runHandler(&sender, [] { throw 42; });
    bool ran = false;
    runHandler(&sender, [&] { ran = true; });

    EXPECT_TRUE(ran);
    ASSERT_EQ(handled.size(), 3);
    EXPECT_EQ(handled[0].first, &sender);
    EXPECT_EQ(handled[0].second, "SQLSTATE 23505: duplicate key\nDETAIL: Key (id)=(1) already exists.");
    EXPECT_EQ(handled[1].second, QString::fromUtf8("Sequence x não existe!"));
    EXPECT_FALSE(handled[2].second.isEmpty());
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}

TEST(RunHandler, WithoutAHandlerOrWhenTheHandlerFailsTheErrorIsShownPlainly) {
    RecordingDialogs dialogs;
    HandlerGuard guard;
    runHandler(nullptr, [] { throw std::runtime_error("first"); });
    // This handler fails itself; the box must then show the original "second", not the handler's
    // own error.
    setExceptionHandler([](QObject*, const QString&) { throw std::runtime_error("catalogue unreachable"); });
    runHandler(nullptr, [] { throw std::runtime_error("second"); });
    EXPECT_EQ(dialogs.boxes, (QStringList{"first", "second"}));
    EXPECT_EQ(dialogs.icons, (QList<DialogIcon>{DialogIcon::Error, DialogIcon::Error}));
}

TEST(Handler, WrapsSlotsWithOrWithoutTheSignalsArguments) {
    RecordingDialogs dialogs;
    QPushButton button;
    button.setCheckable(true);
    int plain = 0;
    QList<bool> states;
    QObject::connect(&button, &QPushButton::clicked, &button, handler(&button, [&] { ++plain; }));
    // This slot takes the signal's bool, while the one on clicked ignores its argument. Two clicks
    // give true, then false.
    QObject::connect(&button, &QPushButton::toggled, &button, handler(&button, [&](bool on) {
        states << on;
        throw std::runtime_error("escaped");
    }));
    button.click();
    button.click();
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(states, (QList<bool>{true, false}));
    EXPECT_EQ(dialogs.boxes, (QStringList{"escaped", "escaped"})) << "nothing escaped into Qt";
}
