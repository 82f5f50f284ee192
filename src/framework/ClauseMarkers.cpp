#include "framework/ClauseMarkers.h"

#include "data/Types.h"

namespace framework::clauses {

int markerIndex(const QStringList& lines, const QString& marker) {
    for (qsizetype i = lines.size() - 1; i >= 1; --i) {
        if (lines.at(i).contains(marker))
            return static_cast<int>(i);
    }
    return 0;
}

namespace {

// Drops line `from` and every line after it.
void truncateAt(QStringList& lines, int from) {
    lines.erase(lines.begin() + from, lines.end());
}

} // namespace

void applySort(QStringList& lines, const QString& sortClause, WhereMarker where) {
    const bool hadWhereMarker = lines.join(QLatin1Char('\n')).contains(kWhereMarker);
    if (const int orderBy = markerIndex(lines, kOrderByMarker); orderBy > 0)
        truncateAt(lines, orderBy);
    if (where == WhereMarker::Ensure && !hadWhereMarker)
        lines.append(kWhereMarker);
    lines.append(kOrderByMarker);
    lines.append(sortClause);
}

void applySearch(QStringList& lines, const QString& conditionLine) {
    int where = markerIndex(lines, kWhereMarker);
    int orderBy = markerIndex(lines, kOrderByMarker);
    if (orderBy == 0) {
        orderBy = static_cast<int>(lines.size());
        lines.append(kOrderByMarker);
    }
    if (where == 0 || where > orderBy) {
        // No filter area of its own: it starts where the sort area does.
        lines.insert(orderBy, kWhereMarker);
        where = orderBy;
        ++orderBy;
    }
    lines.erase(lines.begin() + where, lines.begin() + orderBy);
    lines.insert(where, kWhereMarker);
    lines.insert(where + 1, conditionLine);
}

FilterRewrite applyFilter(const QStringList& lines, const QStringList& criterionLines) {
    FilterRewrite result;
    result.head = lines;
    const int where = markerIndex(result.head, kWhereMarker);
    const int orderBy = markerIndex(result.head, kOrderByMarker);
    if (orderBy > 0) {
        result.tail = result.head.mid(orderBy);
        truncateAt(result.head, orderBy);
    }
    if (where > 0 && where < result.head.size())
        truncateAt(result.head, where);
    if (!criterionLines.isEmpty()) {
        result.head.append(kWhereMarker);
        result.head.append(QStringLiteral("WHERE "));
        result.head.append(criterionLines);
    }
    return result;
}

QString quotedIdentifier(const QString& name) {
    return data::quoteIdentifier(name);
}

QString quotedLiteral(const QString& text) {
    return data::quoteLiteral(text);
}

QString likePattern(const QString& literal) {
    return literal + QStringLiteral(" ESCAPE ''");
}

} // namespace framework::clauses
