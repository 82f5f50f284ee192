#pragma once

// The libpq handles, each freed by its type. A connection is either the
// caller's own, closed with its handle, or adopted from someone else (the
// host's session), which the handle never closes.

#include <memory>

struct pg_conn;
struct pg_result;

namespace data {

struct ConnectionCloser {
    bool owned = true;
    void operator()(pg_conn* conn) const;
};
using ConnectionHandle = std::unique_ptr<pg_conn, ConnectionCloser>;

inline ConnectionHandle ownedConnection(pg_conn* conn) {
    return ConnectionHandle(conn, ConnectionCloser{true});
}
inline ConnectionHandle adoptedConnection(pg_conn* conn) {
    return ConnectionHandle(conn, ConnectionCloser{false});
}

struct ResultClearer {
    void operator()(pg_result* result) const;
};
using ResultHandle = std::unique_ptr<pg_result, ResultClearer>;

} // namespace data
