#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace data {

// An event that any number of parties follow. Handlers are added (and taken
// away again by the key add gave), never replaced, so no party can drop
// another's by installing its own; they run in the order they were added. A
// handler that throws stops the ones after it, and the exception reaches
// whoever raised the event.
template <typename... Args> class Listeners {
public:
    using Handler = std::function<void(Args...)>;
    using Key = std::size_t;

    Key add(Handler handler) {
        m_handlers.push_back(Entry{++m_lastKey, std::move(handler)});
        return m_lastKey;
    }
    void remove(Key key) {
        std::erase_if(m_handlers, [key](const Entry& e) { return e.key == key; });
    }

    explicit operator bool() const { return !m_handlers.empty(); }
    void operator()(Args... args) const {
        // A handler may add or remove handlers: call a snapshot.
        const std::vector<Entry> snapshot = m_handlers;
        for (const Entry& e : snapshot)
            e.handler(args...);
    }

private:
    struct Entry {
        Key key;
        Handler handler;
    };
    std::vector<Entry> m_handlers;
    Key m_lastKey = 0;
};

// Takes its handlers off the events they follow when it goes: for an owner
// that does not outlive the objects whose events it follows.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() {
        for (const auto& detach : m_detach)
            detach();
    }

    template <typename... Args>
    void add(Listeners<Args...>& event, typename Listeners<Args...>::Handler handler) {
        const auto key = event.add(std::move(handler));
        m_detach.push_back([&event, key] { event.remove(key); });
    }

private:
    std::vector<std::function<void()>> m_detach;
};

} // namespace data
