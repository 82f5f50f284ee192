#pragma once

namespace data {
class Query;
}

namespace framework {

// Replaces the rows of `target` with those of `source`: the target is closed
// and reopened (its cache emptied), then every row of the source, from the
// first, is appended and posted, field i of the source into field i of the
// target. Used to hand criteria rows to the filter dialog and take them back.
void CopiaRegistros(data::Query& target, data::Query& source);

// Makes `query` the criteria work table: the criteria query (no rows) with
// comment-only update statements, so its cache can be edited without anything
// reaching the server. The list window's remembered criteria and the filter
// dialog's rows are both such tables.
void preparaTabelaCriterios(data::Query& query);

} // namespace framework
