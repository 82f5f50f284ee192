/*
 * Runs a program with fork() and execvp() and collects its standard output through a pipe, up to a
 * deadline. The parent then kills the child if its output is still open, and reaps it. If the pipe
 * or the fork fails, the result keeps its defaults.
 */
#include "ToolRun.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

// Everything the child needs is made before fork(): after it, a child of a
// process with threads may only call what is safe in a signal handler.
struct Argv {
    explicit Argv(const QString& program, const QStringList& arguments) {
        texts.push_back(program.toLocal8Bit());
        for (const QString& a : arguments)
            texts.push_back(a.toLocal8Bit());
        // The pointers lead into the buffers of texts, so texts must not change after this.
        for (QByteArray& t : texts)
            pointers.push_back(t.data());
        pointers.push_back(nullptr);
    }
    std::vector<QByteArray> texts;
    std::vector<char*> pointers;
};

} // namespace

ToolResult runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    ToolResult result;
    Argv argv(program, arguments);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return result;
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t pid = ::fork();
    // The dup2() copies stay open across execvp(), while the close-on-exec originals do not. 127
    // is the shell's code for a command not found.
    if (pid == 0) {
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::execvp(argv.pointers[0], argv.pointers.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (devNull >= 0)
        ::close(devNull);
    if (pid < 0) {
        ::close(out[0]);
        return result;
    }

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool ended = false; // the tool closed its output
    // read() reports the end only once every write end is closed, which is why the parent has
    // closed its own. A poll that is interrupted or times out comes back here to work out the time
    // left.
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0)
            result.output.append(buffer, static_cast<int>(n));
        else
            ended = true;
    }
    ::close(out[0]);
    if (!ended)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A tool may exit by itself between the deadline and the kill, so WIFEXITED alone does not
    // prove it was in time.
    result.exited = ended && WIFEXITED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace testsupport
