#pragma once

#include <QString>

namespace prelabel {

class AcompanhamentoImpressao;

// The questions and messages that both printing windows show around a print
// run, through the module's dialog interface.
struct TextosJanelas {
    // "Deseja enviar os dados para impressora?": true only on Yes.
    static bool confirmaImpressao();
    // The layout warning, with an OK button.
    static void avisa(const QString& aviso);
    // The port check of every command that prints or previews: a port of
    // blanks names none. Without one, the error box and the silent abort.
    static void verificaPorta(const QString& porta);
    // The port check before a run writes anything (modelo: a template
    // layout): a port the engine could not print on gives the engine's
    // message in the error box, and the silent abort.
    static void verificaPortaPronta(const QString& porta, bool modelo);
    // "Impressão finalizada".
    static void impressaoFinalizada();
    // The end of a run: "Impressão finalizada" only when every label printed,
    // otherwise one warning with how many printed and the first cause.
    static void fimDaImpressao(const AcompanhamentoImpressao& acompanhamento);
};

} // namespace prelabel
