/*
 * Puts the dialogs around a print run: the port checks and the question before it, the result
 * after it. A refused question comes back as false, while a failed port check shows its own box
 * and then throws SilentAbort, so callers need no further message. Texts shared with the model
 * come from Textos; those used only here have their own translation context. No state is kept
 * between calls.
 */
#include "prelabel/PreLabelWindowTexts.h"

#include "core/SilentAbort.h"
#include "framework/WaitCursor.h"
#include "labels/PortCheck.h"
#include "messages/Dialogs.h"
#include "prelabel/AcompanhamentoImpressao.h"
#include "prelabel/PlanoImpressao.h"
#include "prelabel/PreLabelLine.h"
#include "prelabel/PreLabelTexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace prelabel {

namespace {
// Not named tr: lupdate would read tr(QT_TRANSLATE_NOOP(...)) as a call with
// no text of its own and miss the text inside.
QString traduz(const char* text) {
    // This context differs from the one of Textos, so a text moved between the two files needs its
    // mark changed and its translation entered again.
    return QCoreApplication::translate("prelabel::TextosJanelas", text);
}

// At most this many products are listed by name; the count covers them all.
constexpr int kItensNomeados = 10;

QString pergunta(const PlanoImpressao& plano, const QString& porta) {
    const int total = plano.total();
    // A single product is named in the sentence itself; several go on lines of their own below the
    // total.
    if (plano.itens.size() == 1) {
        const QString& item = plano.itens.front().descricao;
        if (total == 1)
            return traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas", "Imprimir 1 etiqueta de %1 em %2?"))
                .arg(item, porta);
        // The count is made text first so that all three values go in one arg call. A percent sign
        // and digit in a product description is then not taken for a place to fill.
        return traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas", "Imprimir %1 etiquetas de %2 em %3?"))
            .arg(QString::number(total), item, porta);
    }
    QString texto = traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas", "Imprimir %1 etiquetas em %2?"))
                        .arg(QString::number(total), porta);
    const int nomeados = std::min<int>(kItensNomeados, static_cast<int>(plano.itens.size()));
    // Twelve products give ten lines and "... e mais 2."; exactly ten give ten lines and no
    // remainder.
    for (int i = 0; i < nomeados; ++i)
        texto += QStringLiteral("\r%1: %2")
                     .arg(plano.itens[i].descricao, QString::number(plano.itens[i].etiquetas));
    if (static_cast<int>(plano.itens.size()) > nomeados)
        texto += QLatin1Char('\r') + traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas", "... e mais %1."))
                                         .arg(static_cast<int>(plano.itens.size()) - nomeados);
    return texto;
}

QString acima(const PlanoImpressao& plano, const ItemPlano& item) {
    // The suggestion is optional and may be read only inside this branch. An item without one is
    // measured against the plan's fixed limit, which the second text names instead.
    if (item.sugerido)
        return traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas",
                                        "Atenção: %1 etiquetas de %2, acima do sugerido (%3)."))
            .arg(QString::number(item.etiquetas), item.descricao, QString::number(*item.sugerido));
    return traduz(QT_TRANSLATE_NOOP("prelabel::TextosJanelas",
                                    "Atenção: %1 etiquetas de %2, mais de %3 sem sugerido."))
        .arg(QString::number(item.etiquetas), item.descricao, QString::number(plano.kLimiteSemSugerido));
}

} // namespace

bool TextosJanelas::confirmaImpressao(const PlanoImpressao& plano, const QString& porta) {
    if (plano.total() == 0) {
        avisa(Textos::nenhumaEtiqueta());
        return false;
    }
    QString texto;
    for (const ItemPlano& item : plano.itens)
        if (plano.acimaDoEsperado(item))
            texto += acima(plano, item) + QLatin1Char('\r');
    // Taken before the question is added, since from then on the text is never empty and every run
    // would default to No.
    const bool cautela = !texto.isEmpty();
    if (cautela)
        texto += QLatin1Char('\r');
    // Only the port shown is trimmed; the caller's text stays as it was.
    texto += pergunta(plano, porta.trimmed());
    return messages::dialogs().messageBox(texto, messages::DialogIcon::Confirmation,
                                          cautela ? messages::DialogButtons::YesNoDefaultNo
                                                  : messages::DialogButtons::YesNo) ==
           messages::DialogResult::Yes;
}

void TextosJanelas::avisa(const QString& aviso) {
    messages::dialogs().messageBox(aviso, messages::DialogIcon::Warning, messages::DialogButtons::Ok);
}

void TextosJanelas::verificaPorta(const QString& porta) {
    if (portaSelecionada(porta))
        return;
    messages::dialogs().messageBox(Textos::portaNaoSelecionada(), messages::DialogIcon::Error,
                                   messages::DialogButtons::Ok);
    // The exception leaves the caller's command too, so nothing after the check runs.
    throw framework::SilentAbort();
}

void TextosJanelas::fimDaImpressao(const AcompanhamentoImpressao& acompanhamento) {
    // Asked first, so that a run that started no label is never announced as finished.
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
        // The block ends the wait cursor before the error box can open.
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
