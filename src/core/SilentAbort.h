#pragma once

#include <exception>

namespace framework {

// Ends the current operator action without any message: a window raises it
// after showing a message of its own. The handler wrapper drops it.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace framework
