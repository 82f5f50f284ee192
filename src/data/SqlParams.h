#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace data {

// Named parameters (":name") of an SQL text, found once. String literals,
// quoted identifiers, comments, dollar-quoted bodies, ":=" and "::" are
// skipped. A name used twice (in any letter case) is one parameter.
struct ParsedSql {
    QString text;             // the statement with every ":name" replaced by "$n"
    QStringList names;        // parameter names in order of first appearance
    bool onlyComments = true; // nothing but blanks and comments (nothing to send)
};

ParsedSql parseSql(const QString& sql);

} // namespace data
