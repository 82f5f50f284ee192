#include "framework/ModalRun.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace framework {

namespace {
// Ends the loop when the window goes away; a window hidden while already
// closing must not be shown again by anyone waiting on it. Minimising sends a
// spontaneous hide too, but the window is still open then.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : m_loop(loop) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};
} // namespace

void showModal(QWidget& window) {
    QPointer<QWidget> guard(&window);
    const Qt::WindowModality before = window.windowModality();
    if (window.isVisible())
        window.hide(); // modality changes only take effect on a hidden window
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    if (window.isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard) {
        window.removeEventFilter(&watcher);
        window.setWindowModality(before);
    }
}

} // namespace framework
