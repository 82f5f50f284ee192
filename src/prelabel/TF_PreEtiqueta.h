#pragma once

#include "data/Query.h"
#include "ui_TF_PreEtiqueta.h"

#include <QPointer>
#include <QWidget>

namespace prelabel {

// "Pré Etiqueta": the operator chooses the production line and the printer
// port of the work station. The product summary and the commands that create
// and print pre-labels build on this window.
class TF_PreEtiqueta : public QWidget, public Ui::TF_PreEtiqueta {
    Q_OBJECT
public:
    explicit TF_PreEtiqueta(QWidget* parent = nullptr);
    ~TF_PreEtiqueta() override;

    // The lines the user may work on (one row each, ordered by description);
    // its current row is the selected line.
    data::Query Q_Empresa;

    // The selected line's id (0 with no line) and the chosen port, trimmed.
    double idLinhaProducao() const;
    QString porta() const;

    virtual void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillLines();

    bool m_placed = false;
};

// The current pre-label window: the one the latest Ex_F_PreEtiqueta created.
// The pre-label sub-windows read the selected line and port through it.
extern QPointer<TF_PreEtiqueta> F_PreEtiqueta;

} // namespace prelabel
