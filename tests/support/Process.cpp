/*
 * Runs a child program over one socket pair, which serves as its standard input, output and error.
 * What arrives is kept in one growing buffer, and lines are handed out by moving an index through
 * it. Reading a line, skipping to one and finishing share one low-level read, and each call has a
 * single deadline for all its reads. Finishing reaps the child and clears the id, which leaves the
 * destructor only the socket to close.
 */
#include "support/Process.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <utility>

namespace doraven::test {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kCannotRun = 127;
constexpr int kSignalBase = 128;

/// The `env` program changes the environment, so that the forked child has nothing to allocate.
std::vector<std::string> withEnvironment(const std::vector<std::string>& command,
                                         const std::vector<std::string>& environment)
{
    std::vector<std::string> words{"env"};
    for (const std::string& entry : environment) {
        // `env` takes options only ahead of the first assignment: {"A=1", "B"} becomes `env
        // --unset=B A=1`, then the command.
        if (entry.find('=') == std::string::npos)
            words.insert(words.begin() + 1, "--unset=" + entry);
        else
            words.push_back(entry);
    }
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

float secondsLeft(Clock::time_point start, float limit)
{
    return limit - Seconds(Clock::now() - start).count();
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<std::string> words = withEnvironment(command, environment);
    // The extra element stays null, and ends the list for `execvp`.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    int sockets[2] = {-1, -1};
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(sockets[1], stream);
        execvp(arguments[0], arguments.data());
        _exit(kCannotRun);
    }
    EXPECT_GT(m_id, 0);
    // With this copy still open, the end of the child's output would never be seen.
    close(sockets[1]);
    m_socket = sockets[0];
}

Process::~Process()
{
    if (m_id > 0) {
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
    }
    close(m_socket);
}

void Process::writeLine(std::string_view line) const
{
    const std::string bytes = std::string(line) + '\n';
    // MSG_NOSIGNAL turns a write to a dead child into a failed expectation; SIGPIPE would end the
    // test process.
    EXPECT_EQ(send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::optional<std::string> Process::readLine(float seconds)
{
    const Clock::time_point start = Clock::now();
    while (m_output.find('\n', m_lineStart) == std::string::npos) {
        if (!readMore(secondsLeft(start, seconds)))
            return std::nullopt;
    }
    // For "ab\ncd\n" the first call moves the start from 0 to 3 and returns the 2 characters
    // before the line break.
    const size_t first = std::exchange(m_lineStart, m_output.find('\n', m_lineStart) + 1);
    return m_output.substr(first, m_lineStart - first - 1);
}

bool Process::skipTo(std::string_view part, float seconds)
{
    const Clock::time_point start = Clock::now();
    while (const std::optional<std::string> line = readLine(secondsLeft(start, seconds))) {
        if (line->find(part) != std::string::npos)
            return true;
    }
    return false;
}

int Process::finish(float seconds)
{
    if (m_id <= 0)
        return kCannotRun;
    // Only the writing half is closed, so the child's last output can still be read.
    shutdown(m_socket, SHUT_WR);
    const Clock::time_point start = Clock::now();
    while (readMore(secondsLeft(start, seconds))) {
    }
    // The loop also stops at the end of the output; only a child that ran out of time is killed,
    // and answers 128 + 9 = 137.
    if (secondsLeft(start, seconds) <= 0)
        kill(m_id, SIGKILL);
    int status = 0;
    waitpid(std::exchange(m_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

bool Process::readMore(float seconds)
{
    pollfd watched{m_socket, POLLIN, 0};
    // Rounded up, so that a remainder of 0.0004 s still waits for 1 ms.
    const auto limit = std::chrono::ceil<std::chrono::milliseconds>(Seconds(seconds));
    if (seconds <= 0 || poll(&watched, 1, static_cast<int>(limit.count())) <= 0)
        return false;
    char buffer[4096];
    const ssize_t count = read(m_socket, buffer, sizeof buffer);
    if (count > 0)
        m_output.append(buffer, static_cast<size_t>(count));
    return count > 0;
}

} // namespace doraven::test
