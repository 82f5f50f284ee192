/*
 * Puts the module's message boxes on screen with Qt: short messages and questions become a
 * QMessageBox, large ones go to TF_MensagemPadrao. installQtDialogs registers one shared service
 * object as the default behind dialogs(), so callers need to know only DialogService. Both kinds
 * of box block the caller until they are closed.
 */
#include "messages/QtDialogs.h"

#include "messages/Dialogs.h"
#include "messages/TF_MensagemPadrao.h"

#include <QApplication>
#include <QMessageBox>

namespace messages {

namespace {
class QtDialogService : public DialogService {
public:
    DialogResult messageBox(const QString& text, DialogIcon icon, DialogButtons buttons) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(TF_MensagemPadrao::tr("Mensagem"));
        box.setText(text);
        switch (icon) {
        case DialogIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case DialogIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case DialogIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case DialogIcon::Confirmation:
            box.setIcon(QMessageBox::Question);
            break;
        case DialogIcon::None:
            break;
        }
        if (buttons != DialogButtons::Ok) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // YesNoDefaultNo puts Enter on No. Any result of exec() other than Yes counts as No,
            // so dismissing the question does not confirm it.
            box.setDefaultButton(buttons == DialogButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? DialogResult::Yes : DialogResult::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return DialogResult::Ok;
    }

    void standardMessage(const QString& text, int fontSize, bool playSound) override {
        TF_MensagemPadrao::showStandard(text, fontSize, playSound);
    }
};
} // namespace

void installQtDialogs() {
    // Static because setDefaultDialogs leaves ownership here: the object must outlive the later
    // calls through dialogs().
    static QtDialogService qtService;
    setDefaultDialogs(&qtService);
}

} // namespace messages
