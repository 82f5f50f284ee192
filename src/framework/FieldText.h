#pragma once

#include "data/Types.h"

#include <QString>

namespace framework {

// A number through a picture (the general format for an empty one), with the
// separators of the session's language.
QString formatNumber(double number, const QString& picture);

// A field value as the grids and the listing show it: numbers as
// formatNumber writes them, date-times as "dd/mm/yyyy" with the time only
// when there is one, nulls as nothing.
QString fieldDisplayText(const data::Variant& value, data::FieldKind kind, const QString& picture = {});

} // namespace framework
