// Hex-coded UTF-16 from the database: any bytes decode without failing, and
// never into more characters than the digits allow.

#include "session/StationRoutines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray hex(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = session::HexToUnicodeText(hex);
    if (text.size() > hex.size() / 4 + 1)
        std::abort();
    return 0;
}
