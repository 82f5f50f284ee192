#pragma once

// One field of a fixed-field layout as an expression of the render query.

namespace labels {} // namespace labels
