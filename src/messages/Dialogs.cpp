#include "messages/Dialogs.h"

#include "messages/StandardMessage.h"

#include <QtGlobal>

#include <atomic>

namespace messages {

namespace {
// A program without windows that installed no service of its own: the text
// goes to the log, and a question gets the answer that does nothing.
class LoggedDialogService : public DialogService {
public:
    DialogResult messageBox(const QString& text, DialogIcon, DialogButtons buttons) override {
        qWarning("%s", qPrintable(text));
        return buttons == DialogButtons::Ok ? DialogResult::Ok : DialogResult::No;
    }
    void standardMessage(const QString& text, int, bool) override { qWarning("%s", qPrintable(text)); }
};

std::atomic<DialogService*> g_default{nullptr};
std::atomic<DialogService*> g_installed{nullptr};
} // namespace

DialogService& dialogs() {
    static LoggedDialogService logged;
    if (DialogService* s = g_installed.load())
        return *s;
    DialogService* program = g_default.load();
    return program ? *program : logged;
}

void setDialogs(DialogService* service) {
    g_installed.store(service);
}

void setDefaultDialogs(DialogService* service) {
    g_default.store(service);
}

void ShowStandardMessage(const QString& text, int fontSize, bool playSound) {
    dialogs().standardMessage(text.trimmed(), fontSize, playSound);
}

} // namespace messages
