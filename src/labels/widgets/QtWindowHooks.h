#pragma once

#include "labels/WindowHooks.h"

#include <QList>
#include <QPointer>

#include <functional>

class QProgressBar;
class QStatusBar;
class QWidget;

namespace data {
class Query;
}

namespace labels {

// The window hooks of a label job over Qt widgets and the data layer's
// queries. A job calls them on the GUI thread only.

class ProgressBarGauge : public Gauge {
public:
    explicit ProgressBarGauge(QProgressBar* bar);
    void setMaximum(int maximum) override;
    void setPosition(int position) override;
    int position() const override;

private:
    QPointer<QProgressBar> m_bar;
};

// The status bar's panels are the widgets the window put into it; the
// simple text is the bar's message.
class StatusBarText : public StatusBar {
public:
    explicit StatusBarText(QStatusBar* bar, QList<QWidget*> panels = {});
    void clearPanels() override;
    void setSimplePanel(bool simple) override;
    void setSimpleText(const QString& text) override;

private:
    QPointer<QStatusBar> m_bar;
    QList<QWidget*> m_panels;
    bool m_simple = false;
};

// A query shown by a window. refreshed runs after the query was opened or
// closed, so that a model over it can reset its rows.
class QueryDataView : public DataView {
public:
    explicit QueryDataView(data::Query& query, std::function<void()> refreshed = {})
        : m_query(query), m_refreshed(std::move(refreshed)) {}
    bool isOpen() const override;
    void open() override;
    void close() override;
    void first() override;
    void next() override;
    bool eof() const override;
    data::Variant value(const QString& field) const override;
    bool locate(const QString& field, const data::Variant& value) override;

private:
    void refreshed();

    data::Query& m_query;
    std::function<void()> m_refreshed;
};

class WidgetPanel : public Panel {
public:
    explicit WidgetPanel(QWidget* widget);
    void show() override;
    void repaint() override;
    void hide() override;

private:
    QPointer<QWidget> m_widget;
};

} // namespace labels
