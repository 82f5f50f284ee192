#pragma once

// What the data layer sends to the server, for those who measure it: a count
// of statements for the process and for each thread, and an optional
// observer that sees every statement as it goes out. Counting costs one
// atomic increment per statement; the observer costs nothing while none is
// installed.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace data {

// Statements sent by this process (every connection, every thread) so far.
std::uint64_t statementsSent();
// Statements sent by the calling thread so far.
std::uint64_t statementsSentByThisThread();

// One statement as libpq was given it.
struct SentStatement {
    QByteArray text; // UTF-8, parameters as $n
    std::vector<unsigned> types;
    std::vector<std::optional<QByteArray>> values; // none = NULL
    std::vector<int> formats;                      // 0 text, 1 binary
};

// Called on the sending thread, under the connection's statement lock, just
// before each statement is sent. An empty function removes the observer;
// install and remove it while no statement is running.
using StatementObserver = std::function<void(const SentStatement&)>;
void setStatementObserver(StatementObserver observer);

namespace detail {
// Counts one statement and hands it to the observer, if any.
void noteStatement(const char* text, int count, const unsigned* types, const char* const* values,
                   const int* lengths, const int* formats);
} // namespace detail

} // namespace data
