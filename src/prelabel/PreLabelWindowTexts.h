#pragma once

#include <QString>

namespace prelabel {

class AcompanhamentoImpressao;
struct PlanoImpressao;

// The questions and messages that both printing windows show around a print
// run, through the module's dialog interface.
struct TextosJanelas {
    // The question before a run, naming what prints and where ("Imprimir 3
    // etiquetas de 2001 Acém Bovino Resfriado em LPT1?"); a count above what
    // is expected is named first, and then Enter answers No. True only on
    // Yes. A plan without labels says so instead, and gives false.
    static bool confirmaImpressao(const PlanoImpressao& plano, const QString& porta);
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
