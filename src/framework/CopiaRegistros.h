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

} // namespace framework
