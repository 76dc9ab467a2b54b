/*
 * Checks how the game starts: the order of the opening screens, what the settings and files of an
 * earlier installation turn into, and what happens when the package has no splash for the screen.
 * The tests put settings, files or options in place first, then start the game and look at the
 * screen, the state and what was stored. Whatever a launch should find has to be there before it.
 */
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace doraven::test {
namespace {

namespace fs = std::filesystem;

class OpeningTest : public Journey {
protected:
    /// Leaves in the home folder what `prepare` stores, without the game having loaded anything.
    void install(const std::function<void()>& prepare)
    {
        // The restart gives prepare a newly started game to store from, and the flush writes the
        // settings out. The caller still has to start the game again to see their effect.
        restart();
        prepare();
        settings().flush();
    }
};

TEST_F(OpeningTest, AFreshInstallationGoesThroughSplashLoaderAndWelcomeToThePlayMenu)
{
    start();
    EXPECT_TRUE(shows(resolution().SPLASH));
    pressBack();
    // The waits bracket two changes. Saving on background is off at 1.9 seconds and on at 2.1,
    // with the loader in view; the screen then changes between 5.9 and 6.3 seconds. The back key
    // pressed before must not upset this.
    wait(1.9f);
    EXPECT_FALSE(state().saveOnBackground);
    wait(0.2f);
    EXPECT_TRUE(shows(Resolution::LOADER));
    EXPECT_TRUE(state().saveOnBackground);
    wait(3.8f);
    EXPECT_EQ(look::screen(), kScreenSplash);
    wait(0.4f);
    EXPECT_EQ(look::screen(), kScreenFirstRunSplash);
    EXPECT_TRUE(Director::sharedDirector().isChangingScene());

    // The welcome comes back until it has been tapped, and never after.
    restart();
    tap("firstrun_splash.jpg");
    waitForScene("PlayMenuLayer");
    restart();
    // Seven seconds outlast the 6.3 by which an untapped welcome was up, so finding the play menu
    // shows that it was skipped.
    wait(7);
    EXPECT_EQ(look::scene(), "PlayMenuLayer");
    EXPECT_EQ(settings().getString(setting::kVersionNumber), "v2.6.4");
    EXPECT_EQ(settings().getInt(setting::kPowerOversCount), 3);
    EXPECT_TRUE(settings().getBool(setting::kIsPowerOverOn));
}

TEST_F(OpeningTest, TheWelcomeArmsNoPowerOverWhenAllAreSpent)
{
    install([] {
        settings().setBool(setting::kPowerOversAwardedOnUpdate, true);
        settings().setInt(setting::kPowerOversCount, 0);
        settings().setBool(setting::kIsPowerOverOn, true);
    });
    startAtPlayMenu();
    EXPECT_EQ(settings().getInt(setting::kPowerOversCount), 0);
    EXPECT_FALSE(settings().getBool(setting::kIsPowerOverOn));
}

TEST_F(OpeningTest, SoundThatWasSwitchedOffStaysOffInTheMenus)
{
    install([] { settings().setBool(setting::kIsSound, false); });
    startAtPlayMenu();
    EXPECT_EQ(Audio::sharedAudio().effectsVolume(), 0);
}

TEST_F(OpeningTest, AnUpgradeDropsOldTeamFilesAndMovesTheFirstReleasesAchievementsOnce)
{
    using Flags = std::array<bool, kAchievementCount>;
    constexpr Flags kStored{true, false, true, false, true, true, false, false, true, true};
    constexpr Flags kMoved{true, false, false, true, false, false, true, true, false, true};
    struct Case {
        const char* version;
        Flags flags;
        bool keepsFiles;
    };
    const Case cases[] = {
        {"", kMoved, false},        {"v1.0.0", kMoved, false}, {"v1.0.1", kMoved, false},
        {"v2.0.0", kStored, false}, {"v2.6.4", kStored, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.version);
        install([&] {
            state().achievementFlags = kStored;
            state().saveAchievementData();
            settings().setString(setting::kVersionNumber, each.version);
        });
        ASSERT_TRUE(files::write(home / "level1.xml", "old") && files::write(home / "ipl.xml", "old"));

        // The flags are stored once, before this loop, so the second launch starts from what the
        // first one left. Flags moved a second time would show here.
        for (int launch = 0; launch < 2; ++launch) {
            restart();
            waitFor(Resolution::LOADER);
            EXPECT_EQ(state().achievementFlags, each.flags);
        }
        EXPECT_EQ(files::exists(home / "level1.xml"), each.keepsFiles);
        EXPECT_EQ(files::exists(home / "ipl.xml"), each.keepsFiles);
    }
}

TEST_F(OpeningTest, APackageWithoutTheProfilesSplashFallsBackAndSaysSo)
{
    const TemporaryFolder package;
    fs::copy(resourceFolder(), package.path(), fs::copy_options::recursive);
    options.resources = package.path();
    expectProblem("plash");

    struct Case {
        Size screen;
        Profile fallback;
        float layoutWidth;
    };
    for (const Case& each : {Case{{800, 480}, Profile::k480x320, 568}, {{480, 320}, Profile::k800x480, 800}}) {
        options.screen = each.screen;
        const char* splash = ImageNames(Metrics(profileForWidth(each.screen.width), 0)).SPLASH;
        // The name belongs to the profile that the screen's width selects, and it goes from the
        // root and both subfolders so that none of them can still supply it. The package is copied
        // once, so what the first case removes is still gone in the second.
        for (const char* folder : {"", "iphone/", "iphonehd/"})
            files::remove(package / (folder + std::string(splash)));

        restart();
        EXPECT_EQ(resolution().profile, each.fallback);
        EXPECT_EQ(resolution().WINDOW_WIDTH, each.layoutWidth);
        ASSERT_TRUE(dialog());
        EXPECT_THAT(dialog()->text, testing::StartsWith("This APK is not optimised"));
        waitForScene("FirstRunSplash");
    }
}

} // namespace
} // namespace doraven::test
