/*
 * Turns a double into text by a picture. formatPicture chooses the section that fits the value's
 * sign, parses it into tokens, rounds the absolute value to that section's decimal positions, and
 * lays the integer and decimal digits into their tokens separately. The sign stays out of the
 * digits and is added last. The integer part is filled from the right and the decimals from the
 * left, so both grow away from the point.
 */
#include "data/NumericPicture.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <vector>

namespace data {

namespace {

struct Token {
    enum Kind { Digit, Point, Literal } kind;
    QString text; // '0' or '#' for digits, the literal otherwise
};

struct Section {
    std::vector<Token> integer, decimals;
    bool thousands = false;
    bool hasPoint = false;
};

// Splits at semicolons outside quotes: "0;'a;b'" gives two sections. The quotes stay in the pieces
// because parseSection needs them to tell literals from positions. The result has at least one
// entry, even for an empty picture, so callers may take the first unchecked.
QStringList splitSections(const QString& picture) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

Section parseSection(const QString& s) {
    Section sec;
    // Tokens go to the integer part until the first point switches the target. A later point is an
    // ordinary literal, and a comma leaves no token.
    auto* part = &sec.integer;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = s.indexOf(c, i + 1);
            // A quote without its partner takes the rest of the section as literal text, and the
            // index then moves to the end to stop the loop.
            const QString lit = s.mid(i + 1, end < 0 ? -1 : end - i - 1);
            part->push_back({Token::Literal, lit});
            i = end < 0 ? static_cast<int>(s.size()) : end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            part->push_back({Token::Digit, QString(c)});
        } else if (c == QLatin1Char('.') && !sec.hasPoint) {
            sec.hasPoint = true;
            part = &sec.decimals;
        } else if (c == QLatin1Char(',')) {
            if (!sec.hasPoint)
                sec.thousands = true;
        } else {
            part->push_back({Token::Literal, QString(c)});
        }
    }
    return sec;
}

int countDigits(const std::vector<Token>& tokens) {
    int n = 0;
    for (const Token& t : tokens)
        n += t.kind == Token::Digit;
    return n;
}

// |value| rounded half away from zero to `decimals` places, as integer and
// decimal digit strings. Rounding works on the 15 significant digits of the
// value, so 2.675 rounds to 2.68 as a person expects.
void roundDigits(double value, int decimals, QString& intDigits, QString& decDigits) {
    char buf[64];
    // Precision 14 after the leading digit makes 15 digits. 2.675 gives mantissa 267500000000000
    // and exponent 0; with two decimals, three digits are kept, the next is 5, and the result is
    // 2.68.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const QString sci = QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    const int ePos = static_cast<int>(sci.indexOf(QLatin1Char('e')));
    QString mantissa = sci.left(ePos);
    mantissa.remove(QLatin1Char('.'));
    const int exponent = sci.mid(ePos + 1).toInt();
    // digits * 10^(exponent - 14); the point sits after (exponent + 1) digits.
    int pointAt = exponent + 1;
    QString digits = mantissa;
    // Values below 1 need zeros in front so that one digit precedes the point: 0.05 has exponent
    // -2, so pointAt is -1, two zeros are added and the digits start 005.
    if (pointAt <= 0) {
        digits = QString(-pointAt + 1, QLatin1Char('0')) + digits;
        pointAt = 1;
    }
    if (digits.size() < pointAt + decimals)
        digits += QString(pointAt + decimals - digits.size(), QLatin1Char('0'));
    const int keep = pointAt + decimals;
    const bool roundUp = digits.size() > keep && digits[keep] >= QLatin1Char('5');
    digits.truncate(keep);
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        // The carry ran past the first digit: 9.99 to one place keeps 99, which becomes 00 and
        // then 100, with the point now after two digits.
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointAt;
        }
    }
    intDigits = digits.left(pointAt);
    // An integer part of zero ends up empty. Whether a 0 appears is left to the picture, and
    // formatPicture relies on this to recognise a zero result.
    while (intDigits.size() > 0 && intDigits[0] == QLatin1Char('0'))
        intDigits.remove(0, 1);
    decDigits = digits.mid(pointAt);
}

