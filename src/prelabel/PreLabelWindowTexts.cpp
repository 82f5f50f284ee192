#include "prelabel/PreLabelWindowTexts.h"

#include "framework/SilentAbort.h"
#include "framework/WaitCursor.h"
#include "labels/PortCheck.h"
#include "messages/Dialogs.h"
#include "prelabel/AcompanhamentoImpressao.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelTexts.h"

#include <QCoreApplication>

namespace prelabel {

namespace {
// Not named tr: lupdate would read tr(QT_TRANSLATE_NOOP(...)) as a call with
// no text of its own and miss the text inside.
QString traduz(const char* text) {
    return QCoreApplication::translate("prelabel::TextosJanelas", text);
}
} // namespace

bool TextosJanelas::confirmaImpressao() {
    const QString pergunta =
        traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas", "Deseja enviar os dados para impressora?"));
    return messages::dialogs().messageBox(pergunta, messages::DialogIcon::Confirmation,
                                          messages::DialogButtons::YesNo) == messages::DialogResult::Yes;
}

void TextosJanelas::avisa(const QString& aviso) {
    messages::dialogs().messageBox(aviso, messages::DialogIcon::Warning, messages::DialogButtons::Ok);
}

void TextosJanelas::verificaPorta(const QString& porta) {
    if (portaSelecionada(porta))
        return;
    messages::dialogs().messageBox(Textos::portaNaoSelecionada(), messages::DialogIcon::Error,
                                   messages::DialogButtons::Ok);
    throw framework::SilentAbort();
}

void TextosJanelas::fimDaImpressao(const AcompanhamentoImpressao& acompanhamento) {
    if (acompanhamento.iniciadas() == 0)
        avisa(Textos::nenhumaEtiqueta());
    else if (acompanhamento.todasImpressas())
        impressaoFinalizada();
    else
        avisa(acompanhamento.resumo());
}

void TextosJanelas::verificaPortaPronta(const QString& porta, bool modelo) {
    labels::EstadoPorta estado;
    {
        framework::WaitCursor wait;
        estado = labels::verificaPorta(porta, modelo);
    }
    if (estado.pronta())
        return;
    messages::dialogs().messageBox(estado.mensagem, messages::DialogIcon::Error, messages::DialogButtons::Ok);
    throw framework::SilentAbort();
}

void TextosJanelas::impressaoFinalizada() {
    messages::dialogs().messageBox(
        traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas", "Impressão finalizada")),
        messages::DialogIcon::Information, messages::DialogButtons::Ok);
}

} // namespace prelabel
