#pragma once

#include <QString>

namespace messages {

enum class DialogIcon { None, Information, Warning, Error, Confirmation };
// YesNoDefaultNo: a question whose Yes does something hard to undo, so that
// Enter does not answer it.
enum class DialogButtons { Ok, YesNo, YesNoDefaultNo };
enum class DialogResult { Ok, Cancel, Yes, No };

// Every message box of the module goes through this interface: the real one
// shows Qt dialogs, tests install one that records and answers. Called on the
// GUI thread only.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual DialogResult messageBox(const QString& text, DialogIcon icon, DialogButtons buttons) = 0;
    // The large box of ShowStandardMessage: only "Ok"; text already trimmed.
    virtual void standardMessage(const QString& text, int fontSize, bool playSound) = 0;
};

// The service in force: the one installed, else the program's own (Qt's
// dialogs in a program with windows), else one that only logs the text.
DialogService& dialogs();
// Installs a service (nullptr restores the program's own). The caller keeps
// ownership.
void setDialogs(DialogService* service);
// The program's own service; the caller keeps ownership.
void setDefaultDialogs(DialogService* service);

} // namespace messages
