#pragma once

#include "ui_TF_ProgressoImpressao.h"

#include <QDialog>

#include <functional>

namespace prelabel {

class AcompanhamentoImpressao;

// The progress of a print run: labels printed, failed and left, and
// "Parar", which stops the run after the labels already sent. Escape and
// closing the dialog stop it the same way; the dialog itself stays until the
// run has ended (its owner hides it). Enter does not stop a run: an operator
// answering a message box a moment late must not end it.
class TF_ProgressoImpressao : public QDialog, public Ui::TF_ProgressoImpressao {
    Q_OBJECT
public:
    TF_ProgressoImpressao(std::function<void()> parar, QWidget* parent);

    void mostra(const AcompanhamentoImpressao& acompanhamento);
    // "Parar": asks the run to stop, once.
    void pedeParada();
    bool parando() const { return m_parando; }

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::function<void()> m_parar;
    bool m_parando = false;
};

} // namespace prelabel
