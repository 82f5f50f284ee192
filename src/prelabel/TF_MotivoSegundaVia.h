#pragma once

#include "prelabel/EtiquetasImpressasModel.h"
#include "ui_TF_MotivoSegundaVia.h"

#include <QDialog>

#include <optional>
#include <vector>

namespace prelabel {

// The reason for printing a label again, chosen among the active reasons: a
// reprint needs one, so OK waits for a choice; Escape cancels.
class TF_MotivoSegundaVia : public QDialog, public Ui::TF_MotivoSegundaVia {
    Q_OBJECT
public:
    TF_MotivoSegundaVia(std::vector<MotivoSegundaVia> motivos, QWidget* parent);

    // The reason chosen, none when the operator cancelled.
    static std::optional<double> escolhe(QWidget& janela);
    std::optional<double> escolhido() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<MotivoSegundaVia> m_motivos;
};

} // namespace prelabel
