/*
 * Frees libpq results and owned connections when the handles holding them go.
 */
#include "data/PgHandles.h"

#include <libpq-fe.h>

namespace data {

void ConnectionCloser::operator()(pg_conn* conn) const {
    if (owned)
        PQfinish(conn);
}

void ResultClearer::operator()(pg_result* result) const {
    PQclear(result);
}

} // namespace data
