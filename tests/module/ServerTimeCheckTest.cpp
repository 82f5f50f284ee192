/*
 * Checks how far apart the server and local clocks may be, and what opening the pre-label window
 * does with that answer. Both clocks are passed in as functions, so a test chooses the gap itself
 * and can also make the server read fail. The fixture starts the module on a host connection and
 * has a recording dialog service installed. The opening tests then compare three things: the boxes
 * recorded, what a modal probe saw, and whether the global window pointer is null afterwards.
 */
#include "module/Module.h"

#include "HostConnection.h"
#include "ModalProbe.h"
#include "data/DateTime.h"
#include "messages/Dialogs.h"
#include "prelabel/TF_PreEtiqueta.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {
// Date-times are doubles counted in days, so a minute is 1/1440 of a unit.
constexpr double kMinute = 1.0 / (24 * 60);
constexpr double kServer = 46000.5; // 2025-12-09 12:00

// Installs itself as the dialog service for as long as it lives and clears the service on
// destruction, so no pointer to a dead object stays behind. It also fails the test if a box is not
// a warning with a lone OK button.
class RecordingDialogs : public messages::DialogService {
public:
    RecordingDialogs() { messages::setDialogs(this); }
    ~RecordingDialogs() override { messages::setDialogs(nullptr); }
    messages::DialogResult messageBox(const QString& text, messages::DialogIcon icon,
                                      messages::DialogButtons buttons) override {
        boxes << text;
        EXPECT_EQ(icon, messages::DialogIcon::Warning);
        EXPECT_EQ(buttons, messages::DialogButtons::Ok);
        return messages::DialogResult::Ok;
    }
    void standardMessage(const QString&, int, bool) override {}
    QStringList boxes;
};

// The server stays at kServer and the argument moves the local clock: 181 puts it 181/1440 of a
// day ahead, a negative number behind.
module::Clocks clocks(double localMinusServerMinutes) {
    return {[] { return kServer; }, [=] { return kServer + localMinusServerMinutes * kMinute; }};
}

const QString kWarning = QString::fromUtf8("Data/hora do servidor é muito diferente do computador local.");
} // namespace

TEST(ServerTimeDiffers, MoreThanThreeHoursEitherWayFails) {
    struct Case {
        double minutes;
        bool differs;
    };
    // The limit itself is still accepted, in both directions: 180 minutes passes, while 180.01,
    // which is 0.6 seconds more, differs.
    const Case cases[] = {{0, false},   {-179, false}, {179, false},    {-180, false},  {180, false},
                          {-181, true}, {181, true},   {-180.01, true}, {24 * 60, true}};
    for (const Case& c : cases)
        EXPECT_EQ(module::serverTimeDiffers(kServer, kServer + c.minutes * kMinute), c.differs) << c.minutes;
    // Exactly three hours on real date-times, whose day fractions are not exact.
    for (const QTime t : {QTime(9, 1, 7), QTime(0, 0, 1), QTime(20, 59, 59, 123)}) {
        // Both values are rounded doubles, so their difference can land slightly off 0.125 days.
        // The comparison must absorb that rounding and still notice a single extra millisecond.
        const double s = data::toDays(QDateTime(QDate(2026, 3, 1), t));
        const double l = data::toDays(QDateTime(QDate(2026, 3, 1), t).addSecs(3 * 3600));
        EXPECT_FALSE(module::serverTimeDiffers(s, l)) << t.toString().toStdString();
        EXPECT_FALSE(module::serverTimeDiffers(l, s)) << t.toString().toStdString();
        EXPECT_TRUE(module::serverTimeDiffers(s, l + 0.001 / 86400)) << "one millisecond more";
    }
}

class PreLabelWindowOpening : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module::ModuleStartup());
        host = hostConnection({});
        module::DBSync(host.get());
    }
    void TearDown() override {
        module::LibExit();
        host.reset(); // after the module is gone: it only adopted it
    }
    data::ConnectionHandle host;
    // Constructed with the fixture, so it is already installed when SetUp starts the module and is
    // still there during TearDown.
    RecordingDialogs dialogs;
};

