#pragma once

#include "data/Variant.h"

#include <QString>

namespace labels {

// The caller's window parts that a label job updates. A job only calls them
// on the GUI thread, while it waits; the caller keeps them alive until the
// job has ended.

// A progress gauge: one step per label.
class Gauge {
public:
    virtual ~Gauge() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void setPosition(int position) = 0;
    virtual int position() const = 0;
};

// A status bar that can drop its panels and show one simple text instead.
class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual void clearPanels() = 0;
    virtual void setSimplePanel(bool simple) = 0;
    virtual void setSimpleText(const QString& text) = 0;
};

// A window's view over a dataset: reopened after each label, walked for its
// rows (internal labels, additional layout parameters).
class DataView {
public:
    virtual ~DataView() = default;
    virtual bool isOpen() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // The current row's value; an unknown field or a closed view raises.
    virtual data::Variant value(const QString& field) const = 0;
    virtual bool locate(const QString& field, const data::Variant& value) = 0;
};

// The confirmation panel flashed after a good label.
class Panel {
public:
    virtual ~Panel() = default;
    virtual void show() = 0;
    virtual void repaint() = 0;
    virtual void hide() = 0;
};

// The caller's confirmation timer. Jobs carry it and never use it.
class Timer {
public:
    virtual ~Timer() = default;
};

} // namespace labels
