#pragma once

#include "data/Listeners.h"

#include <QObject>

#include <functional>
#include <vector>

namespace data {
class Query;
}

namespace framework {

// Connects a query to whatever shows or follows it (the grid models, the
// window's own after-open, after-post and after-delete handlers): it follows
// the query's events, after the handlers added to the query before it, and
// hands each to every listener, in the order they were added. Listeners run inside the query's call, so an
// exception they raise reaches whoever moved, opened or posted the query.
class DataSource : public QObject {
    Q_OBJECT
public:
    enum class Event {
        Opened,
        Closed,
        Scrolled,
        StateChanged,
        Posted,
        Deleted,
        NewRecord,
        ValuesChanged,
        Reordered
    };

    explicit DataSource(data::Query& query, QObject* parent = nullptr);
    ~DataSource() override;

    data::Query& query() const { return m_query; }

    // Adds a listener that lives as long as `context`.
    void listen(Event event, QObject* context, std::function<void()> listener);

    // Code that changed values of the current row through the query (rather
    // than through a grid) tells the grids to show them.
    void notifyValuesChanged() { dispatch(Event::ValuesChanged); }
    // Code that reordered the query's rows in memory tells the grids to show
    // them anew.
    void notifyReordered() { dispatch(Event::Reordered); }

    // Drops every listener. A window's base destructor calls it before it
    // closes the query: the listeners of the derived window would otherwise
    // run on a part of the object that is already destroyed.
    void forgetAll() { m_listeners.clear(); }

private:
    struct Listener {
        Event event;
        QObject* context;
        std::function<void()> call;
    };
    void dispatch(Event event);
    void forget(QObject* context);

    data::Query& m_query;
    std::vector<Listener> m_listeners;
    data::Subscriptions m_follows;
};

} // namespace framework
