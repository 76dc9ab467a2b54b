/*
 * Runs the desktop game against an Xvfb server and drives it with xdotool. The server comes first:
 * the display it reports goes into the environment of the game and of each xdotool run. Progress
 * is followed in the game's log, and the picture is read from a file that the server keeps in the
 * temporary folder. On the way out the game goes before the server.
 */
#include "support/VirtualDesktop.h"

#include "engine/platform/Files.h"

#include <csignal>
#include <cstring>
#include <iterator>
#include <sstream>

namespace doraven::test {
namespace {

// Rounds to the nearest whole number; `std::to_string` of the float itself would give
// "480.000000".
std::string whole(float number)
{
    return std::to_string(std::lround(number));
}

std::string screenSize()
{
    return whole(VirtualDesktop::kScreen.width) + 'x' + whole(VirtualDesktop::kScreen.height);
}

std::string moveTo(Point point)
{
    // Layout points count y from the bottom and X counts it from the top, so y = 20 becomes 320 -
    // 20 = 300.
    return " mousemove " + whole(point.x) + ' ' + whole(VirtualDesktop::kScreen.height - point.y);
}

/// The server picks a free display, and prints its number once it is ready.
std::string readDisplay(Process& server)
{
    // Warnings arrive in the same stream, so lines with anything but digits are passed over. "99"
    // becomes "DISPLAY=:99".
    while (const std::optional<std::string> line = server.readLine()) {
        if (!line->empty() && line->find_first_not_of("0123456789") == std::string::npos)
            return "DISPLAY=:" + *line;
    }
    abandonTest("Xvfb did not start: " + server.output());
}

} // namespace

// Members are initialised in the order of their declaration: the folder, the server that writes
// into it, then the display read from that server. Without -noreset the server would reset when
// its last client leaves.
VirtualDesktop::VirtualDesktop(const std::vector<std::string>& options, std::vector<std::string> environment)
    : m_server(
          {"Xvfb", "-displayfd", "1", "-screen", "0", screenSize() + "x24", "-fbdir", m_folder.path(), "-noreset"}),
      m_display(readDisplay(m_server))
{
    std::vector<std::string> command{binaryFolder() + "/doraven", "--verbose", "--size", screenSize()};
    command.insert(command.end(), options.begin(), options.end());
    // The game stays off the user's message bus; where there is none, libdbus leaks in its search for one.
    environment.insert(environment.begin(), {m_display, "DBUS_SESSION_BUS_ADDRESS=disabled:", "SDL_VIDEODRIVER=x11",
                                             "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + m_folder / "data"});
    // The caller's assignments stand after the ones added above, and `env` applies them from left
    // to right, so the caller's win.
    m_game.emplace(command, environment);
}

VirtualDesktop::~VirtualDesktop()
{
    m_game.reset();
    // Given the chance, the server takes its socket with it.
    kill(m_server.id(), SIGTERM);
    m_server.finish();
}

void VirtualDesktop::waitForLog(const std::string& part, Caller caller)
{
    // The search uses up the lines it passes, so waits must follow the order of the log.
    if (!m_game->skipTo(part))
        abandonTest("Waited in vain for \"" + part + "\". The game said:\n" + m_game->output(), caller);
}

void VirtualDesktop::waitForScene(const std::string& className, Caller caller)
{
    waitForLog("On stage: " + className, caller);
}

void VirtualDesktop::click(Point point) const
{
    xdotool(moveTo(point) + " click 1");
}

void VirtualDesktop::drag(Point from, Point to) const
{
    xdotool(moveTo(from) + " mousedown 1 sleep 0.05" + moveTo(to) + " sleep 0.05 mouseup 1");
}

void VirtualDesktop::press(const std::string& key) const
{
    xdotool("key " + key);
}

std::vector<uint32_t> VirtualDesktop::pixels() const
{
    // The server keeps its screen in a file, whose last part is the pixels.
    const std::string dump = files::read(m_folder / "Xvfb_screen0").value_or("");
    // 480 x 320 pixels of 4 bytes make 614400 bytes, taken from the end of the file.
    std::vector<uint32_t> result(static_cast<size_t>(kScreen.width * kScreen.height));
    const size_t bytes = result.size() * sizeof(uint32_t);
    if (dump.size() < bytes)
        abandonTest("The display cannot be read.");
    std::memcpy(result.data(), &dump[dump.size() - bytes], bytes);
    return result;
}

void VirtualDesktop::xdotool(const std::string& commands) const
{
    // Words are split at white space without any quoting, so a key name cannot contain a space.
    std::istringstream words("xdotool " + commands);
    Process tool({std::istream_iterator<std::string>(words), {}}, {m_display});
    EXPECT_EQ(tool.finish(), 0) << tool.output();
}

} // namespace doraven::test
