/*
 * Starts the two programs as child processes and judges them by their exit status and what they
 * print. In the parameterised tests a command goes through run, which checks the status and hands
 * back the output, and expectRefusal adds the rules for an error message. One temporary folder
 * serves each test as runtime, data and scratch folder, so whatever a program leaves there can be
 * seen. The last test does the same for the play script, without the fixture.
 */
#include "support/Folders.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace doraven::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// Both programs, with no display to fall back on.
class StartUpTest : public testing::TestWithParam<std::string> {
protected:
    std::string program() const { return binaryFolder() + '/' + GetParam(); }

    std::string run(const std::vector<std::string>& command, int status) const
    {
        Process process(command, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR=" + folder.path(),
                                  "XDG_DATA_HOME=" + folder.path(), "TMPDIR=" + folder.path()});
        EXPECT_EQ(process.finish(), status) << process.output();
        return process.output();
    }

    // The single line break counted here also proves that the message ends its line. Bad options
    // exit with 2 and failures of the surroundings with 1.
    void expectRefusal(const std::vector<std::string>& command, int status, const std::string& reason) const
    {
        SCOPED_TRACE(testing::PrintToString(command));
        const std::string output = run(command, status);
        EXPECT_THAT(output, StartsWith(GetParam() + ": "));
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    TemporaryFolder folder;
};

TEST_P(StartUpTest, HelpAndVersionNeedNoWindowAndLeaveNothingBehind)
{
    EXPECT_THAT(run({program(), "--help"}, 0), HasSubstr("--content-url URL"));
    EXPECT_EQ(run({program(), "--version"}, 0), GetParam() + " 2.6.4\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_P(StartUpTest, ABadOptionIsNamedInOneLine)
{
    expectRefusal({program(), "--frobnicate"}, 2, "unknown option '--frobnicate'");
    expectRefusal({program(), "--size"}, 2, "--size needs WxH");
    // Zero, a missing height, a sign, a third part and a number too big for 32 bits. The expected
    // reason is the text itself, so the message must quote what was typed.
    for (const char* size : {"0x0", "800", "800x", "-800x480", "800x480x3", "99999999999x480"})
        expectRefusal({program(), "--size", size}, 2, size);
    expectRefusal({program(), "--store", "CornerShop"}, 2, "CornerShop");
    expectRefusal({program(), "--content-url", "file:///etc"}, 2, "file:///etc");
    expectRefusal({program(), "--seed", "-1"}, 2, "--seed");
    expectRefusal({program(), "--link-connect", "127.0.0.1"}, 2, "--link-connect");
}

TEST_P(StartUpTest, AHomeThatNotEvenRootCanWriteIsRefused)
{
    // Neither a plain file nor a path below one can become a folder, and /proc takes no new files
    // even from root, whom permission bits would not stop.
    std::ofstream(folder / "file") << "in the way";
    for (const std::string& home : {folder / "file", folder / "file/below", std::string("/proc")})
        expectRefusal({program(), "--home", home}, 1, "cannot save in the folder " + home);
}

TEST_P(StartUpTest, ResourcesAreMissedOrFoundWhereTheyAreInstalled)
{
    // The copy is looked at from its own place: with bin alone it fails, and adding share/doraven
    // beside bin is all that changes before the second run.
    const std::string copy = folder / ("bin/" + GetParam());
    std::filesystem::create_directory(folder / "bin");
    std::filesystem::copy_file(program(), copy);
    expectRefusal({copy}, 1, "resources are missing");

    std::filesystem::create_directory(folder / "share");
    std::filesystem::create_directory_symlink(resourceFolder(), folder / "share/doraven");
    if (GetParam() == "doraven")
        expectRefusal({copy}, 1, "no display");
    else
        EXPECT_EQ(run({copy}, 0), "");

    // A home that doraven-drive made for itself goes with the run, whether it was refused or not.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_THAT(entry.path().filename().string(), Not(StartsWith("doraven-")));
}

// Test names may hold only letters, digits and underscores, so the hyphen in doraven-drive rules
// out using the parameter itself. The index follows the order of the values.
INSTANTIATE_TEST_SUITE_P(Programs, StartUpTest, testing::Values("doraven", "doraven-drive"),
                         [](const auto& program) { return program.index == 0 ? "Desktop" : "Drive"; });

TEST(PlayScriptTest, SaysInOneLineThatThereIsNoDisplay)
{
    Process play({sourceFolder() + "/play"}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(play.finish(), 1);
    // MatchesRegex must match the whole output, so a second line would fail.
    EXPECT_THAT(play.output(), testing::MatchesRegex("play: there is no display[^\n]*\n"));
}

} // namespace
} // namespace doraven::test
