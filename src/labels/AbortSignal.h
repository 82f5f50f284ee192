#pragma once

#include "core/SilentAbort.h"

namespace labels {

// The silent abort of a label job: a step that has already told the operator
// what went wrong raises it, and the job ends without a further message. It
// is the windows' silent abort, so a step shared with a window behaves alike.
using AbortSignal = framework::SilentAbort;

} // namespace labels
