#pragma once

#include "framework/DataSource.h"
#include "framework/TF_EntryGrid5.h"
#include "prelabel/PreEtiquetaProdutoModel.h"
#include "ui_TF_PreEtiquetaProduto.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

namespace prelabel {

class LabelJobStarter;
class SelecaoPreEtiqueta;

// "Pré Etiqueta Produto": the products planned for the line on a programming
// date with the suggested number of labels; the operator ticks products,
// adjusts "Gerar" (or, in pieces mode, the labels per box size) and prints.
// Each label is one pre-label row and one label job.
class TF_PreEtiquetaProduto : public framework::TF_EntryGrid5, public Ui::TF_PreEtiquetaProduto {
    Q_OBJECT
public:
    TF_PreEtiquetaProduto(const SelecaoPreEtiqueta& selecao, LabelJobStarter& iniciador,
                          QWidget* parent = nullptr);
    ~TF_PreEtiquetaProduto() override;

    PreEtiquetaProdutoModel model;
    // The pieces grid's source; it follows the list after the model's own
    // handlers.
    std::unique_ptr<framework::DataSource> DS_QtdePecas;

    void setLinhaProducao(double idLinhaProducao) { model.setLinhaProducao(idLinhaProducao); }

    void FormShow() override;
    void FormClose() override;
    void Ativa_Desativa_Botoes() override;
    void B_PrintClick() override;
    // The print run of "&Imprimir".
    void imprimeEtiquetas();
    // Waits for the run's labels to end and shows what printed.
    void concluiImpressao();
    void btnatualizarClick();
    void mostraProdutos(const std::optional<double>& margem);
    void marcaTodos(bool marcar);
    void btnAdicionarClick();
    void btnExcluirClick();
    // "Visualizar": the current product's label, nothing printed or kept.
    void B_VisualizarClick();

    // The pieces grid's cell colour: the column's header colour with the
    // lightness of p percent on the 0-240 scale, p 85 on odd rows, else 90.
    static QColor tintaPecas(const QColor& cabecalho, bool linhaImpar);

protected:
    void retranslate() override;

private:
    void ligaComandos();
    void ligaPecas();
    void colunasProdutos(bool modoPecas);
    void mudaData(const QDate& dia);

    QWidget* m_cliente;
    const SelecaoPreEtiqueta& m_selecao;
};

} // namespace prelabel
