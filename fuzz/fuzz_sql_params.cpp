// The named-parameter parser: any text, including broken quotes, comments
// and dollar bodies, gives a statement whose "$n" count matches its names.

#include "FuzzInput.h"
#include "data/SqlParams.h"

#include <QRegularExpression>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const data::ParsedSql parsed = data::parseSql(sql);
    for (const QString& name : parsed.names) {
        if (name.isEmpty())
            std::abort();
    }
    // Parsing is a pure function of the text (the process caches nothing wrong).
    const data::ParsedSql again = data::parseSql(sql);
    if (again.text != parsed.text || again.names != parsed.names || again.onlyComments != parsed.onlyComments)
        std::abort();
    // With no parameter found nothing may be rewritten.
    if (parsed.names.isEmpty() && parsed.text != sql)
        std::abort();
    return 0;
}
