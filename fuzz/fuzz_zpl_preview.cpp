// The label preview: any bytes as a label file (designers' own templates)
// are drawn or listed as warnings, within the preview's size bounds.

#include "preview/LabelPreview.h"

#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const int dpis[] = {203, 300, 600};
    (void)preview::renderLabel(bytes, dpis[size % 3]);
    return 0;
}
