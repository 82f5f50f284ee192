#include "AutoClose.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace host {

namespace {
QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            windows << w;
    return windows;
}
} // namespace

AutoClose::AutoClose(int seconds, const QString& screenshotFile, QObject* parent)
    : QObject(parent), m_delayMs(seconds * 1000), m_file(screenshotFile) {
    connect(&m_timer, &QTimer::timeout, this, &AutoClose::tick);
    m_timer.start(100);
}

void AutoClose::tick() {
    const QList<QWidget*> windows = visibleWindows();
    if (windows.isEmpty())
        return;
    if (!m_sinceShown.isValid())
        m_sinceShown.start();
    if (m_sinceShown.elapsed() < m_delayMs)
        return;
    if (!m_saved && !m_file.isEmpty())
        saveScreenshot();
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    else
        windows.last()->close();
}

void AutoClose::saveScreenshot() {
    m_saved = true;
    QPixmap picture;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        picture = screen->grabWindow(0);
    if (picture.isNull()) {
        QWidget* top = QApplication::activeModalWidget();
        if (!top && !visibleWindows().isEmpty())
            top = visibleWindows().last();
        if (top)
            picture = top->grab();
    }
    if (picture.isNull() || !picture.save(m_file))
        std::fprintf(stderr, "erp-host: could not save the screenshot %s\n", qPrintable(m_file));
    else
        std::fprintf(stderr, "erp-host: screenshot saved to %s\n", qPrintable(m_file));
}

} // namespace host
