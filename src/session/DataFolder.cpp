#include "session/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

namespace session {

namespace {
// Installed, the module lies three folders below the prefix
// (lib/<multiarch>/prelabel); a test program in a build tree two below its top.
constexpr int kLevels = 4;

// The file this code was loaded from: the module when it is linked into
// libprelabel.so, else the program.
QString codeFile() {
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&dataFolder), &info, reinterpret_cast<void**>(&map),
                RTLD_DL_LINKMAP) == 0 ||
        !map)
        return {};
    // The program's own entry has no name (dladdr gives its argv[0], which may
    // be relative to a folder since left).
    if (map->l_name == nullptr || map->l_name[0] == '\0')
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(QFile::decodeName(map->l_name)).canonicalFilePath();
}
} // namespace

QString dataFolderAbove(const QString& folder) {
    QDir dir(folder);
    for (int level = 0; level <= kLevels; ++level) {
        const QString candidate = dir.filePath(QStringLiteral(PRELABEL_DATA_SUBDIR));
        if (QFileInfo(candidate).isDir())
            return candidate;
        if (!dir.cdUp())
            break;
    }
    return {};
}

QString dataFolder() {
    static const QString folder = [] {
        const QString file = codeFile();
        return file.isEmpty() ? QString() : dataFolderAbove(QFileInfo(file).path());
    }();
    return folder;
}

} // namespace session
