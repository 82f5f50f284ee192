#pragma once

#include <QString>

namespace accounting {

// The error translation's answer to an error of the on-line accounting
// integration: has the server record the inconsistencies of the failed
// posting, shows their list modally when there are any, and clears them again
// whatever happened meanwhile. Returns when the operator has closed the list.
// A failure of the first block ends it at once; a failure while listing is
// raised after the clearing (a failure of the clearing itself wins).
void ProcessaErroContabil(const QString& errorText);

} // namespace accounting
