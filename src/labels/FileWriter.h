#pragma once

#include "labels/PortWriter.h"

namespace labels {

// A device or plain file, opened for writing with POSIX calls. Opening never
// waits for a reader (a pipe nobody reads fails at once instead of holding the
// port queue), a printer that takes no data for writeTimeoutMs makes the write
// fail, and a reader that goes away makes it fail rather than end the process
// with SIGPIPE. Only an absolute path outside /dev is created when missing: a
// missing device is a port that cannot be opened, and a bare name never
// becomes a file in the working directory that swallows labels.
class FileWriter : public PortWriter {
public:
    FileWriter(const QString& path, const QByteArray& charset, int writeTimeoutMs)
        : m_path(path), m_charset(charset), m_writeTimeoutMs(writeTimeoutMs) {}
    ~FileWriter() override;

    bool open() override;
    bool write(const QString& text) override;
    bool close() override;

private:
    bool waitWritable();

    QString m_path;
    QByteArray m_charset;
    int m_writeTimeoutMs;
    int m_fd = -1;
};

// Whether the writer creates path when it is missing: only an absolute path
// outside /dev.
bool createdWhenMissing(const QString& path);

} // namespace labels
