#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace prelabel {

class AcompanhamentoImpressao;
class TF_ProgressoImpressao;

// One print run of a window as the operator sees it: the progress dialog,
// whose "Parar" stops the run, and the window's closing during the run (the
// operator's, or the host's as it ends), which stops it the same way and
// closes the window once the run has ended and said how it went. Lives on
// the stack of the window's print command, around the run.
class ExecucaoImpressao : public QObject {
public:
    ExecucaoImpressao(QWidget& janela, std::function<void()> parar);
    ~ExecucaoImpressao() override;
    ExecucaoImpressao(const ExecucaoImpressao&) = delete;
    ExecucaoImpressao& operator=(const ExecucaoImpressao&) = delete;

    void progresso(const AcompanhamentoImpressao& acompanhamento);
    // The run has ended: the progress dialog goes, before the end message.
    void termina();
    TF_ProgressoImpressao* dialogo() const { return m_progresso.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_janela;
    std::function<void()> m_parar;
    std::unique_ptr<TF_ProgressoImpressao> m_progresso;
    bool m_fechar = false;
};

} // namespace prelabel
