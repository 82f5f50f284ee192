/*
 * Turns one parameter at a time into a checked value. An empty one gives the fallback silently, an
 * unreadable one gives it with a warning, and a number out of range becomes the nearest limit with
 * a warning. integer builds on real and orientation on letter, so these rules are kept in one
 * place each.
 */
#include "preview/ZplParams.h"

#include <cmath>

namespace preview {

void ParamReader::report(WarningKind kind, int index, const QString& text) const {
    m_warnings << warning(kind, m_cmd.name(), m_cmd.offset,
                          PreviewText::tr("%1, parâmetro %2: %3").arg(m_cmd.name()).arg(index + 1).arg(text));
}

// The range is checked before rounding: with a maximum of 10, 9.6 becomes 10 silently, but 10.4 is
// reported as clamped.
int ParamReader::integer(int index, int fallback, int min, int max) const {
    const double value = real(index, fallback, min, max);
    return static_cast<int>(std::lround(value));
}

// The fallback is returned as given, even outside min and max; ZplFieldBuilder::origin relies on
// this.
double ParamReader::real(int index, double fallback, double min, double max) const {
    const QByteArray raw = m_cmd.param(index);
    if (raw.isEmpty())
        return fallback;
    bool ok = false;
    const double value = raw.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        report(
            WarningKind::Malformed, index,
            PreviewText::tr("\"%1\" não é um número; usado %2.").arg(QString::fromLatin1(raw)).arg(fallback));
        return fallback;
    }
    if (value < min || value > max) {
        const double clamped = value < min ? min : max;
        report(WarningKind::Clamped, index,
               PreviewText::tr("%1 fora do intervalo %2 a %3; usado %4.")
                   .arg(QString::fromLatin1(raw))
                   .arg(min)
                   .arg(max)
                   .arg(clamped));
        return clamped;
    }
    return value;
}

// The parameter is put in upper case first, so allowed has to be upper case too.
char ParamReader::letter(int index, char fallback, const char* allowed) const {
    const QByteArray raw = m_cmd.param(index).toUpper();
    if (raw.isEmpty())
        return fallback;
    if (raw.size() == 1 && QByteArray(allowed).contains(raw[0]))
        return raw[0];
    report(WarningKind::Malformed, index,
           PreviewText::tr("\"%1\" não é um valor aceito (%2); usado %3.")
               .arg(QString::fromLatin1(raw), QString::fromLatin1(allowed), QString(QLatin1Char(fallback))));
    return fallback;
}

Orientation ParamReader::orientation(int index, Orientation fallback) const {
    // The order must match enum Orientation, as positions are cast both ways: 'R' is at 1, which
    // is Rotated. letter returns one of these or the fallback's own, so indexOf finds it.
    static const char kLetters[] = "NRIB";
    const char c = letter(index, kLetters[static_cast<int>(fallback)], kLetters);
    return static_cast<Orientation>(QByteArray(kLetters).indexOf(c));
}

} // namespace preview
