#include "labels/widgets/QtWindowHooks.h"

#include "data/Query.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>

namespace labels {

ProgressBarGauge::ProgressBarGauge(QProgressBar* bar) : m_bar(bar) {}

void ProgressBarGauge::setMaximum(int maximum) {
    if (m_bar)
        m_bar->setMaximum(maximum);
}

void ProgressBarGauge::setPosition(int position) {
    if (m_bar)
        m_bar->setValue(position);
}

int ProgressBarGauge::position() const {
    // A fresh QProgressBar reports minimum - 1 until a value is set.
    return m_bar ? std::max(m_bar->value(), m_bar->minimum()) : 0;
}

StatusBarText::StatusBarText(QStatusBar* bar, QList<QWidget*> panels)
    : m_bar(bar), m_panels(std::move(panels)) {}

void StatusBarText::clearPanels() {
    if (!m_bar)
        return;
    for (QWidget* panel : std::as_const(m_panels))
        m_bar->removeWidget(panel);
    m_panels.clear();
}

void StatusBarText::setSimplePanel(bool simple) {
    m_simple = simple;
    if (m_bar && !simple)
        m_bar->clearMessage();
}

void StatusBarText::setSimpleText(const QString& text) {
    if (m_bar)
        m_bar->showMessage(text);
}

bool QueryDataView::isOpen() const {
    return m_query.isOpen();
}

void QueryDataView::open() {
    m_query.open();
    refreshed();
}

void QueryDataView::close() {
    m_query.close();
    refreshed();
}

void QueryDataView::first() {
    m_query.first();
}

void QueryDataView::next() {
    m_query.next();
}

bool QueryDataView::eof() const {
    return m_query.eof();
}

data::Variant QueryDataView::value(const QString& field) const {
    return m_query.value(field);
}

bool QueryDataView::locate(const QString& field, const data::Variant& value) {
    const bool found = m_query.locate(field, value);
    refreshed();
    return found;
}

void QueryDataView::refreshed() {
    if (m_refreshed)
        m_refreshed();
}

WidgetPanel::WidgetPanel(QWidget* widget) : m_widget(widget) {}

void WidgetPanel::show() {
    if (m_widget)
        m_widget->show();
}

void WidgetPanel::repaint() {
    if (m_widget)
        m_widget->repaint();
}

void WidgetPanel::hide() {
    if (m_widget)
        m_widget->hide();
}

} // namespace labels
