#pragma once

#include "accounting/RelatorioInconsistencias.h"
#include "data/Query.h"
#include "framework/DataSource.h"
#include "framework/TF_Single_Form5.h"
#include "ui_TF_ProcessarContabilizacaoInconsistencia.h"

namespace accounting {

// "Inconsistências Contábeis": the inconsistencies the on-line accounting
// recorded for a failed posting, with their count, and their printed report
// for the company and the day.
class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5,
                                                 public Ui::TF_ProcessarContabilizacaoInconsistencia {
    Q_OBJECT
public:
    // Opens the list and reads the company and the period; failures are raised.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    data::Query Q_Inconsistencia;
    framework::DataSource DS_Inconsistencia;
    RelatorioInconsistencias Relatorio;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Sends the report straight to the printer.
    virtual void B_ImprimeClick();

protected:
    void retranslate() override;

private:
    QWidget* m_cliente;
};

} // namespace accounting
