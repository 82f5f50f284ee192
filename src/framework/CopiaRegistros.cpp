#include "framework/CopiaRegistros.h"

#include "data/Query.h"

namespace framework {

void CopiaRegistros(data::Query& target, data::Query& source) {
    target.close();
    target.open();
    for (source.first(); !source.eof(); source.next()) {
        target.append();
        try {
            for (int i = 0; i < source.fieldCount(); ++i)
                target.setValue(i, source.value(i));
        } catch (...) {
            target.cancel(); // no half-copied row is left to be posted later
            throw;
        }
        target.post();
    }
}

} // namespace framework
