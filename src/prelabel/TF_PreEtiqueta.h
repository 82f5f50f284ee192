#pragma once

#include "data/Query.h"
#include "framework/TF_EntryGrid5.h"
#include "labels/PortCheck.h"
#include "prelabel/EngineJobStarter.h"
#include "prelabel/PreLabelLayout.h"
#include "prelabel/PreLabelLine.h"
#include "ui_TF_PreEtiqueta.h"

#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <optional>

namespace prelabel {

class TF_PreEtiquetaProduto;
class TF_PreEtiquetaQuantidade;

// "Pré Etiqueta": the operator chooses the production line and the printer
// port of the work station and sees, per product of the line, the pre-labels
// left over, generated today and consumed. "Etiqueta Produto" and "Etiqueta
// Quantidade" open the windows that print pre-labels; both read the line and
// the port from this window at the moment of use.
class TF_PreEtiqueta : public framework::TF_EntryGrid5, public Ui::TF_PreEtiqueta, public SelecaoPreEtiqueta {
    Q_OBJECT
public:
    // The windows start their label jobs through iniciador when one is given
    // (tests record or wrap the engine), otherwise through the label engine.
    explicit TF_PreEtiqueta(QWidget* parent = nullptr, LabelJobStarter* iniciador = nullptr);
    ~TF_PreEtiqueta() override;

    // The lines the user may work on (one row each, ordered by description);
    // its current row is the selected line.
    data::Query Q_Empresa;

    // The selected line's id (0 with no line).
    double idLinhaProducao() const;
    LinhaPreEtiqueta linha() const override;
    QString porta() const override;

    TF_PreEtiquetaProduto* produto() const { return m_produto; }
    TF_PreEtiquetaQuantidade* quantidade() const { return m_quantidade; }

    void FormShow() override;
    void B_LocalizaClick() override;
    void B_FiltroClick() override;
    void B_Pesquisa_PrincipalClick();
    // "Etiquetas impressas": the label log, with its reprint.
    void B_EtiquetasImpressasClick();

protected:
    void retranslate() override;
    // The line list's drop-down closing takes the line.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ligaAtalhos();
    void fillLines();
    void escolheLinha(int row);
    // The summary of the selected line, the focus left where it is.
    void atualizaResumo();
    void ativaQuantidade();
    // The port check of both commands: the message and the silent abort.
    void verificaPorta() const;
    void preparaPorta();
    // The state of the port beside its box, checked off the GUI thread.
    void verificaEstadoPorta();
    void mostraEstadoPorta();

    QWidget* m_cliente;
    EngineJobStarter m_motor;
    LabelJobStarter& m_iniciador;
    TF_PreEtiquetaProduto* m_produto;
    TF_PreEtiquetaQuantidade* m_quantidade;
    LayoutPreEtiqueta m_layout;
    QTimer m_esperaPorta;
    QThreadPool m_verificacoes;
    // The state shown, of the port text it was checked for.
    std::optional<labels::EstadoPorta> m_estadoPorta;
};

// The current pre-label window: the one the latest Ex_F_PreEtiqueta created.
extern QPointer<TF_PreEtiqueta> F_PreEtiqueta;

} // namespace prelabel
