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

/// The steps and their checks are in android/com/quorrin/doraven/Lifetime.java.
TEST(JavaActivityTest, TheLibraryLivesThroughAnApplicationsLifeUnderTheCheckedInterface)
{
    const TemporaryFolder folder;
    const std::string oddName = "\u00E9\u2013\U0001F3CF";
    const std::string saves = folder / ("saves" + oddName);
    std::filesystem::create_directory(saves);
    std::filesystem::create_directory_symlink(resourceFolder(), folder / ("resources" + oddName + "\uFFFD"));

    // The virtual machine raises SIGSEGV in the course of its own work, and never frees what it allocates at its start.
    Process java({DORAVEN_JAVA, "-Xcheck:jni", "-Djava.library.path=" + binaryFolder(), "-cp",
                  binaryFolder() + "/test-activity.jar", "com.quorrin.doraven.Lifetime", folder.path()},
                 {"LD_PRELOAD=" DORAVEN_JAVA_PRELOAD, "ASAN_OPTIONS=handle_segv=0:detect_leaks=0"});
    EXPECT_EQ(java.finish(), 0) << java.output();
    EXPECT_THAT(java.output(), HasSubstr("lived to the end"));
    EXPECT_THAT(java.output(), HasSubstr("the speaker is broken"));
    EXPECT_THAT(java.output(), Not(testing::ContainsRegex("WARNING|Warning|FATAL")));
    EXPECT_TRUE(files::exists(saves + '/' + Settings::kFileName));
}

} // namespace
} // namespace doraven::test
