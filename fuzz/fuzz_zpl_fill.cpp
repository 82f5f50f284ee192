// The ZPL marker replacement: any template and any column names and values
// (markers inside values, nested and unterminated markers) fill without
// failing and without runaway growth.

#include "FuzzInput.h"
#include "labels/EtiquetaZPL.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzinput::Pieces in = fuzzinput::split(data, size, 7);
    std::vector<QString> columns;
    std::vector<QString> texts;
    for (qsizetype i = 1; i + 1 < in.texts.size(); i += 2) {
        columns.push_back(in.text(i));
        texts.push_back(in.text(i + 1));
    }
    const QString filled = labels::FillTemplate(in.text(0), columns, texts);
    // Each column replaces markers on the text the earlier ones left, so a
    // value may multiply at most by the number of markers of the next.
    qsizetype bound = in.text(0).size() + 1;
    for (const QString& t : texts)
        bound = bound * (t.size() + 2);
    if (filled.size() > bound)
        std::abort();
    return 0;
}
