/*
 * Drives the game from a script: `drive` reads the options, prepares a home folder, launches the
 * activity, then passes each input line to `runCommand` and prints its answer. The end of the
 * input leads out through `exitAtOnce`, which does not return, so `activity` is not destroyed.
 */
#include "engine/base/Parsing.h"
#include "host/common/CommandLine.h"
#include "host/headless/Driver.h"
#include "host/headless/HeadlessActivity.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

namespace doraven {
namespace {

constexpr const char* kSummary = R"(Runs the game without a window, on a virtual clock. Reads one command a line
from standard input, and answers each with one line of JSON.

Commands:
  wait SECONDS              run that many 1/60 s frames without drawing them
  down|move|up|tap X Y      one finger, in layout points from the lower left
  key back|menu             press a key of the device
  background, foreground    leave the game and come back to it
  answer ok|cancel          answer the open dialog
  connect server|client     report a link to a second player
  receive TEXT, disconnect  report a message on that link, or its loss
  shot FILE                 draw the frame and write it as a PNG
  look                      describe the screen and what has happened since the last look)";

/// Empty when none can be made.
std::string makeTemporaryFolder()
{
    std::error_code ignored;
    std::string path = std::filesystem::temp_directory_path(ignored) / "doraven-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `path` then holds the name of the folder that was
    // made.
    return mkdtemp(path.data()) ? path : "";
}

/// Ends the run as a kill ends the app, with nothing saved. A home folder of the run's own making goes with it.
[[noreturn]] void exitAtOnce(int status, const std::string& temporaryHome)
{
    std::error_code ignored;
    // A home folder that was given with the options arrives here as an empty name and is left
    // alone.
    if (!temporaryHome.empty())
        std::filesystem::remove_all(temporaryHome, ignored);
    std::_Exit(status);
}

int drive(std::span<char* const> arguments)
{
    HeadlessOptions options;
    CommandLine commandLine("doraven-drive", kSummary);
    commandLine.addDeviceOptions(options, "a temporary one");
    commandLine.add({"--seed", "N", "a whole number that makes the run repeatable", [&options](std::string_view text) {
                         // Text that gives no number from 0 to 4294967295 leaves the seed empty,
                         // and the handler answers false.
                         options.seed = parseNumber<uint32_t>(text, 0, std::numeric_limits<uint32_t>::max());
                         return options.seed.has_value();
                     }});
    // A status ends the run here, before any folder is made.
    if (const std::optional<int> status = commandLine.parse(arguments))
        return *status;

    std::string temporaryHome;
    if (options.home.empty())
        options.home = temporaryHome = makeTemporaryFolder();
    if (const std::optional<std::string> failure = prepareFolders(options))
        exitAtOnce(commandLine.fail(*failure), temporaryHome);

    HeadlessActivity activity(options);
    activity.launch();
    // `std::endl` flushes each answer, so a program that waits for it before sending its next
    // command is not left hanging, and no answer is still buffered when `std::_Exit` skips the
    // usual clean-up.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(activity, line) << std::endl;
    exitAtOnce(EXIT_SUCCESS, temporaryHome);
}

} // namespace
} // namespace doraven

int main(int argc, char** argv)
{
    return doraven::drive({argv, static_cast<size_t>(argc)});
}
