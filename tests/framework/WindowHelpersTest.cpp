#include "framework/ModalRun.h"
#include "framework/TF_EntryGrid5.h"
#include "framework/TF_Global_Form5.h"
#include "framework/WaitCursor.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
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

namespace {
// Pixels of a button drawn in navy, the enabled captions' colour.
int navyPixels(QWidget& button) {
    const QImage image = button.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > 90 && c.red() < 50 && c.green() < 50;
        }
    return count;
}
} // namespace

// Both base windows' tool bars: a disabled button's caption is drawn in grey,
// not in the navy of an enabled one, so a refused command looks refused.
TEST(ToolBar, ADisabledButtonLooksDisabled) {
    TF_Global_Form5 global;
    TF_EntryGrid5 lista;
    for (QToolBar* barra : {global.ToolBar1, lista.ToolBar1}) {
        SCOPED_TRACE(barra->window()->metaObject()->className());
        QAction* ligado = barra->addAction(QStringLiteral("Visualizar"));
        QAction* desligado = barra->addAction(QStringLiteral("Visualizar"));
        desligado->setEnabled(false);
        EXPECT_GT(navyPixels(*barra->widgetForAction(ligado)), 0);
        EXPECT_EQ(navyPixels(*barra->widgetForAction(desligado)), 0);
    }
}
