/*
 * Drives the application through the calls its platform makes, such as pause, resume and the
 * answers to dialogs, and reads the outcome from the shared game state, the audio volumes, the
 * director and the calls that reached the activity. A test that needs another screen or store
 * changes `options` and then calls restart(), because these take effect at the start. The crash
 * hook is tested apart, with an activity of its own, in a process that is expected to die.
 */
#include "core/CrashHook.h"
#include "core/DVHelper.h"
#include "core/GameState.h"
#include "core/NativeCallbacks.h"
#include "core/WebAddresses.h"
#include "engine/data/Settings.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "layout/Resolution.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

#include <csignal>

namespace doraven {
namespace {

using testing::ElementsAre;

class Application : public test::LoadedGame {
protected:
    static GameState& state() { return GameState::sharedGameState(); }
    static Audio& audio() { return Audio::sharedAudio(); }
};

TEST_F(Application, TheSurfacesWidthChoosesDesignSizePicturesAndProfile)
{
    // Pairs such as 830 and 829, or 550 and 549, sit on either side of a limit. The width counts
    // as given, even for a tall surface: 768 by 1024 is chosen by 768.
    const std::tuple<Size, Size, const char*> cases[] = {
        {{1280, 720}, {1024, 600}, "/iphonehd/"}, {{1023, 600}, {854, 480}, "/iphonehd/"},
        {{830, 480}, {854, 480}, "/iphonehd/"},   {{829, 480}, {800, 480}, "/iphonehd/"},
        {{550, 320}, {800, 480}, "/iphonehd/"},   {{549, 960}, {480, 320}, "/iphone/"},
        {{768, 1024}, {800, 480}, "/iphonehd/"},
    };
    for (const auto& [surface, design, folder] : cases) {
        SCOPED_TRACE(surface.width);
        options.screen = surface;
        restart();
        EXPECT_EQ(Director::sharedDirector().view().designSize(), design);
        EXPECT_EQ(resolution().WINDOW_WIDTH, design.width);
        EXPECT_THAT(FileUtils::sharedFileUtils().fullPath("six_trail.png"), testing::HasSubstr(folder));
    }
    // Relies on the tall surface being the last case: its frame has been turned on its side.
    EXPECT_EQ(Director::sharedDirector().view().frameSize(), (Size{1024, 768}));
}

TEST_F(Application, TheBackgroundSavesOnlyOnceTheDataIsLoaded)
{
    state().careerRuns = 50;
    nativeOnPause();
    nativeOnResume();
    // The flag is not set yet, so the pause must leave the settings untouched.
    EXPECT_FALSE(settings().has("careerRuns"));

    state().saveOnBackground = true;
    nativeOnPause();
    EXPECT_TRUE(Director::sharedDirector().isPaused());
    restart();
    EXPECT_EQ(state().careerRuns, 50);
}

TEST_F(Application, SoundComesBackOnlyIfItIsOn)
{
    for (const bool isSound : {true, false}) {
        state().isSound = isSound;
        nativeOnPause();
        EXPECT_EQ(audio().effectsVolume() + audio().backgroundMusicVolume(), 0);
        nativeOnResume();
        // One sum tests both volumes: 2 means effects and music at 1 each.
        EXPECT_EQ(audio().effectsVolume() + audio().backgroundMusicVolume(), isSound ? 2 : 0);
        EXPECT_FALSE(Director::sharedDirector().isPaused());
    }
}

TEST_F(Application, OnlyAMatchWithNothingOverItIsPaused)
{
    nativePauseGame();
    EXPECT_FALSE(state().isPaused);

    state().matchRunning = true;
    // Each flag is raised alone and lowered again before the next, so each has to prevent the
    // pause by itself.
    for (const auto flag :
         {&GameState::scoreCardShown, &GameState::matchOver, &GameState::bowlingBannerShown,
          &GameState::powerOverSplashShown, &GameState::matchIntroShown, &GameState::upsellLayerShown}) {
        state().*flag = true;
        nativePauseGame();
        state().*flag = false;
    }
    nativeInterstitialShown();
    nativePauseGame();
    // One check covers the six flags and the interstitial, because nothing in between resumes the
    // match.
    EXPECT_FALSE(state().isPaused);

    nativeInterstitialDismissed();
    nativePauseGame();
    EXPECT_TRUE(state().isPaused);
}

TEST_F(Application, TheSoundFadeRunsToSilenceAndThenStops)
{
    state().fadeOutBackgroundMusic();
    waitFrames(30);
    // The fade lowers the effects too, although the method's name speaks of music only.
    EXPECT_NEAR(audio().effectsVolume(), 0.004, 1e-4);
    waitFrames(2);
    EXPECT_EQ(audio().backgroundMusicVolume(), 0);

    // A fade that was still running would pull this volume down again within the two frames.
    audio().setEffectsVolume(1);
    waitFrames(2);
    EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST_F(Application, EachStoreHasItsFlagAndItsRatingLink)
{
    const std::tuple<const char*, bool GameState::*, std::vector<Call>> stores[] = {
        {"PlayStore", &GameState::isGooglePlayStore, {{"openWebURL", "market://details?id=com.quorrin.doraven"}}},
        {"AmazonStore",
         &GameState::isAmazonStore,
         {{"openWebURL", "amzn://apps/android?p=com.quorrin.doraven.amazon"}}},
        {"SamsungStore",
         &GameState::isSamsungStore,
         {{"openWebURL", "samsungapps://ProductDetail/com.quorrin.doraven.samsung"}}},
        {"Bazaar", &GameState::isGooglePlayStore, {}},
    };
    // Taken by value, because `expected` is extended below while the table is constant.
    for (auto [store, flag, expected] : stores) {
        options.store = store;
        restart();
        EXPECT_TRUE(state().*flag) << store;
        EXPECT_EQ(state().isGooglePlayStore + state().isAmazonStore + state().isSamsungStore, 1);

        // The answer 0 must cause no call, so the list compared below holds only what the answer 1
        // does. Bazaar counts as the Google Play store but opens no link.
        nativeRatingBox(0);
        nativeRatingBox(1);
        expected.insert(expected.begin(), {"logFlurryEvent", "Menu \xe2\x80\x93 rating prompt clicked"});
        EXPECT_EQ(calls(), expected);
    }
}

TEST_F(Application, ServicesReachTheActivityOrAnswerFalse)
{
    DVHelper& helper = DVHelper::sharedHelper();
    helper.messageBoxOkCancel("message", "title");
    // The helper takes the message first, but the activity receives the title first.
    EXPECT_THAT(calls(), ElementsAre(Call{"resetStatsDialog", "title", "message", "OK", "Cancel"}));

    activity().setResult("canOpenUrl", true);
    EXPECT_TRUE(helper.canOpenUrl("game://", "com.example.game"));
    // No result at all from the activity has to count as false.
    activity().setResult("canOpenUrl", std::nullopt);
    EXPECT_FALSE(helper.canOpenUrl("game://", "com.example.game"));

    activity().setResult("forceQuitGame", false);
    nativeQuitBox(0);
    nativeQuitBox(1);
    // The answer 0 must not quit, so two answers make one call.
    EXPECT_EQ(countCalls({"forceQuitGame"}), 1);
}

TEST_F(Application, AContentAddressHasOneSlashAfterItsServer)
{
    WebAddresses& addresses = WebAddresses::sharedAddresses();
    for (const char* server : {"http://host:81", "http://host:81/"}) {
        addresses.contentServer = server;
        EXPECT_EQ(addresses.contentUrl("db/a.json"), "http://host:81/db/a.json");
        EXPECT_EQ(addresses.contentUrl("/db/a.json"), "http://host:81/db/a.json");
    }
}

TEST(CrashHookDeathTest, TellsTheActivityAndThenTheEarlierHandlerOnce)
{
    struct Reporter : Activity {
        std::optional<bool> call(const ActivityMethod& method, std::span<const std::string>) override
        {
            // fputs returns a negative number only on failure, so the activity answers false after
            // writing the name.
            return std::fputs(method.name, stderr) < 0;
        }
        // Aborting raises another signal than the one expected, so any use of sound here fails the
        // test.
        AudioDevice& audioDevice() override { std::abort(); }
    };
    const auto crashTwice = [] {
        Reporter reporter;
        setActivity(&reporter);
        // Has to be set before the hook is installed, which can only pass a signal on to a handler
        // that it finds there.
        std::signal(SIGFPE, [](int) { std::fputs(", earlier handler", stderr); });
        Exception_Handler();
        // A second installation must neither report twice nor take the hook itself for the earlier
        // handler.
        Exception_Handler();
        std::raise(SIGFPE);
        // The first signal is survived after both texts are written; the second must kill the
        // process without adding to them, which the anchors of the pattern check.
        std::raise(SIGFPE);
    };
    EXPECT_EXIT(crashTwice(), testing::KilledBySignal(SIGFPE), "^nativeCrashed, earlier handler$");
}

} // namespace
} // namespace doraven
