#pragma once

#include <QString>
#include <QStringList>

// The statements the search dialogs run, without any window: the inline-view
// layout around the caller's statement and the one-field search condition.
// Typed text reaches the statement only as a literal of the one quoting
// routine, and field names only as quoted names from the query's field list.
namespace search {

// How the search text and the field are compared.
enum class CaseMode {
    Upper,     // both sides upper-cased (ASCII letters of the text only)
    Lower,     // both sides lower-cased (ASCII letters of the text only)
    Identical, // compared as they stand
};

// The text with only its ASCII letters changed; accented letters stay as
// typed, so they match only a field that holds them as typed.
QString asciiUpper(const QString& text);
QString asciiLower(const QString& text);

// The comparison part of a condition for one of the operator texts
// ("Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"):
// the value trimmed and written as a literal, "%" added for the LIKE forms.
// An operator outside that list is refused (std::invalid_argument), since it
// would otherwise become part of the statement.
QString Predicado(const QString& operador, const QString& valor);

// "WHERE " + the field expression of the case mode + " " + Predicado.
// `serverFieldName` is the name the server gave the field.
QString conditionLine(const QString& serverFieldName, const QString& text, CaseMode mode,
                      const QString& operador);

// The caller's statement as an inline view, with the WHERE and ORDER BY
// markers after it and, when `orderField` is not blank, the initial sort.
QStringList inlineViewLayout(const QString& sql, const QString& orderField = {});

// The multi-select dialog's layout: the caller's statement as a derived
// table T, then the two markers.
QStringList derivedTableLayout(const QString& sql);

// The sort area of a title click: ascending by that field.
QString sortClause(const QString& serverFieldName);

// The column sort of the oldest search dialog, on a statement's whole text
// (its lines joined, ending with a line break): the text from the first
// "where" on is cut off and put back as one WHERE part, followed by
// " order by " and the quoted field, ascending, or descending when the text
// already sorts ascending by it with the routine's own comment.
QString columnSortText(const QString& text, const QString& serverFieldName);

// The value of the oldest dialog's "WordSearch" parameter.
enum class WordMatch { Contains, StartsWith, EndsWith };
QString wordSearchValue(const QString& text, WordMatch match);

} // namespace search
