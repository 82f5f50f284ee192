#pragma once

// The statements a scenario sends, as the data layer sends them, and their
// replay through plain libpq: the floor a scenario is measured against.

#include "data/StatementLog.h"

#include <QByteArray>
#include <QString>

#include <mutex>
#include <vector>

namespace bench {

class PlainConnection;

// Records every statement the process sends while armed.
class StatementRecorder {
public:
    StatementRecorder();
    ~StatementRecorder();
    StatementRecorder(const StatementRecorder&) = delete;
    StatementRecorder& operator=(const StatementRecorder&) = delete;

    void arm();
    // Stops recording and hands over what was recorded.
    std::vector<data::SentStatement> take();

private:
    std::mutex m_mutex;
    bool m_armed = false;
    std::vector<data::SentStatement> m_statements;
};

// Sends the statements in order on the connection, and after each label's
// share of them writes the label's bytes to the file (created or truncated,
// written, closed, as a port file is). Seconds taken; failed statements are
// counted in errors.
double replay(PlainConnection& connection, const std::vector<data::SentStatement>& statements, int labels,
              const QByteArray& labelBytes, const QString& file, int& errors);

} // namespace bench
