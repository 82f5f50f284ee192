#pragma once

#include <QStringList>

// The statements of the pre-label windows, as fixed texts with their values
// bound by name. Every parameter is listed beside the statement that takes it.
namespace prelabel::sql {

// The production lines the user may work on (Q_Empresa): active lines with an
// automated conveyor of the session's companies assigned to the database user,
// by description. Line settings that may be null come back as 0.
QStringList linhas();

// The product summary of a line (the main window's MainTable), one row per
// product and family: leftovers of earlier days that no automatic production
// ties to a lot entry, today's pre-labels and how many of them are consumed.
//   :id_linha_producao (number)
QStringList resumo();

// The products planned for a line and programming date, with the suggested
// number of labels (planned boxes, or planned kilograms over the net weight,
// plus the margin in percent). A plan by weight of a product whose net weight
// is zero makes the server refuse the statement (division by zero).
//   :margem (number), :id_linha_producao (number), :data_programacao (date-time)
QStringList produtos();

// The box sizes of a product on a programming date (Q_QtdePecas) and the
// statements that write its cached changes back.
//   :sequencial_produto (number), :data_programacao (date)
QStringList qtdePecas();
QStringList qtdePecasInsert();
QStringList qtdePecasUpdate();
QStringList qtdePecasDelete();

// Copies a product's box sizes of its latest programming date before the given
// one to that date, with 0 labels and new ids.
//   :sequencial_produto (number), :data_programacao (date)
QStringList copiaPecasAnteriores();

// Clears the label counts of a product's box sizes of every other date.
//   :sequencial_produto (number), :data_programacao (date)
QStringList zeraEtiquetasOutrasDatas();
// The labels that the box sizes of a programming date make, per product (a
// negative count makes none).
QStringList etiquetasPecasDoDia();

// The label layout of a print run (Q_Layout).
//   :id_layout_exp (number)
QStringList layout();

// One pre-label row; user and creation time are the server's.
//   :id_pre_etiqueta, :sequencial_produto, :id_familia_rendimento,
//   :id_linha_producao, :pecas (numbers or null), :id_alfa (text or null)
QStringList inserePreEtiqueta();

// The alphanumeric id of a pre-label, from the server's function.
//   :p_sequencia (number)
QStringList idAlfanumerico();

// How long the statements of the current transaction wait for a row lock.
//   :espera (text, milliseconds)
QStringList limiteEsperaBloqueio();

// Empties the session's work table of the quantity window.
QStringList limparClausula();

// The quantity window's list over the (emptied) work table.
QStringList listaQuantidade();

} // namespace prelabel::sql
