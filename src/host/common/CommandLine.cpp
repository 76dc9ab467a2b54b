/*
 * Reads a program's arguments against a table of options and reports mistakes. The options are
 * added first, each with a callback that stores its value and says whether it will do; `parse`
 * then walks the arguments and stops at the first refusal. The callbacks hold the `Device` by
 * reference, so it has to live for as long as `parse` may be called. Values taken before a refusal
 * stay in it.
 */
#include "host/common/CommandLine.h"

#include "engine/base/Parsing.h"
#include "host/common/Device.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace doraven {
namespace {

constexpr int kLargestSide = 8192;
// The help of `--store` spells these names out again, so the two must change together.
constexpr std::string_view kStores[] = {"PlayStore", "AmazonStore", "SamsungStore"};

// "1280x720" gives 1280 by 720. Without an 'x', or with a side outside 160 to 8192, there is no
// size.
std::optional<Size> parseSize(std::string_view text)
{
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseNumber(text.substr(0, cross), Device::kSmallestSide, kLargestSide);
    const auto height = parseNumber(text.substr(cross + 1), Device::kSmallestSide, kLargestSide);
    if (!width || !height)
        return std::nullopt;
    return Size{static_cast<float>(*width), static_cast<float>(*height)};
}

void printOption(const std::string& usage, const std::string& help)
{
    std::printf("  %-26s%s\n", usage.c_str(), help.c_str());
}

} // namespace

CommandLine::CommandLine(std::string program, std::string summary)
    : m_program(std::move(program)), m_summary(std::move(summary))
{
}

void CommandLine::addSizeOption(Device& device)
{
    const std::string sides = std::to_string(Device::kSmallestSide) + " to " + std::to_string(kLargestSide);
    add({"--size", "WxH", "the screen in pixels, " + sides + " a side (1024x600)", [&device](std::string_view text) {
             const std::optional<Size> size = parseSize(text);
             // A size that will not do leaves the screen as it was.
             device.screen = size.value_or(device.screen);
             return size.has_value();
         }});
}

void CommandLine::addDeviceOptions(Device& device, const std::string& defaultHome)
{
    addSizeOption(device);
    add({"--store", "NAME", "PlayStore, AmazonStore or SamsungStore (PlayStore)", [&device](std::string_view name) {
             device.store = name;
             return std::ranges::count(kStores, name) > 0;
         }});
    // The default is only shown in the help; the caller has to put it into `device.home` itself.
    add({"--home", "DIR", "the folder to save in (" + defaultHome + ")", [&device](std::string_view folder) {
             device.home = folder;
             return !folder.empty();
         }});
    add({"--content-url", "URL", "the http or https address of the content server (offline)",
         [&device](std::string_view url) {
             device.contentUrl = url;
             return url.starts_with("http://") || url.starts_with("https://");
         }});
}

std::optional<int> CommandLine::parse(std::span<char* const> arguments) const
{
    for (size_t index = 1; index < arguments.size(); ++index) {
        const std::string name = arguments[index];
        // Acted on where it stands, so a mistake further left is reported instead, and the options
        // before it have already been taken.
        if (name == "--help") {
            printHelp();
            return EXIT_SUCCESS;
        }
        if (name == "--version") {
            std::printf("%s %s\n", m_program.c_str(), DORAVEN_VERSION);
            return EXIT_SUCCESS;
        }
        // The whole argument has to match, so "--size=800x600" is unknown. Of two options with one
        // name, the first added wins.
        const auto option = std::ranges::find(m_options, name, &Option::name);
        if (option == m_options.end())
            return refuse("unknown option '" + name + "'");
        // Steps on to the value only for an option that takes one. If the name was the last
        // argument, the index reaches the end and is refused before anything is read there.
        if (!option->value.empty() && ++index == arguments.size())
            return refuse(name + " needs " + option->value + ": " + option->help);
        const std::string value = option->value.empty() ? "" : arguments[index];
        if (!option->take(value))
            return refuse("'" + value + "' will not do for " + name + ": " + option->help);
    }
    return std::nullopt;
}

int CommandLine::fail(const std::string& reason) const
{
    std::fprintf(stderr, "%s: %s\n", m_program.c_str(), reason.c_str());
    return EXIT_FAILURE;
}

int CommandLine::refuse(const std::string& reason) const
{
    // Borrows the printing of `fail` but not its status, so that a usage mistake exits with 2.
    fail(reason + "; see --help");
    return kUsageError;
}

void CommandLine::printHelp() const
{
    std::printf("Usage: %s [OPTION]...\n%s\n\nOptions, with their defaults in brackets:\n", m_program.c_str(),
                m_summary.c_str());
    for (const Option& option : m_options)
        printOption(option.name + ' ' + option.value, option.help);
    // These two are handled in `parse` and are not in `m_options`, so they are listed by hand.
    printOption("--help", "show this text");
    printOption("--version", "show the version");
}

} // namespace doraven
