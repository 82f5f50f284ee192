#pragma once

#include <QChar>
#include <QString>

namespace data {

// Formats a number with a picture: "0" is a digit position that shows a zero
// when the number has no digit there, "#" one that shows nothing then; "."
// marks the decimal separator, "," anywhere in the integer part asks for
// thousands separators; text in single or double quotes is copied unchanged,
// as is any other character. The number is rounded to the picture's decimal
// places; a number with more integer digits than positions is written in
// full. Up to three sections separated by ";" serve positive, negative and
// zero values. An empty picture gives the general number format.
QString formatPicture(double value, const QString& picture, QChar decimalSeparator = QLatin1Char(','),
                      QChar thousandsSeparator = QLatin1Char('.'));

// The decimal places a picture shows a positive number with (0 without a
// point); -1 for an empty picture, whose general format shows them all.
int pictureDecimals(const QString& picture);

// General number format: the shortest decimal text, no thousands separators.
QString formatGeneral(double value, QChar decimalSeparator = QLatin1Char(','));

} // namespace data
