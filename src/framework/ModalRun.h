#pragma once

class QWidget;

namespace framework {

// Shows a window application-modal and returns when it is hidden (closed by
// the operator or by code) or destroyed. Works for any QWidget window, not
// only dialogs, so that list windows can be opened modally by their callers.
void showModal(QWidget& window);

} // namespace framework
