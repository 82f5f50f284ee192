// The label job's window updates. They run on the GUI thread while the job
// waits (see Synchronize), so they may touch the caller's widgets.
#include "labels/TGeraEtiquetaTesteira.h"

#include "labels/Mensagens.h"

#include "messages/StandardMessage.h"

namespace labels {

namespace {
// A view is refreshed after each label; what it cannot show now it shows on
// its next refresh, so its errors do not concern the label.
template <class Fn> void ignoringErrors(Fn fn) {
    try {
        fn();
    } catch (...) {
    }
}
} // namespace

void TGeraEtiquetaTesteira::iniciaBarraProgressao() {
    if (!etiqueta.BarraProgressao)
        return;
    etiqueta.BarraProgressao->setMaximum(etiqueta.qtdEtiquetas);
    etiqueta.BarraProgressao->setPosition(0);
}

void TGeraEtiquetaTesteira::avancaBarraProgressao() {
    if (!etiqueta.BarraProgressao)
        return;
    etiqueta.BarraProgressao->setPosition(etiqueta.BarraProgressao->position() + 1);
}

void TGeraEtiquetaTesteira::mostraInicioStatus() {
    if (!etiqueta.BarraStatus)
        return;
    etiqueta.BarraStatus->clearPanels();
    etiqueta.BarraStatus->setSimplePanel(true);
    etiqueta.BarraStatus->setSimpleText(QStringLiteral("Etiquetas : 1 de ") +
                                        QString::number(etiqueta.qtdEtiquetas));
}

void TGeraEtiquetaTesteira::mostraEtiquetasImpressas() {
    if (!etiqueta.BarraStatus)
        return;
    etiqueta.BarraStatus->setSimpleText(QStringLiteral("Etiquetas Impressas: ") +
                                        QString::number(etiqueta.iteracaoEtiquetas) + QStringLiteral(" de ") +
                                        QString::number(etiqueta.qtdEtiquetas));
}

void TGeraEtiquetaTesteira::atualizaRastreabilidade() {
    if (!etiqueta.Q_Rastreabilidade)
        return;
    ignoringErrors([this] {
        etiqueta.Q_Rastreabilidade->close();
        etiqueta.Q_Rastreabilidade->open();
    });
}

void TGeraEtiquetaTesteira::atualizaResumo() {
    if (!etiqueta.Q_Resumo)
        return;
    ignoringErrors([this] {
        etiqueta.Q_Resumo->close();
        etiqueta.Q_Resumo->open();
    });
}

void TGeraEtiquetaTesteira::atualizaBuscaPallet() {
    if (!etiqueta.Q_BuscaPallet)
        return;
    ignoringErrors([this] {
        etiqueta.Q_BuscaPallet->close();
        try {
            etiqueta.Q_BuscaPallet->open();
        } catch (...) {
            // Already on the GUI thread: the message is shown from here.
            mensagemSincronizada = Mensagens::etiquetaPallet();
            tamanhoFonteMsg = 20;
            disparaSomErro = true;
            mostraMensagem();
        }
    });
}

void TGeraEtiquetaTesteira::atualizaSaldoProducao() {
    if (!etiqueta.Q_SaldoProducao)
        return;
    ignoringErrors([this] {
        DataView& view = *etiqueta.Q_SaldoProducao;
        const QString produto = view.value(QStringLiteral("CODIGO_PRODUTO")).toString();
        view.close();
        view.open();
        if (!produto.isEmpty())
            view.locate(QStringLiteral("CODIGO_PRODUTO"), produto);
        else
            view.close();
    });
}

void TGeraEtiquetaTesteira::mostraConfirmaPesagem() {
    if (!etiqueta.pnlConfirmaPesagem)
        return;
    etiqueta.pnlConfirmaPesagem->show();
    etiqueta.pnlConfirmaPesagem->repaint();
}

void TGeraEtiquetaTesteira::ocultaConfirmaPesagem() {
    if (etiqueta.pnlConfirmaPesagem)
        etiqueta.pnlConfirmaPesagem->hide();
}

void TGeraEtiquetaTesteira::mostraMensagem() {
    // The first word the operator had about a label is its cause.
    if (m_mensagemEtiqueta.isEmpty())
        m_mensagemEtiqueta = mensagemSincronizada;
    messages::ShowStandardMessage(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
}

void TGeraEtiquetaTesteira::mostraMensagemErro(const QString& texto, int32_t tamanhoFonte) {
    mensagemSincronizada = texto;
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = true;
    Synchronize(&TGeraEtiquetaTesteira::mostraMensagem);
}

} // namespace labels
