#pragma once

#include "labels/PortWriter.h"

namespace labels {

// A device or plain file, opened for writing with POSIX calls. Opening never
// waits for a reader (a pipe nobody reads fails at once instead of holding the
// port queue), and a reader that goes away makes the write fail rather than
// end the process with SIGPIPE. Paths under /dev are devices: a missing one
// is a port that cannot be opened, never a new file that swallows labels.
class FileWriter : public PortWriter {
public:
    FileWriter(const QString& path, const QByteArray& charset) : m_path(path), m_charset(charset) {}
    ~FileWriter() override;

    bool open() override;
    bool write(const QString& text) override;
    bool close() override;

private:
    QString m_path;
    QByteArray m_charset;
    int m_fd = -1;
};

} // namespace labels
