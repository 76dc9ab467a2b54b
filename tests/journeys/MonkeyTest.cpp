/*
 * Lets a Monkey play the game by itself and judges it by the report of its play or by the steps it
 * passes to a callback. optionsFor fixes all that a run starts from: home folder, screen and seed.
 * One test expects no fault in any profile, one expects equal steps from equal seeds, and the last
 * causes faults from inside the callback to see them reported.
 */
#include "monkey/Monkey.h"

#include "core/GameState.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/common/Look.h"
#include "support/HeadlessTest.h"
#include "support/StartingOptions.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Optional;

HeadlessOptions optionsFor(const TemporaryFolder& home, uint32_t seed, Size screen = kProfileScreens[3])
{
    HeadlessOptions options = startingOptions(home.path());
    options.screen = screen;
    options.seed = seed;
    return options;
}

// The callback calls this step after step. The check of the scene's name keeps it from replacing
// its own bare layer each time.
void showDeadEnd()
{
    if (look::scene() != "Layer")
        Director::sharedDirector().replaceScene(sceneWith(create<Layer>()));
}

/// The number of the profile is also the seed.
class MonkeyInEachProfile : public testing::TestWithParam<uint32_t> {};

TEST_P(MonkeyInEachProfile, FindsNothing)
{
    constexpr int kMinutes = 45;
    const TemporaryFolder home;
    const Size screen = kProfileScreens[GetParam()];
    Monkey monkey(optionsFor(home, GetParam(), screen));
    const Report& report = monkey.play(kMinutes);
    EXPECT_FALSE(report.fault) << report.fault.value_or("") << "\nReplay it with: doraven-monkey --trace --seed "
                               << GetParam() << " --size " << screen.width << 'x' << screen.height;
    // In that time he gets round much of the game, and comes back once to play the final of the World Cup.
    EXPECT_THAT(report.layers, IsSupersetOf({"PlayMenuLayer", "ModeSelectionMenu", "GamePlay", "PauseMenu",
                                             "DVWorldCupSemiFinalScreen", "DVWorldCupOverScreen"}));
    EXPECT_GE(report.layers.size(), 20u);
}

// Range leaves out its end, so the parameters are 0 to 3, each an index into kProfileScreens.
INSTANTIATE_TEST_SUITE_P(, MonkeyInEachProfile, testing::Range(0u, 4u));

TEST(MonkeyTest, ASeedGivesTheSameStepsAgain)
{
    const auto stepsOf = [](uint32_t seed) {
        const TemporaryFolder home;
        std::vector<std::string> steps;
        // A downloaded picture is known by its path, and each run has a home of its own.
        const std::string& folder = home.path();
        // The whole of play(2) runs within this statement, so the temporary Monkey lives until the
        // steps are complete.
        Monkey(optionsFor(home, seed), [&](std::string step) {
            for (size_t at = step.find(folder); at != std::string::npos; at = step.find(folder))
                step.erase(at, folder.size());
            steps.push_back(std::move(step));
        }).play(2);
        return steps;
    };
    const std::vector<std::string> steps = stepsOf(5);
    EXPECT_EQ(stepsOf(5), steps);
    // A monkey that ignored its seed would pass the check above, but not this one.
    EXPECT_NE(stepsOf(6), steps);
}

TEST(MonkeyTest, HeNoticesWhatGoesWrong)
{
    const std::pair<const char*, void (*)()> faults[] = {
        {"missing picture", [] { logWarning("missing picture"); }},
        {"still marked as running", [] { GameState::sharedGameState().isPaused = true; }},
        {"no way", showDeadEnd},
    };
    for (const auto& [complaint, cause] : faults) {
        const TemporaryFolder home;
        // The capture copies the function pointer out of the binding, and the callback then causes
        // the fault again at each step.
        Monkey monkey(optionsFor(home, 1), [cause = cause](const std::string& /*step*/) { cause(); });
        // Optional also fails if the run ends without a fault, so a monkey that notices nothing
        // can't pass.
        EXPECT_THAT(monkey.play(15).fault, Optional(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace doraven::test
