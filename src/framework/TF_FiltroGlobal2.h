#pragma once

#include "data/Query.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QToolButton;

namespace framework {

class CriteriaControlGrid;

namespace Ui {
class TF_FiltroGlobal2;
}

// The criteria dialog of the list windows' Filter button. The operator
// composes rows of connector / field / operator / values; on OK they become
// the WHERE lines of the caller's query, which is first tried with a
// condition that is never true, so a criterion the server refuses never
// reaches the caller's query. The dialog is created for one Filtro call and
// released by its caller.
class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* owner);
    ~TF_FiltroGlobal2() override;

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QLabel* Label5;
    QFrame* DBNavigator1; // only Insert and Delete
    QToolButton* nbInsert;
    QToolButton* nbDelete;
    CriteriaControlGrid* DBCtrlGrid1;

    // The criteria rows (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2). They live
    // only in the cache: the update statements are comments and nothing is
    // ever written to the server. The caller may fill it before Filtro and
    // read what the operator left afterwards.
    data::Query Q_Criterio;
    // Runs only the never-true trial of a rewritten statement.
    data::Query QryTeste;
    // The caller query's parameters, by position, while Filtro runs.
    std::vector<data::Param> ParametersValues;
    // The caller query's first field: the field of a new row.
    QString CampoDefault;
    // True only once a filter has been applied to the caller's query.
    bool OK = false;

    // Shows the dialog modally for the open query MTable (its SQL following
    // the clause markers). On OK with criteria that test correctly, MTable's
    // filter area is replaced, its parameters are given again by position and
    // it is reopened. A date the operator mistyped is told and ends the whole
    // action (silent abort); any other refused criterion is told and leaves
    // MTable untouched with OK false.
    void Filtro(data::Query& MTable);

    // Opens `query` once with ParametersValues by position and closes it
    // again; true when it opened. Failures of the statement are the answer,
    // not errors: only a lost connection is raised.
    bool TestaCriterio(data::Query& query);

protected:
    virtual void B_OK1Click();
    virtual void B_Cancela1Click();
    // Defaults of a new criteria row.
    virtual void Q_CriterioAfterInsert(data::Query& DataSet);

    void changeEvent(QEvent* event) override;

private:
    bool runModal();
    void applyCriteria(data::Query& MTable, const QStringList& workingLines);
    void refuse();
    static void giveParameters(data::Query& query, const std::vector<data::Param>& values);

    std::unique_ptr<Ui::TF_FiltroGlobal2> m_ui;
};

} // namespace framework
