#pragma once

namespace framework {

// Shows the hourglass for a long operation on the GUI thread and restores the
// previous cursor on every way out of the scope.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace framework
