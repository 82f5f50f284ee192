// The clause rewrites and the quoting routine: any statement lines with any
// markers, any sort, search and criterion lines; quoted values and names
// always come out as exactly one literal or name.

#include "FuzzInput.h"
#include "SqlShape.h"
#include "framework/ClauseMarkers.h"

using namespace framework::clauses;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzinput::Pieces in = fuzzinput::split(data, size, 4);
    QStringList lines = in.text(0).split(QLatin1Char('\n'));
    // Give the markers a fair chance to appear where the input puts them.
    if (in.options & 1)
        lines.insert(qMin<qsizetype>(1, lines.size()), kWhereMarker);
    if (in.options & 2)
        lines.append(kOrderByMarker);

    (void)markerIndex(lines, kWhereMarker);
    QStringList sorted = lines;
    applySort(sorted, in.text(1), (in.options & 4) ? WhereMarker::Ensure : WhereMarker::Keep);
    QStringList searched = lines;
    applySearch(searched, in.text(2));
    const FilterRewrite filtered = applyFilter(lines, in.text(3).split(QLatin1Char('\n')));
    (void)filtered.statement();

    fuzzcheck::expectLiteralOf(quotedLiteral(in.text(1)), in.text(1));
    const QString name = quotedIdentifier(in.text(2));
    if (fuzzcheck::outsideQuotes(name) != QLatin1String(" "))
        fuzzcheck::fail("name is more than one quoted name", name);
    return 0;
}
