#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace doraven::test {

/// Another program that a test runs and talks to. It is killed when this object goes, or the test's own process.
/// Its standard output and its standard error arrive as one stream.
class Process {
public:
    static constexpr float kTimeLimit = 60;

    /// `environment` holds "NAME=value" to set a variable, and "NAME" to remove one.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return m_id; }

    void writeLine(std::string_view line) const;
    /// Empty at the end of the output, or when no line comes in time.
    std::optional<std::string> readLine(float seconds = kTimeLimit);
    /// Reads up to the next line with `part` in it, and answers whether there was one.
    [[nodiscard]] bool skipTo(std::string_view part, float seconds = kTimeLimit);

    /// Ends the input and waits for the program to end. Answers its exit status, or 128 plus the fatal signal.
    int finish(float seconds = kTimeLimit);

    /// All that has been read so far.
    const std::string& output() const { return m_output; }

private:
    /// False at the end of the output, or when nothing came in time.
    bool readMore(float seconds);

    pid_t m_id = 0;
    int m_socket = -1;
    std::string m_output;
    size_t m_lineStart = 0;
};

} // namespace doraven::test
