#pragma once

#include <QString>

namespace messages {

// Shows text (trimmed) in the large standard message box at the given font
// size, with only "Ok", playing the error sound when asked; returns when the
// operator closes it. GUI thread only: label jobs reach it through their
// hand-over to the GUI thread.
void ShowStandardMessage(const QString& text, int fontSize, bool playSound);

} // namespace messages
