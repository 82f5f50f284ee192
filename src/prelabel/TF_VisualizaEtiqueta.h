#pragma once

#include "prelabel/PreLabelPreview.h"
#include "ui_TF_VisualizaEtiqueta.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>

class QAction;

namespace framework {
class TF_EntryGrid5;
}

namespace prelabel {

// "Visualizar Etiqueta": the label that the selected product or row would
// print, drawn as its printer would print it at the station's resolution,
// with what the picture may not show as printed and the stand-ins for values
// that only printing creates. Fit to the window (the start) or 100%, one
// screen pixel per printer dot.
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

    // The labels, one below the other, one pixel per printer dot.
    const QImage& imagem() const { return m_imagem; }
    QStringList avisos() const;
    bool ajustado() const { return m_ajustar; }

    void ajusta();
    void tamanhoReal();

protected:
    void changeEvent(QEvent* event) override;
    // Fitting follows the picture's area as it is laid out and resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void desenha(const QByteArray& bytes, int dpi);
    void mostraImagem();
    void retranslate();

    PreviaEtiqueta m_previa;
    QImage m_imagem;
    QStringList m_avisos; // the preview's own texts, in its language
    bool m_ajustar = true;
};

// Puts a window's "Visualizar" command on its tool bar before the print
// button and in its menu after the print item, with its icon and shortcut.
void instalaVisualizar(framework::TF_EntryGrid5& janela, QAction* acao);

} // namespace prelabel
