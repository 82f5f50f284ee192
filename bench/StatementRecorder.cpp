#include "StatementRecorder.h"

#include "PlainConnection.h"

#include <QElapsedTimer>
#include <QFile>

#include <libpq-fe.h>

#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

StatementRecorder::StatementRecorder() {
    data::setStatementObserver([this](const data::SentStatement& s) {
        std::lock_guard lock(m_mutex);
        if (m_armed)
            m_statements.push_back(s);
    });
}

StatementRecorder::~StatementRecorder() {
    data::setStatementObserver({});
}

void StatementRecorder::arm() {
    std::lock_guard lock(m_mutex);
    m_armed = true;
}

std::vector<data::SentStatement> StatementRecorder::take() {
    std::lock_guard lock(m_mutex);
    m_armed = false;
    return std::exchange(m_statements, {});
}

namespace {
bool writeLabel(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}
} // namespace

double replay(PlainConnection& connection, const std::vector<data::SentStatement>& statements, int labels,
              const QByteArray& labelBytes, const QString& file, int& errors) {
    const QByteArray path = QFile::encodeName(file);
    const size_t total = statements.size();
    size_t next = 0;
    QElapsedTimer timer;
    timer.start();
    for (int label = 1; label <= labels; ++label) {
        const size_t end = total * static_cast<size_t>(label) / static_cast<size_t>(labels);
        for (; next < end; ++next) {
            const data::SentStatement& s = statements[next];
            std::vector<const char*> values;
            std::vector<int> lengths;
            for (const auto& v : s.values) {
                values.push_back(v ? v->constData() : nullptr);
                lengths.push_back(v ? static_cast<int>(v->size()) : 0);
            }
            const data::ResultHandle r(PQexecParams(connection.handle(), s.text.constData(),
                                                    static_cast<int>(values.size()), s.types.data(),
                                                    values.data(), lengths.data(), s.formats.data(), 0));
            const ExecStatusType status = PQresultStatus(r.get());
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
                if (errors++ == 0)
                    qWarning("floor: %s in %s", PQerrorMessage(connection.handle()),
                             s.text.left(120).constData());
            }
        }
        if (!writeLabel(path, labelBytes))
            ++errors;
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace bench
