#include "module/ModuleApplication.h"

namespace module {

ModuleApplication::ModuleApplication() {
    setObjectName(QStringLiteral("ModuleApplication"));
}

ModuleApplication::~ModuleApplication() {
    // Latest first, as owned components are freed.
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
        delete it->data();
}

void ModuleApplication::adoptWindow(QWidget* window) {
    m_windows.removeAll(nullptr);
    m_windows.append(window);
}

} // namespace module
