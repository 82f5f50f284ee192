#include "data/Types.h"

namespace data {

namespace {

// A NUL cannot be part of a statement's text (the server refuses it and the
// client library would end the statement there), so it never reaches one.
QString withoutNul(const QString& text) {
    QString out = text;
    out.remove(QChar(u'\0'));
    return out;
}

} // namespace

QString quoteIdentifier(const QString& name) {
    QString q = withoutNul(name);
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString quoteLiteral(const QString& value) {
    QString q = withoutNul(value);
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

} // namespace data
