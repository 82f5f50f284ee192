/*
 * Prepares the folder that holds label files, creates new files in it and reads them back whole.
 * The device and inode that identityOf takes from an open descriptor can be handed to
 * readLabelFile later, which then refuses another file found under the same path.
 */
#include "labels/LabelFiles.h"

#include "labels/Mensagens.h"
#include "session/ModuleError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace labels {

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

void prepareLabelFolder(const QString& folder) {
    // Drops a trailing slash: with one, lstat would follow a link instead of describing it, and
    // QFileInfo would give the folder itself as its parent.
    const QString path = QDir::cleanPath(folder);
    const QByteArray native = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).path());
    // Only the last folder is made with 0700; one that already exists goes on to the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw session::ModuleError(Mensagens::pastaNaoCriada(folder, systemError(errno)));

    // A link is as good as its owner: another user could point it elsewhere.
    struct stat link {};
    struct stat target {};
    if (::lstat(native.constData(), &link) != 0 || ::stat(native.constData(), &target) != 0)
        throw session::ModuleError(Mensagens::pastaInacessivel(folder, systemError(errno)));
    const uid_t self = ::geteuid();
    if (!S_ISDIR(target.st_mode))
        throw session::ModuleError(Mensagens::pastaNaoEPasta(folder));
    // Mode 0755 passes; 0775 is refused for its group write bit.
    if (link.st_uid != self || target.st_uid != self || (target.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        throw session::ModuleError(Mensagens::pastaAlheia(folder));
}

// O_EXCL makes an existing path fail, even a dangling link. Gives -1 with errno set on failure;
// otherwise the caller closes the descriptor.
int createLabelFile(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0600);
}

FileIdentity identityOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return {st.st_dev, st.st_ino};
}

LabelFileRead readLabelFile(const QString& path, const std::optional<FileIdentity>& expected,
                            QByteArray& bytes) {
    // Non-blocking: a pipe put in the file's place must not hold the job.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    // A link at the path fails with ELOOP because of O_NOFOLLOW, so it counts as Failed, not
    // Missing.
    if (fd.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? LabelFileRead::Missing : LabelFileRead::Failed;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return LabelFileRead::Failed;
    if (S_ISDIR(st.st_mode))
        return LabelFileRead::Missing;
    // Checked on the open descriptor, so the file compared is the one read, even if the path is
    // replaced meanwhile.
    if (!S_ISREG(st.st_mode) || (expected && !(*expected == FileIdentity{st.st_dev, st.st_ino})))
        return LabelFileRead::Failed;
    bytes.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return LabelFileRead::Failed;
        if (n == 0)
            return LabelFileRead::Ok;
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
}

} // namespace labels
