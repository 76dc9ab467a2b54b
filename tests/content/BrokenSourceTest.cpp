/*
 * Runs the content builder on damaged copies of the real sources and checks that it stops with the
 * file's name and the reason. One copy serves the whole table: each entry breaks one file, runs
 * one step and puts the text back, so the entries stay independent of each other. A second test
 * runs the studio step with a relative work folder beside absolute ones. Both skip themselves
 * where this build has no builder.
 */
#include "content/ContentBuilder.h"
#include "engine/platform/Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace doraven::test {
namespace {

// One fault to plant: `step` is the step to run, `file` is relative to the content folder, and the
// first `from` in it becomes `to`. `reason` need only be part of what the builder prints.
struct Damage {
    std::string step, file, from, to, reason;
};

// Several entries sit just past a limit: fielder 4 where 0 to 3 is allowed, and 36 where the
// levels must stay below 36.
const Damage kDamages[] = {
    {"data", "data/BowlerIntros.json", "\"medium\":", "\"medium\"", "Line 6"},
    {"data", "teams/sides/kenya.json", "\"slot\": 3", "\"slot\": 2", "/players: must fill each of the bowling slots"},
    {"data", "teams/sides/pune.json", "\"legSpin\"", "\"googly\"", "/bowls: must be \"fast\" or"},
    {"data", "teams/competitions.json", "\"Chennai\"", "\"Delhi\"", "/ipl/3: is listed twice"},
    {"ball", "ball/bowling.json", "[\"2122\"", "[\"3122\"", "/medium/codes/0: is not bowled at medium pace"},
    {"ball", "ball/deliveries.json", R"("right": "dig")", R"("right": "cut")", "/3122: its two strokes meet"},
    {"ball", "ball/shots.json", "\"fielder\": 1", "\"fielder\": 4", "/dig/out/2/fielder: must be from 0 to 3"},
    {"ball", "awards/ratings.json", "28.5, 31]", "28.5, 36]", "/levels/13: must rise and stay below 36"},
    // A misspelt key, tag or parameter would otherwise quietly leave a default in its place.
    {"ball", "ball/deliveries.json", "\"swing\"", "\"swng\"", "/swng: is not a key that is read here"},
    {"sounds", "sounds/edge.json", "\"room\"", "\"rooom\"", "/rooom: is not a key that is read here"},
    {"pictures", "pictures/shared/ball.svg", "<stop stop-color", "< stop stop-color", ":4: cannot read <"},
    {"studio", "grounds/venues/day.json", "\"seed\"", "\"sed\"", "/ends/0/1/sed: is not a key that is read here"},
    {"pictures", "pictures/buttons.json", R"("caption": "CONTINUE")", R"("captoin": "CONTINUE")",
     "\"captoin\" is used neither by shared/button nor by the entry"},
};

TEST(ContentBuilder, ABrokenSourceStopsItWithTheFileAndTheReason)
{
    if (contentBuilder().empty())
        GTEST_SKIP() << "this build takes its content from another";

    const TemporaryFolder folder;
    std::filesystem::copy(sourceFolder() + "/content", folder / "content", std::filesystem::copy_options::recursive);
    // What the pictures take from the studio, and what the studio's check takes from the steps before it.
    std::filesystem::create_directories(folder / "work");
    // Copying a folder makes only the last folder of its target, so "work" has to be there first.
    for (const char* made : {"studio", "reads"}) {
        std::filesystem::copy(binaryFolder() + "/content/" + made, folder / ("work/" + std::string(made)),
                              std::filesystem::copy_options::recursive);
    }
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.file);
        const std::string file = folder / ("content/" + damage.file);
        const std::string sound = files::read(file).value_or("");
        const size_t place = sound.find(damage.from);
        // A `from` that is no longer in the sources, or a file that cannot be read, ends the test
        // here instead of running the builder on undamaged text.
        ASSERT_NE(place, sound.npos);
        // The replacement is made in a copy, as `sound` is needed whole to restore the file. The
        // unnamed stream closes at the end of the statement, so the text is on disk before the
        // builder starts.
        std::ofstream(file) << std::string(sound).replace(place, damage.from.size(), damage.to);

        const BuilderRun run = runContentStep(damage.step, folder);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, testing::AllOf(testing::HasSubstr(damage.file), testing::HasSubstr(damage.reason)));
        std::ofstream(file) << sound;
    }
}

TEST(ContentBuilder, TakesFoldersGivenAsAbsoluteAndRelativePathsAlike)
{
    if (contentBuilder().empty())
        GTEST_SKIP() << "this build takes its content from another";

    // The studio checks the keys of files that steps before it read, by what they left in the work folder.
    const TemporaryFolder folder;
    std::filesystem::copy(sourceFolder() + "/content", folder / "content", std::filesystem::copy_options::recursive);
    for (const char* list : {"backdrops.json", "portraits.json"})
        std::ofstream(folder / ("content/studio/" + std::string(list))) << "{}";
    std::filesystem::create_directories(folder / "work");
    std::filesystem::copy(binaryFolder() + "/content/reads", folder / "work/reads");

    const BuilderRun run = runContentBuilder(
        {"studio", folder / "content", folder / "resources", std::filesystem::relative(folder / "work").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    // Only "reads" was copied into the work folder, so this file can come only from this run and
    // shows that the relative path led to the same place.
    EXPECT_TRUE(std::filesystem::exists(folder / "work/studio/deliveries.json"));
}

} // namespace
} // namespace doraven::test
