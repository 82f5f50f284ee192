#include "framework/ReportBand.h"

#include <algorithm>

namespace framework {

ReportElement& ReportBand::add(ReportElement element) {
    int right = -1;
    for (const ReportElement& e : std::as_const(m_elements))
        right = std::max(right, e.right());
    element.left = right < 0 ? 1 : right + 10;
    return place(std::move(element));
}

ReportElement& ReportBand::place(ReportElement element) {
    m_elements.append(std::move(element));
    return m_elements.last();
}

void ReportBand::remove(const QString& name) {
    m_elements.removeIf([&](const ReportElement& e) { return e.name == name; });
}

ReportElement* ReportBand::find(const QString& name) {
    for (ReportElement& e : m_elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace framework
