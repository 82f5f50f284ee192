/*
 * Subscribes to seven query events when built and relays each through dispatch to the listeners
 * registered for it. ValuesChanged and Reordered do not come from the query: callers raise them
 * through the notify methods. A listener belongs to a context object and is dropped when that
 * object is destroyed.
 */
#include "framework/DataSource.h"

#include "data/Query.h"

#include <algorithm>

namespace framework {

DataSource::DataSource(data::Query& query, QObject* parent) : QObject(parent), m_query(query) {
    const auto follow = [this](data::Query::Event& queryEvent, Event e) {
        m_follows.add(queryEvent, [this, e](data::Query&) { dispatch(e); });
    };
    follow(m_query.afterOpen, Event::Opened);
    follow(m_query.afterClose, Event::Closed);
    follow(m_query.afterScroll, Event::Scrolled);
    follow(m_query.onStateChange, Event::StateChanged);
    follow(m_query.afterPost, Event::Posted);
    follow(m_query.afterDelete, Event::Deleted);
    follow(m_query.onNewRecord, Event::NewRecord);
}

DataSource::~DataSource() = default;

void DataSource::listen(Event event, QObject* context, std::function<void()> listener) {
    const bool known = std::any_of(m_listeners.begin(), m_listeners.end(),
                                   [context](const Listener& l) { return l.context == context; });
    m_listeners.push_back(Listener{event, context, std::move(listener)});
    // A context already in the list has its destroyed connection, and forget removes all its
    // listeners at once.
    if (!known && context != this)
        connect(context, &QObject::destroyed, this, [this, context] { forget(context); });
}

void DataSource::forget(QObject* context) {
    std::erase_if(m_listeners, [context](const Listener& l) { return l.context == context; });
}

void DataSource::dispatch(Event event) {
    // A listener may add or drop listeners: call a snapshot.
    const std::vector<Listener> snapshot = m_listeners;
    // A listener added during this loop is not in the snapshot, so it waits for a later dispatch.
    for (const Listener& l : snapshot)
        if (l.event == event)
            l.call();
}

} // namespace framework
