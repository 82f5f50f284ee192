#pragma once

#include "search/SearchDialog.h"

#include <QColor>
#include <QModelIndex>
#include <QStringList>

#include <optional>

// The form's generated class.
namespace Ui {
class ReportPanels;
}

namespace search {

// What a caller sets before each TF_PesquisaGlobal5Report::Open.
struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;          // among the data fields, "SEL" not counted
    int DefaultField = 2;         // in the final field list
    int DefaultOperator = 3;      // "Contendo"
    QString nomeCampoAtivo;       // empty: "ATIVO" when the statement mentions it
    pgStyle Style = pgWordSearch; // carried only: the search panel always shows
    bool utilizaMultiplasSelecao = false;
};

// The search dialog that can hand back several rows: in multi-select mode
// the statement's first field "SEL" marks the chosen rows (in the dialog's
// cache only), and a statement with an active flag can be narrowed to active
// or inactive rows.
class TF_PesquisaGlobal5Report : public SearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    std::unique_ptr<::Ui::ReportPanels> panels;
    TParametrosPesquisa parametrosPesquisa;

    // The result field of the chosen rows as text; none on Cancel or when
    // anything fails (a failure is not shown). The parameters are back at
    // their defaults afterwards, except after Cancel.
    std::optional<QStringList> Open();
    void LimpaParametros() { parametrosPesquisa = {}; }

    // Sets "SEL" of every row to 1, to 0, or to its opposite.
    enum class Marking { All, None, Invert };
    void markRows(Marking marking);
    // The text colour of a row that is not selected.
    QColor rowTextColour(const QModelIndex& index) const;

protected:
    bool readyToSearch() override;
    QStringList searchStatement(const QString& conditionLine) const override;
    void queryAfterOpen() override;
    void rowDoubleClicked() override;

private:
    QStringList MontaConsulta() const;
    std::optional<QStringList> openUnguarded();
    void fillFieldList();
    QStringList chosenRows() const;
    bool activePanelShown() const { return !parametrosPesquisa.nomeCampoAtivo.isEmpty(); }
    bool multiSelect() const { return parametrosPesquisa.utilizaMultiplasSelecao; }
    int selIndex() const;

    bool m_opening = false;
};

} // namespace search