QString formatInteger(const Section& sec, const QString& intDigits, QChar thousandsSep) {
    // Zeros are shown from the left-most "0" position to the right.
    int minDigits = 0, seen = 0;
    const int total = countDigits(sec.integer);
    for (const Token& t : sec.integer) {
        if (t.kind != Token::Digit)
            continue;
        if (t.text == QLatin1String("0")) {
            // Every position from the first "0" rightwards counts, even a "#": "##00" gives 2, so
            // 5 is shown as 05.
            minDigits = total - seen;
            break;
        }
        ++seen;
    }
    QString digits = intDigits;
    if (digits.size() < minDigits)
        digits = QString(minDigits - digits.size(), QLatin1Char('0')) + digits;

    QString out;
    int k = 0; // digits placed, counted from the right
    const int len = static_cast<int>(digits.size());
    auto place = [&](QChar d) {
        // Only digits are counted, so literals inside the number do not shift the groups of three.
        if (sec.thousands && k > 0 && k % 3 == 0)
            out.prepend(thousandsSep);
        out.prepend(d);
        ++k;
    };
    int placeholdersLeft = total;
    for (auto it = sec.integer.rbegin(); it != sec.integer.rend(); ++it) {
        if (it->kind == Token::Literal) {
            out.prepend(it->text);
            continue;
        }
        --placeholdersLeft;
        // The left-most position takes all digits still unplaced, so 1234 with picture "0" is
        // written in full, and literals to its left come before the whole number.
        if (placeholdersLeft == 0) {
            while (k < len)
                place(digits[len - 1 - k]);
        } else if (k < len) {
            place(digits[len - 1 - k]);
        }
    }
    // With no integer position the digits still have to appear: ".00" shows 12.5 as 12,50, while
    // 0.5 has no integer digits and shows as ,50.
    if (total == 0)
        while (k < len)
            place(digits[len - 1 - k]);
    return out;
}

// Expects decDigits to hold exactly one digit for each decimal position, as roundDigits delivers
// when given their count; the indexing below depends on it.
QString formatDecimals(const Section& sec, const QString& decDigits, QChar decimalSep) {
    // Trailing "#" positions drop trailing zeros; "0" positions always show.
    int lastZero = 0, index = 0;
    for (const Token& t : sec.decimals)
        if (t.kind == Token::Digit && (++index, t.text == QLatin1String("0")))
            lastZero = index;
    int significant = static_cast<int>(decDigits.size());
    while (significant > 0 && decDigits[significant - 1] == QLatin1Char('0'))
        --significant;
    // For "0.0##", 1.5 arrives as 500 and shows one decimal, and 2 still shows one because of the
    // "0".
    const int shown = qMax(lastZero, significant);
    QString out;
    int placed = 0;
    for (const Token& t : sec.decimals) {
        if (t.kind == Token::Literal)
            out += t.text;
        else if (placed < shown)
            out += decDigits[placed++];
    }
    // With no decimal shown the separator goes too: "0.##" writes 2 as 2.
    if (shown > 0)
        out.prepend(decimalSep);
    return out;
}

} // namespace

int pictureDecimals(const QString& picture) {
    if (picture.isEmpty())
        return -1;
    return countDigits(parseSection(splitSections(picture)[0]).decimals);
}

QString formatGeneral(double value, QChar decimalSeparator) {
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads 0.3. Very large or small
    // values come out in exponent form.
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('.'), decimalSeparator);
    return s;
}

QString formatPicture(double value, const QString& picture, QChar decimalSeparator,
                      QChar thousandsSeparator) {
    if (picture.isEmpty())
        return formatGeneral(value, decimalSeparator);
    const QStringList sections = splitSections(picture);
    QString chosen = sections[0];
    bool minus = value < 0;
    // A negative section carries its own sign marks, so no minus is added: "0;(0)" shows -5 as
    // (5). If that section is absent or empty, the first one serves with a minus. The choice uses
    // the value before rounding.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        chosen = sections[1];
        minus = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
        chosen = sections[2];
    }
    const Section sec = parseSection(chosen);
    QString intDigits, decDigits;
    roundDigits(value, countDigits(sec.decimals), intDigits, decDigits);
    // Looks at the rounded digits: -0.001 with "0.00" leaves no integer digits and decimals 00, so
    // it shows 0,00.
    if (intDigits.isEmpty() && decDigits.count(QLatin1Char('0')) == decDigits.size())
        minus = false; // no "-0"
    QString out =
        formatInteger(sec, intDigits, thousandsSeparator) + formatDecimals(sec, decDigits, decimalSeparator);
    // The minus goes before any literal that opens the section.
    return minus ? QLatin1Char('-') + out : out;
}

} // namespace data
