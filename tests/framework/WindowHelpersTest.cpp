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
