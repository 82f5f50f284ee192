#pragma once

#include "framework/TF_EntryGrid5.h"
#include "prelabel/PreEtiquetaQuantidadeModel.h"
#include "ui_TF_PreEtiquetaQuantidade.h"

namespace prelabel {

class LabelJobStarter;
class SelecaoPreEtiqueta;

// "Pré Etiqueta Quantidade": the operator types rows of pieces per box and a
// count and sends them to the printer, one label job per row, with the line's
// quantity layout; each row shows whether its job was started. The rows stay
// in the window's memory only.
class TF_PreEtiquetaQuantidade : public framework::TF_EntryGrid5, public Ui::TF_PreEtiquetaQuantidade {
    Q_OBJECT
public:
    TF_PreEtiquetaQuantidade(const SelecaoPreEtiqueta& selecao, LabelJobStarter& iniciador,
                             QWidget* parent = nullptr);

    PreEtiquetaQuantidadeModel model;

    void FormShow() override;
    void FormClose() override;
    void Ativa_Desativa_Botoes() override;
    void B_PrintClick() override;
    // The print run of "&Imprimir".
    void imprimeEtiquetas();
    // "Visualizar": the current row's label, nothing printed or kept.
    void B_VisualizarClick();

protected:
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_cliente;
    const SelecaoPreEtiqueta& m_selecao;
};

} // namespace prelabel
