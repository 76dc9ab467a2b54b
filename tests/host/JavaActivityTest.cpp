#include "engine/data/Settings.h"
#include "engine/platform/Files.h"
#include "support/Folders.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace doraven::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kNoStore[] = "the activity lacks getSetting or putSettings";

/// Runs a program of android/com/quorrin/doraven, where its steps and their checks are, in the desktop's virtual
/// machine. The folders that it is given are named with characters of two, three and four bytes in UTF-8.
class JavaActivityTest : public testing::Test {
protected:
    JavaActivityTest()
    {
        std::filesystem::create_directory(saves);
        std::filesystem::create_directory_symlink(resourceFolder(), folder / ("resources" + kOddName + "\uFFFD"));
    }

    /// The virtual machine raises SIGSEGV in the course of its own work, and never frees what it allocates at its
    /// start.
    std::string run(const std::string& jar, const std::vector<std::string>& program)
    {
        std::vector<std::string> command{DORAVEN_JAVA, "-Xcheck:jni", "-Djava.library.path=" + binaryFolder(), "-cp",
                                         binaryFolder() + '/' + jar};
        command.insert(command.end(), program.begin(), program.end());
        Process java(command, {"LD_PRELOAD=" DORAVEN_JAVA_PRELOAD, "ASAN_OPTIONS=handle_segv=0:detect_leaks=0"});
        EXPECT_EQ(java.finish(), 0) << java.output();
        EXPECT_THAT(java.output(), Not(testing::ContainsRegex("WARNING|Warning|FATAL")));
        return java.output();
    }

    const std::string kOddName = "\u00E9\u2013\U0001F3CF";
    const TemporaryFolder folder;
    const std::string saves = folder / ("saves" + kOddName);
};

TEST_F(JavaActivityTest, TheLibraryLivesThroughAnApplicationsLifeUnderTheCheckedInterface)
{
    const std::string oldSettings = saves + "/UserDefault2.xml";
    ASSERT_TRUE(files::write(oldSettings, "<root><careerSixes>12</careerSixes><xmlDate>2011-3-4</xmlDate></root>"));

    const std::string output = run("test-activity.jar", {"com.quorrin.doraven.Lifetime", folder.path()});
    EXPECT_THAT(output, HasSubstr("lived to the end"));
    EXPECT_THAT(output, HasSubstr("the speaker is broken"));
    EXPECT_THAT(output, Not(HasSubstr(kNoStore)));
    EXPECT_FALSE(files::exists(oldSettings));
    EXPECT_FALSE(files::exists(saves + '/' + Settings::kFileName));
}

TEST_F(JavaActivityTest, AnActivityWithoutAStoreHasTheSettingsKeptInAFile)
{
    for (const char* start : {"first", "second"}) {
        const std::string output =
            run("test-activity-without-store.jar", {"com.quorrin.doraven.Restart", folder.path(), start});
        EXPECT_THAT(output, HasSubstr(std::string("started ") + start));
        EXPECT_EQ(output.find(kNoStore), output.rfind(kNoStore)) << "said more than once";
        EXPECT_THAT(output, HasSubstr(kNoStore));
    }
    EXPECT_THAT(files::read(saves + '/' + Settings::kFileName).value_or(""), HasSubstr("FirstRunShown"));
}

} // namespace
} // namespace doraven::test
