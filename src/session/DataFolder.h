#pragma once

#include <QString>

namespace session {

// The folder of the module's data files (translations, error sound): the
// first share/prelabel found going up from the folder of the library or
// program this code is part of. Installed, the module in
// /usr/lib/<multiarch>/prelabel finds /usr/share/prelabel; in a build tree,
// the module, the tools and the tests find the one at the top of the tree.
// Empty when there is none.
QString dataFolder();

// The same search from a given folder.
QString dataFolderAbove(const QString& folder);

} // namespace session
