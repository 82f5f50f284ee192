// "PORT.INI": any first line (and any bytes of the file) gives a port name
// without surrounding blanks, never a longer text than the line.

#include "prelabel/PortIni.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString port = prelabel::portaDaPrimeiraLinha(line);
    if (port.size() > line.size() || port != port.trimmed())
        std::abort();
    return 0;
}
