#pragma once

#include "prelabel/PreLabelPreview.h"
#include "preview/LabelPreview.h"
#include "ui_TF_VisualizaEtiqueta.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;

namespace framework {
class TF_EntryGrid5;
}

namespace prelabel {

// "Visualizar Etiqueta": the label that the selected product or row would
// print, drawn as its printer would print it at the station's resolution,
// with what the picture may not show as printed and the stand-ins for values
// that only printing creates. Fit to the window (the start) or 100%, one
// screen pixel per printer dot. Several labels are shown one at a time, each
// drawn when it is shown: only the picture on screen is held.
class TF_VisualizaEtiqueta : public QDialog, public Ui::TF_VisualizaEtiqueta {
    Q_OBJECT
public:
    // previa holds a rendered label at a resolution the preview draws.
    explicit TF_VisualizaEtiqueta(const PreviaEtiqueta& previa, QWidget* parent = nullptr);

    // The "Visualizar" command of a pre-label window: checks the port as the
    // print commands do, runs the model's preview with the label engine under
    // the wait cursor and shows its warning, or the dialog modally.
    static void executa(QWidget& janela, const QString& porta,
                        const std::function<PreviaEtiqueta(const Renderizador&)>& visualiza);

    // The label shown, one pixel per printer dot, in a margin.
    const QImage& imagem() const { return m_imagem; }
    // About the input as a whole and the label shown.
    QStringList avisos() const;
    bool ajustado() const { return m_ajustar; }
    qsizetype etiquetaAtual() const { return m_atual; }
    // The pictures drawn since the dialog opened.
    int desenhos() const { return m_desenhos; }

    void ajusta();
    void tamanhoReal();
    // indice in [0, number of labels).
    void mostraEtiqueta(qsizetype indice);

protected:
    void changeEvent(QEvent* event) override;
    // Fitting follows the picture's area as it is laid out and resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void desenha();
    void mostraPagina();
    void mostraImagem();
    void retranslate();

    PreviaEtiqueta m_previa;
    // Read in the language of its warnings.
    std::optional<preview::LabelDocument> m_documento;
    qsizetype m_atual = 0;
    QImage m_imagem;
    QStringList m_avisos; // the preview's own texts, in its language
    bool m_ajustar = true;
    int m_desenhos = 0;
};

// Puts a window's "Visualizar" command on its tool bar before the print
// button and in its menu after the print item, with its icon and shortcut.
void instalaVisualizar(framework::TF_EntryGrid5& janela, QAction* acao);

// The tool tips of a window's "&Imprimir" and "Visualizar" name their keys;
// after each retranslation of the window.
void mostraAtalhosImpressao(framework::TF_EntryGrid5& janela, QAction& visualizar);

} // namespace prelabel
