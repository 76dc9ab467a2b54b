#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

struct Device;

/// A program's options, its help, and the way it reports what stops it from starting.
class CommandLine {
public:
    static constexpr int kUsageError = 2;

    struct Option {
        std::string name;
        /// What the help calls the value; empty for an option that takes none.
        std::string value;
        std::string help;
        /// Answers whether the value will do.
        std::function<bool(std::string_view value)> take;
    };

    CommandLine(std::string program, std::string summary);

    void add(Option option) { m_options.push_back(std::move(option)); }
    void addSizeOption(Device& device);
    /// `--size`, `--store`, `--home` and `--content-url`.
    void addDeviceOptions(Device& device, const std::string& defaultHome);

    /// Takes the arguments, the first of which is the program. Answers an exit status when the program has nothing
    /// more to do: after `--help`, `--version` or a mistake.
    std::optional<int> parse(std::span<char* const> arguments) const;

    /// Says in one line why the program cannot go on, and answers its exit status.
    int fail(const std::string& reason) const;

private:
    int refuse(const std::string& reason) const;
    void printHelp() const;

    std::string m_program;
    std::string m_summary;
    std::vector<Option> m_options;
};

} // namespace doraven
