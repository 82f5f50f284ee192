#pragma once

#include "framework/TF_Global_Form5.h"
#include "ui_TF_Single_Form5.h"

#include <memory>

class QKeyEvent;
class QMenu;

namespace framework {

// A window with a close button (Esc closes it too) whose Enter key moves
// through the controls: it sees every key before its controls do, and Enter
// in a multi-line text stays there.
class TF_Single_Form5 : public TF_Global_Form5, public ::Ui::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QMenu* PopupMenu3;

    // Handlers; a derived window overrides them and calls the base version
    // where it keeps its behaviour.
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    // Gives whether the key was swallowed.
    virtual bool FormKeyPress(QKeyEvent& key);
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    bool m_created = false;
};

} // namespace framework
