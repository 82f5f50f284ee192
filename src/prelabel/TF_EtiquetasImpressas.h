#pragma once

#include "framework/TF_EntryGrid5.h"
#include "prelabel/EtiquetasImpressasModel.h"
#include "ui_TF_EtiquetasImpressas.h"

namespace prelabel {

class LabelJobStarter;
class SelecaoPreEtiqueta;

// "Etiquetas impressas": every label the stations printed, failed or refused
// in a period of days (the last week when it opens), newest first, read
// only; filtered, sorted by a title click and listed as any list.
// "Visualizar" draws the logged label again; "&Reimprimir" prints it again
// to the station's port with a reason, for a user whose permission allows it
// (read when the window opens).
class TF_EtiquetasImpressas : public framework::TF_EntryGrid5, public Ui::TF_EtiquetasImpressas {
    Q_OBJECT
public:
    TF_EtiquetasImpressas(const SelecaoPreEtiqueta& selecao, LabelJobStarter& iniciador,
                          QWidget* parent = nullptr);

    void FormShow() override;
    void Ativa_Desativa_Botoes() override;
    void B_LocalizaClick() override;
    // "Visualizar": the current entry's label, nothing printed or kept.
    void B_VisualizarClick();
    // "&Reimprimir": the current entry's label again, with a reason; says how
    // it ended and reads the list again.
    void B_ReimprimirClick();

    bool podeReimprimir() const { return m_podeReimprimir; }

protected:
    void retranslate() override;

private:
    bool temEntrada() const;
    // A day of the period changed (taken with Enter, on leaving the field or
    // from the calendar, not at each digit typed): the other moves so that
    // the first day never comes after the last, and the list is read for the
    // new period.
    void mudaPeriodo(QDateEdit& mudou);
    // The list read again, with its filter and sort.
    void atualiza();

    QWidget* m_cliente;
    const SelecaoPreEtiqueta& m_selecao;
    LabelJobStarter& m_iniciador;
    ReimpressaoEtiqueta m_reimpressao;
    bool m_podeReimprimir = false;
};

} // namespace prelabel
