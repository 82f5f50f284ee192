#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace data {

// Named parameters (":name") of an SQL text, found once. String literals,
// quoted identifiers, comments, dollar-quoted bodies, ":=" and "::" are
// skipped. A name used twice (in any letter case) is one parameter.
struct ParsedSql {
    QString text;             // the statement with every ":name" replaced by "$n"
    QByteArray utf8;          // text as libpq takes it
    QStringList names;        // parameter names in order of first appearance
    bool onlyComments = true; // nothing but blanks and comments (nothing to send)
};

ParsedSql parseSql(const QString& sql);

// The same, parsed once per process: statements are fixed texts sent again
// and again (a label job sends the same ones for every label), so the parse
// of each text is kept and shared. The cache holds a bounded number of texts
// and starts afresh when it is full.
std::shared_ptr<const ParsedSql> parsedSql(const QString& sql);

} // namespace data
