#include "framework/DataSource.h"

#include "data/Query.h"

#include <algorithm>

namespace framework {

DataSource::DataSource(data::Query& query, QObject* parent) : QObject(parent), m_query(query) {
    auto on = [this](Event e) { return [this, e](data::Query&) { dispatch(e); }; };
    m_query.afterOpen = on(Event::Opened);
    m_query.afterClose = on(Event::Closed);
    m_query.afterScroll = on(Event::Scrolled);
    m_query.onStateChange = on(Event::StateChanged);
    m_query.afterPost = on(Event::Posted);
    m_query.afterDelete = on(Event::Deleted);
    m_query.onNewRecord = on(Event::NewRecord);
}

DataSource::~DataSource() {
    m_query.afterOpen = nullptr;
    m_query.afterClose = nullptr;
    m_query.afterScroll = nullptr;
    m_query.onStateChange = nullptr;
    m_query.afterPost = nullptr;
    m_query.afterDelete = nullptr;
    m_query.onNewRecord = nullptr;
}

void DataSource::listen(Event event, QObject* context, std::function<void()> listener) {
    const bool known = std::any_of(m_listeners.begin(), m_listeners.end(),
                                   [context](const Listener& l) { return l.context == context; });
    m_listeners.push_back(Listener{event, context, std::move(listener)});
    if (!known && context != this)
        connect(context, &QObject::destroyed, this, [this, context] { forget(context); });
}

void DataSource::forget(QObject* context) {
    std::erase_if(m_listeners, [context](const Listener& l) { return l.context == context; });
}

void DataSource::dispatch(Event event) {
    // A listener may add or drop listeners: call a snapshot.
    const std::vector<Listener> snapshot = m_listeners;
    for (const Listener& l : snapshot)
        if (l.event == event)
            l.call();
}

} // namespace framework
