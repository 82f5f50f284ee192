#pragma once

namespace messages {

// Makes Qt's dialogs the program's message boxes (dialogs() without a service
// installed). A program with windows calls it once it has its QApplication.
void installQtDialogs();

} // namespace messages
