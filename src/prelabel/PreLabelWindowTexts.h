#pragma once

#include <QString>

namespace prelabel {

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
};

} // namespace prelabel
