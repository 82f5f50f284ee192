#pragma once

#include <QString>

namespace prelabel {

// The texts that the pre-label model hands to the windows and writes into its
// lists, in the session's language (Portuguese is the source).
struct Textos {
    // The warning that ends a print run on an inactive or unknown layout.
    static QString layoutInativo(const QString& idLayout);
    static QString portaNaoSelecionada();
    // The preview with nothing to show.
    static QString nenhumProduto();
    static QString linhaIncompleta();
    static QString preencherMargem();
    static QString margemInvalida(const QString& texto);
    static QString erroLeituraPortIni(const QString& caminho, const QString& motivo);
    // The status of a row of the quantity window.
    static QString naoEnviado();
    static QString enviado();
    static QString falhaNoEnvio();
    static QString impresso();
    // The end of a print run where not every label printed.
    static QString etiquetasImpressas(int impressas, int total);
    static QString etiquetasPendentes(int pendentes);
    static QString preEtiquetaNaoRemovida(const QString& erro);
    // Why a run stopped before its last label.
    static QString impressaoInterrompida();
    static QString impressoraParada(int segundos);
    // The progress of a run: printed, failed and left.
    static QString progresso(int impressas, int falhas, int restantes);
    static QString parando();
    // A row of the quantity window as the confirmation names it.
    static QString linhaQuantidade(const QString& numero, const QString& gerar);
    // A run that had no label to print.
    static QString nenhumaEtiqueta();
};

} // namespace prelabel
