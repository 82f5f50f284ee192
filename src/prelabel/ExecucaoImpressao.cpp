#include "prelabel/ExecucaoImpressao.h"

#include "prelabel/TF_ProgressoImpressao.h"

#include <QCloseEvent>
#include <QMetaObject>
#include <QWidget>

namespace prelabel {

ExecucaoImpressao::ExecucaoImpressao(QWidget& janela, std::function<void()> parar)
    : m_janela(janela), m_parar(std::move(parar)),
      m_progresso(std::make_unique<TF_ProgressoImpressao>(m_parar, &janela)) {
    m_janela.installEventFilter(this);
    m_progresso->show();
}

ExecucaoImpressao::~ExecucaoImpressao() {
    m_janela.removeEventFilter(this);
    m_progresso.reset();
    if (m_fechar)
        QMetaObject::invokeMethod(&m_janela, &QWidget::close, Qt::QueuedConnection);
}

void ExecucaoImpressao::progresso(const AcompanhamentoImpressao& acompanhamento) {
    if (m_progresso)
        m_progresso->mostra(acompanhamento);
}

void ExecucaoImpressao::termina() {
    if (m_progresso)
        m_progresso->hide();
}

// The window stays until the labels already sent have ended: closing it now
// would leave their outcomes to nobody and the operator without the run's end.
bool ExecucaoImpressao::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_janela || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    event->ignore();
    m_fechar = true;
    if (m_progresso)
        m_progresso->pedeParada();
    return true;
}

} // namespace prelabel
