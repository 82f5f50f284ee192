#pragma once

#include "data/Types.h"

#include <QString>

namespace framework {

// A field value as the grids and the listing show it: numbers through the
// picture when one is given (the general format otherwise), date-times as
// "dd/mm/yyyy" with the time only when there is one, nulls as nothing.
QString fieldDisplayText(const data::Variant& value, data::FieldKind kind, const QString& picture = {});

} // namespace framework
