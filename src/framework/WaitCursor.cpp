#include "framework/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace framework {

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace framework
