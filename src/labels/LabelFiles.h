#pragma once

// The temporary files of fixed-field labels. They live in a folder that only
// the user can write, are created exclusively, and are read back only if
// they are still the file the job wrote: no other local user can swap a
// label's content or point it somewhere else.

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace labels {

// Which file a path named when it was created.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Creates the folder (mode 0700, its missing parents as usual) and checks
// that it is a folder of the user's own that no one else can write to. Any
// other folder raises session::ModuleError.
void prepareLabelFolder(const QString& folder);

// Creates a new file (mode 0600), never through a link; the descriptor, or
// -1 with errno set (EEXIST when the name is taken).
int createLabelFile(const QString& path);
FileIdentity identityOf(int fd);

// Reads a label file without following a link at its end. With an identity,
// only the file of that identity is read.
enum class LabelFileRead { Ok, Missing, Failed };
LabelFileRead readLabelFile(const QString& path, const std::optional<FileIdentity>& expected,
                            QByteArray& bytes);

} // namespace labels
