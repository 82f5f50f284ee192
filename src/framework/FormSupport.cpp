/*
 * Holds behaviour that windows share: placement, tool-bar style, show handlers, tool tips and
 * keyboard handling. KeyPreview filters the application's events and passes a window's key presses
 * to a handler, whose result says whether the key stops there. enterNavigation answers in the same
 * terms, so such a handler can return its result.
 */
#include "framework/FormSupport.h"

#include "framework/DataGrid.h"
#include "framework/EventHandler.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>

namespace framework {

void centreOnScreen(QWidget& window) {
    // The window's own centre is subtracted because move takes the top-left corner: an 800x600
    // window on a 1920x1040 area at the origin goes to 560,220.
    if (QScreen* s = window.screen())
        window.move(s->availableGeometry().center() - window.rect().center());
}

// The panel needs its object name before this call, because the name is written into the selector.
void styleToolBar(QWidget& panel) {
    panel.setStyleSheet(
        QStringLiteral(
            "QFrame#%1, QFrame#Panel_TopToolBar, QToolBar { background-color: white; border: none; }\n"
            "QToolButton { color: navy; font-weight: bold; min-width: 61px; min-height: 22px; }\n"
            "QToolButton:disabled { color: gray; }")
            .arg(panel.objectName()));
}

void runShowHandlers(QWidget& window, const QShowEvent& event, bool& created,
                     const std::function<void()>& create, const std::function<void()>& show) {
    if (event.spontaneous())
        return;
    runHandler(&window, [&] {
        if (!created) {
            // Set before create runs, so a create that throws, or that shows the window again, is
            // not repeated.
            created = true;
            create();
        }
        show();
    });
}

void toolTipWithShortcut(QAction& action, const QKeySequence& shortcut, const QString& hint) {
    const QString text = hint.isEmpty() ? action.iconText() : hint;
    if (shortcut.isEmpty())
        action.setToolTip(text);
    else
        action.setToolTip(QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
}

bool isEnterKey(const QKeyEvent& event) {
    // The keypad's Enter carries KeypadModifier, which must not count as a modifier here.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

namespace {

DataGrid* dbGridAround(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        // The nearest grid decides: one of another kind ends the search, even if a DB grid lies
        // further out.
        if (auto* grid = qobject_cast<DataGrid*>(w))
            return grid->kind() == GridKind::DbGrid ? grid : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool takesTabFocus(const QWidget* w) {
    // A widget with a focus proxy is skipped, as the proxy is the one that receives the focus.
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) && w->isEnabled() &&
           !w->focusProxy();
}

} // namespace

bool enterNavigation(QWidget& window, QWidget* focused, bool memoKeepsEnter) {
    if (DataGrid* grid = dbGridAround(focused)) {
        grid->moveToNextColumn();
        return false;
    }
    if (memoKeepsEnter && (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused)))
        return false;
    QWidget* start = focused ? focused : &window;
    // The focus chain is a ring, so coming back to the start means no other control takes the
    // focus; it then stays put and Enter is still swallowed.
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w != &window && w->window() == &window && takesTabFocus(w)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

KeyPreview::KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler)
    : QObject(&window), m_window(window), m_handler(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != &m_window)
        return false;
    // A key a control ignores travels up to its parents: only its first stop counts.
    QWidget* focus = QApplication::focusWidget();
    // With the focus outside this window, or nowhere, the window itself counts as the first stop.
    if (target != (focus && focus->window() == &m_window ? focus : &m_window))
        return false;
    // Stays false when the handler throws, so the key still reaches the control.
    bool swallowed = false;
    runHandler(&m_window, [&] { swallowed = m_handler(*static_cast<QKeyEvent*>(event)); });
    return swallowed;
}

} // namespace framework
