#pragma once

#include "data/Query.h"
#include "session/ModuleSettings.h"

namespace labels {

// A job's statement that writes or locks rows waits for rows another session
// holds only as long as the settings say: a row left locked somewhere fails
// the step with the server's lock timeout error, instead of holding the
// engine lock (and every port job behind it) and the connection for ever.
inline void limitaEspera(data::Query& q) {
    q.setLockTimeoutMs(session::ModuleSettings::lockTimeoutMs());
}

} // namespace labels
