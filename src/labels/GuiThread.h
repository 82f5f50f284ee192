#pragma once

#include <functional>

namespace labels {

// Runs fn on the GUI thread and returns when it has run; an exception that
// fn raises comes back to the caller. Runs fn directly when the caller is
// the GUI thread already or when there is no application object.
//
// Never call it while holding a connection's statement mutex (inside a
// data::Transaction): the GUI thread may itself be waiting for that mutex.
void runOnGuiThread(const std::function<void()>& fn);

// True on the thread of the application object (or when there is none).
bool isGuiThread();

} // namespace labels
