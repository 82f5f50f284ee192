#include "framework/ModalRun.h"
#include "framework/WaitCursor.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace framework;

TEST(WaitCursor, RestoresTheCursorOnEveryWayOut) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        WaitCursor wait;
        throw std::runtime_error("fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ShowModal, ReturnsWhenTheWindowIsClosedOrDestroyed) {
    QWidget window;
    bool wasModal = false;
    QTimer::singleShot(0, &window, [&] {
        wasModal = QApplication::activeModalWidget() == &window;
        window.close();
    });
    showModal(window);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal) << "modality restored";

    QPointer<QWidget> doomed = new QWidget;
    QTimer::singleShot(0, doomed, [&] { delete doomed.data(); });
    showModal(*doomed);
    EXPECT_TRUE(doomed.isNull());
}

TEST(ShowModal, KeepsRunningWhileTheWindowIsMinimised) {
    // Minimising sends the window a (spontaneous) hide event; the operator
    // has not closed it, so the caller must go on waiting.
    QWidget window;
    bool returned = false;
    bool returnedBeforeClose = false;
    bool closed = false;
    QTimer::singleShot(0, &window, [&] {
        window.setWindowState(Qt::WindowMinimized);
        QTimer::singleShot(0, &window, [&] {
            returnedBeforeClose = returned;
            window.close();
            closed = true;
        });
    });
    showModal(window);
    returned = true;
    for (int i = 0; i < 1000 && !closed; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(closed);
    EXPECT_FALSE(returnedBeforeClose);
}
