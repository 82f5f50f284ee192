#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

struct ToolResult {
    bool exited = false; // ended by itself, within the time given
    int exitCode = -1;
    QByteArray output; // its standard output
};

// Runs a command-line tool (lpadmin, lpstat) to its end, its standard output
// captured and its standard input empty; a tool still running after
// timeoutMs is killed. The child is started with a plain fork(): QProcess
// starts it in a way ThreadSanitizer does not follow, after which the
// checker loses track of the locks the test's own threads hold and reports
// races on data that is only ever touched under them.
ToolResult runTool(const QString& program, const QStringList& arguments, int timeoutMs = 20000);

} // namespace testsupport
