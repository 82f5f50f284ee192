#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QShowEvent;
class QWidget;

namespace framework {

// The look of a base window's tool-bar panel: white, captions in navy bold,
// and in grey on a disabled button, so that a command the window refuses
// looks refused.
void styleToolBar(QWidget& panel);

// Puts a window in the middle of its screen.
void centreOnScreen(QWidget& window);

// A base window's Create handler before its first showing and its Show
// handler at every showing by code (the window system showing it again after
// it was minimised is none), each through the handler wrapper.
void runShowHandlers(QWidget& window, const QShowEvent& event, bool& created,
                     const std::function<void()>& create, const std::function<void()>& show);

// Sets a command's tool tip to its hint followed by its key, as "Filtra os
// dados (Ctrl+F)", so that the key is learnt where the button is. Without a
// hint, the command's text (without its mnemonic) is the hint. Call it again
// after each retranslation, with the hint in the new language.
void toolTipWithShortcut(QAction& action, const QKeySequence& shortcut, const QString& hint = {});

// The Enter key (main or keypad) without modifiers.
bool isEnterKey(const QKeyEvent& event);

// The Enter-key navigation of the base windows. On a DB grid (or an editor
// inside one) the grid's focused column moves one to the right, wrapping from
// the last to the first, and the key goes on to the grid; in a multi-line
// text the key stays there when `memoKeepsEnter`; anywhere else, and when no
// control has the focus, the key is swallowed and the focus moves to the next
// control in tab order (the first one when none had it). Gives whether the
// key was swallowed.
bool enterNavigation(QWidget& window, QWidget* focused, bool memoKeepsEnter);

// Key preview: the window sees every key pressed in any of its controls
// before the control does. `handler` (run through the handler wrapper) gives
// whether it swallowed the key.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    std::function<bool(QKeyEvent&)> m_handler;
};

} // namespace framework
