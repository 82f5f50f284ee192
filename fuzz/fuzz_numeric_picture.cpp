// The numeric picture: any picture with any number (NaN, infinities, huge
// and tiny values) gives a bounded text.

#include "data/NumericPicture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const QString picture = QString::fromUtf8(reinterpret_cast<const char*>(data + sizeof value),
                                              static_cast<qsizetype>(size - sizeof value));
    const QString text = data::formatPicture(value, picture);
    // A number has at most 309 integer digits; with a separator each three
    // and the picture's own text, anything far above that is runaway output.
    if (text.size() > 4 * picture.size() + 1024)
        std::abort();
    (void)data::formatGeneral(value);
    return 0;
}
