#pragma once

#include "ui_TF_Global_Form5.h"

#include <QWidget>

namespace framework {

// The root of the module's plain windows: a white tool-bar strip at the top
// and the client area below it, where a derived window lays out its own form.
// Texts retranslate when the module's language changes.
class TF_Global_Form5 : public QWidget, public ::Ui::TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Sets every text again in the language in force; a derived window calls
    // the base version first, then sets its own.
    virtual void retranslate();

private:
    bool m_placed = false;
};

} // namespace framework