TEST_F(PreLabelWindowOpening, ModalOpensWithinThreeHoursAndIsDestroyedAfterwards) {
    for (double minutes : {-179.0, 179.0, -180.0, 180.0, 0.0}) {
        // A QPointer turns null when its object is destroyed, which tells a destroyed window from
        // one that was merely closed.
        QPointer<prelabel::TF_PreEtiqueta> seen;
        ModalProbe<prelabel::TF_PreEtiqueta> probe([&](prelabel::TF_PreEtiqueta* w) {
            seen = w;
            EXPECT_EQ(prelabel::F_PreEtiqueta, w);
            w->close();
        });
        // The modal call blocks until the window closes, so the probe that closes it has to exist
        // first.
        module::Ex_F_PreEtiqueta(true, clocks(minutes));
        EXPECT_EQ(probe.answered(), 1) << minutes;
        EXPECT_TRUE(seen.isNull()) << "destroyed when the call returns";
        EXPECT_TRUE(prelabel::F_PreEtiqueta.isNull());
    }
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}

TEST_F(PreLabelWindowOpening, ModalRefusesBeyondThreeHoursWithTheWarningOnly) {
    for (double minutes : {-181.0, 181.0}) {
        QPointer<prelabel::TF_PreEtiqueta> created;
        bool shown = false;
        // A window shown by mistake is closed here, so the test fails on the flag instead of
        // hanging in the modal loop.
        ModalProbe<prelabel::TF_PreEtiqueta> probe([&](prelabel::TF_PreEtiqueta* w) {
            shown = true;
            w->close();
        });
        module::Ex_F_PreEtiqueta(true, clocks(minutes));
        EXPECT_FALSE(shown) << minutes;
        EXPECT_TRUE(prelabel::F_PreEtiqueta.isNull()) << "the window was destroyed";
    }
    EXPECT_EQ(dialogs.boxes, (QStringList{kWarning, kWarning}));
}

TEST_F(PreLabelWindowOpening, NonModalShowsWhateverTheClocksSayAndKeepsTheWindow) {
    int serverReads = 0;
    // Two days apart, far past the limit, and the server clock counts its reads to show that this
    // path does not consult it.
    const module::Clocks far{[&] {
                                 ++serverReads;
                                 return kServer;
                             },
                             [] { return kServer + 2; }};
    module::Ex_F_PreEtiqueta(false, far);
    QPointer<prelabel::TF_PreEtiqueta> first = prelabel::F_PreEtiqueta;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(serverReads, 0) << "no time check";
    EXPECT_TRUE(dialogs.boxes.isEmpty());

    first->close();
    EXPECT_TRUE(first) << "closing only hides it";
    // Opening again builds a second window and moves the global pointer to it; the first one stays
    // alive, hidden.
    module::Ex_F_PreEtiqueta(false, far);
    EXPECT_NE(prelabel::F_PreEtiqueta, first) << "the latest window is the current one";
    EXPECT_TRUE(first);
}

TEST_F(PreLabelWindowOpening, AFailingServerTimeReadDestroysTheWindowAndReachesTheCaller) {
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void, which does not fit a clock that yields a double.
    const module::Clocks broken{[]() -> double { throw std::runtime_error("connection lost"); },
                                [] { return kServer; }};
    EXPECT_THROW(module::Ex_F_PreEtiqueta(true, broken), std::runtime_error);
    EXPECT_TRUE(prelabel::F_PreEtiqueta.isNull());
}

TEST_F(PreLabelWindowOpening, TheRealClocksOfOneMachineAgree) {
    ModalProbe<prelabel::TF_PreEtiqueta> probe([](prelabel::TF_PreEtiqueta* w) { w->close(); });
    // With no clocks passed, the call uses its default ones.
    module::Ex_F_PreEtiqueta(true);
    EXPECT_EQ(probe.answered(), 1);
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}
