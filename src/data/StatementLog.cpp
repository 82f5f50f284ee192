#include "data/StatementLog.h"

#include <atomic>

namespace data {

namespace {
std::atomic<std::uint64_t> g_sent{0};
thread_local std::uint64_t t_sent = 0;
std::atomic<bool> g_observed{false};
StatementObserver g_observer; // written only while g_observed is false

SentStatement copyOf(const char* text, int count, const unsigned* types, const char* const* values,
                     const int* lengths, const int* formats) {
    SentStatement s;
    s.text = QByteArray(text);
    for (int i = 0; i < count; ++i) {
        s.types.push_back(types ? types[i] : 0);
        const int format = formats ? formats[i] : 0;
        s.formats.push_back(format);
        if (!values || !values[i])
            s.values.emplace_back();
        else if (format == 1)
            s.values.emplace_back(QByteArray(values[i], lengths[i]));
        else
            s.values.emplace_back(QByteArray(values[i]));
    }
    return s;
}
} // namespace

std::uint64_t statementsSent() {
    return g_sent.load(std::memory_order_relaxed);
}

std::uint64_t statementsSentByThisThread() {
    return t_sent;
}

void setStatementObserver(StatementObserver observer) {
    g_observed.store(false);
    g_observer = std::move(observer);
    g_observed.store(static_cast<bool>(g_observer));
}

namespace detail {
void noteStatement(const char* text, int count, const unsigned* types, const char* const* values,
                   const int* lengths, const int* formats) {
    g_sent.fetch_add(1, std::memory_order_relaxed);
    ++t_sent;
    if (g_observed.load(std::memory_order_acquire))
        g_observer(copyOf(text, count, types, values, lengths, formats));
}
} // namespace detail

} // namespace data
