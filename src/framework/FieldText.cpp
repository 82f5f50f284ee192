/*
 * Turns field values into display text by field kind, sending numbers through the session's
 * separators.
 */
#include "framework/FieldText.h"

#include "data/DateTime.h"
#include "data/NumericPicture.h"
#include "session/LanguageDispatcher.h"

#include <stdexcept>

namespace framework {

QString formatNumber(double number, const QString& picture) {
    const session::NumberSeparators s = session::numberSeparators();
    // The general format receives only the decimal separator; thousands are grouped only through a
    // picture.
    return picture.isEmpty() ? data::formatGeneral(number, s.decimal)
                             : data::formatPicture(number, picture, s.decimal, s.thousands);
}

QString fieldDisplayText(const data::Variant& value, data::FieldKind kind, const QString& picture) {
    if (value.isNull())
        return {};
    switch (kind) {
    case data::FieldKind::Integer:
    case data::FieldKind::Float:
        // A value in a numeric field that cannot be read as a number is shown as its own text
        // instead of raising an error.
        try {
            const double number = value.toDouble();
            return formatNumber(number, picture);
        } catch (const std::invalid_argument&) {
            return value.toString();
        }
    case data::FieldKind::DateTime: {
        const QDateTime dt = value.toQDateTime();
        // Midnight counts as having no time: 00:00:00 shows the date alone, 00:00:01 shows both.
        if (dt.time() == QTime(0, 0))
            return data::formatShortDate(dt.date());
        return data::formatShortDate(dt.date()) + dt.toString(QStringLiteral(" hh:mm:ss"));
    }
    case data::FieldKind::Text:
    case data::FieldKind::Blob:
    case data::FieldKind::Other:
        break;
    }
    return value.toString();
}

} // namespace framework
