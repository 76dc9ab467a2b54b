/*
 * Turns the command line and the environment into a device, a link route and a log setting, then
 * opens the window and runs the game in it. Options and folders are settled before the window
 * opens, and a failure on the way becomes the exit status of the process.
 */
#include "engine/base/Log.h"
#include "host/common/CommandLine.h"
#include "host/desktop/DesktopActivity.h"
#include "host/desktop/Window.h"

#include <cstdio>
#include <cstdlib>

namespace doraven {
namespace {

constexpr const char* kSummary = R"(A cricket batting game: one tap a ball, and timing decides everything.

Click or touch the lower left or right of the window to play a shot to that side, or press the left or right arrow
key. Esc goes back, and M opens the menu.)";

/// Empty when the environment names no folder of the user's.
std::string defaultHome()
{
    // A relative XDG_DATA_HOME is ignored: with "data" there and HOME at "/home/player", the
    // answer is "/home/player/.local/share/doraven".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/doraven";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/doraven" : "";
}

void showLog(bool verbose)
{
    setLogSink([verbose](LogLevel level, const std::string& line) {
        if (level == LogLevel::warning)
            std::fprintf(stderr, "doraven: warning: %s\n", line.c_str());
        else if (verbose)
            std::fprintf(stderr, "%s\n", line.c_str());
    });
}

/// Names are looked up here, before the game starts, so that no frame ever waits for a name server.
auto endpointsInto(std::vector<Endpoint>& endpoints)
{
    // Holds a reference, so the list must outlive the command line. Each call replaces the whole
    // list, and text that resolves to nothing is answered with false.
    return [&endpoints](std::string_view text) {
        endpoints = Endpoint::resolve(text);
        return !endpoints.empty();
    };
}

int play(std::span<char* const> arguments)
{
    Device device;
    // Set before parsing, so that --home can still replace it.
    device.home = defaultHome();
    LinkRoute route;
    bool verbose = false;
    CommandLine commandLine("doraven", kSummary);
    commandLine.addDeviceOptions(device, "$XDG_DATA_HOME/doraven");
    commandLine.add({"--link-listen", "ADDR:PORT", "the address of this machine on which to wait for a second player",
                     endpointsInto(route.listen)});
    commandLine.add({"--link-connect", "HOST:PORT", "the name or address of a machine that waits for a second player",
                     endpointsInto(route.connect)});
    commandLine.add({"--verbose", "", "show the game's log", [&verbose](std::string_view) { return verbose = true; }});
    if (const std::optional<int> status = commandLine.parse(arguments))
        return *status;

    if (device.home.empty())
        return commandLine.fail("there is no folder to save in: set HOME, or use --home");
    if (const std::optional<std::string> failure = prepareFolders(device))
        return commandLine.fail(*failure);
    if (route.listen.empty() && route.connect.empty())
        route = LinkRoute::loopback();

    // The sink copies the flag, so this has to come after parsing.
    showLog(verbose);
    Window window;
    if (const std::optional<std::string> failure = window.open(device.screen, device.resources + "/icon.png"))
        return commandLine.fail(*failure);
    // The activity is a temporary and is gone at the end of this statement, before the window that
    // it was given.
    DesktopActivity(device, route, window).run();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace doraven

int main(int argc, char** argv)
{
    return doraven::play({argv, static_cast<size_t>(argc)});
}
