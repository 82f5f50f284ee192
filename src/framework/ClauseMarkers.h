#pragma once

#include <QString>
#include <QStringList>

// The two comment lines that mark, inside a query's line list, where the
// replaceable filter area and sort area begin, and the three rewrites built on
// them. Every window that filters, sorts or searches a query goes through here,
// so the marker rules live in one place.
namespace framework::clauses {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line holding the marker (as a substring, case-sensitive),
// looked for from the second line on. 0 means not found: the first line never
// counts, it is always the start of the statement.
int markerIndex(const QStringList& lines, const QString& marker);

enum class WhereMarker { Keep, Ensure };

// Replaces the sort area with `sortClause`. With WhereMarker::Ensure a
// statement that has no WHERE marker gets one before the new sort area, so a
// later filter finds its place.
void applySort(QStringList& lines, const QString& sortClause, WhereMarker where = WhereMarker::Keep);

// Replaces whatever stands between the two markers with the WHERE marker and
// `conditionLine` (which begins with "WHERE "). The sort area is kept. A
// statement missing a marker gets the missing one, so the condition never
// lands inside the fixed part.
void applySearch(QStringList& lines, const QString& conditionLine);

// The filter rewrite on a copy of `lines`: `head` is the statement without its
// old filter and sort areas plus, when there are criterion lines, the WHERE
// marker, "WHERE " and the lines; `tail` is the old sort area. The statement to
// apply is head + tail; head alone is what gets tested.
struct FilterRewrite {
    QStringList head;
    QStringList tail;
    QStringList statement() const { return head + tail; }
};
FilterRewrite applyFilter(const QStringList& lines, const QStringList& criterionLines);

// The one quoting routine for what a window writes into SQL from typed text or
// from its query's field list: a name in double quotes, a value in single
// quotes, embedded quotes doubled. Nothing else ever goes into a statement.
QString quotedIdentifier(const QString& name);
QString quotedLiteral(const QString& text);
// A LIKE pattern's literal with "%" and "_" as its only wildcards, as on the
// ERP's server: PostgreSQL would also take a typed backslash for an escape
// character (and refuse a pattern that ends with one).
QString likePattern(const QString& literal);

} // namespace framework::clauses
