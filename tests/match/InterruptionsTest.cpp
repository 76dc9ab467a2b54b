#include "core/NativeCallbacks.h"
#include "core/SettingKeys.h"
#include "core/Sounds.h"
#include "engine/data/Settings.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "match/scoring/UpsellCounters.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

/// A power over with every kind of ball in it, and a win in the next over.
const std::vector<Shot> kShots{kSix, kNoShot, kWicket, kThree, {3.0f}, kFour, kTwo};
constexpr int kTarget = 14;
constexpr char kFadedOut[] = "Sound effect and back ground music has been faded out ";

struct Played {
    int deliveries = 0;
    /// Those in which the game was not paused.
    int frames = 0;
    int pauses = 0;
    /// Paused frames in which the runs picture of a ball played on behind the menu.
    int framesRunOn = 0;
    /// Pauses that outlasted a runs picture: the match takes the ball's next step only once it goes on.
    int picturesEnded = 0;
};

/// The ball has been counted, and its runs picture has yet to end.
bool runsPictureIsPlaying()
{
    const GamePlay* match = GameState::sharedGameState().currentGamePlay;
    return match && match->hasBall() && match->delivery().ballDone && match->delivery().lastBallRuns != 0;
}

class Interruptions : public MatchTest {
protected:
    /// Plays the shots and leaves the match, with `interrupt` before every frame.
    Played playThrough(const std::function<void()>& interrupt)
    {
        m_played = {};
        restart();
        settings().setBool(setting::kIsPowerOverOn, true);
        settings().setBool(setting::kPowerOverSplashOnUpdate, false);
        const int games = game().careerGames;
        const int balls = game().careerBallsFaced;
        begin(chaseOf(kTarget));
        bowlOnly("2132");

        Played& played = m_played;
        for (bool wasInPlay = false; look::match(); ++played.frames) {
            if (played.frames > 60 * 60)
                abandonTest("The match is stuck.");
            interrupt();
            const std::optional<MatchView> match = look::match();
            played.deliveries += match && match->ballInPlay && !wasInPlay;
            wasInPlay = match && match->ballInPlay;
            playFrame(match, played.deliveries);
        }
        EXPECT_EQ(played.deliveries, std::ssize(kShots));
        EXPECT_EQ(game().careerBallsFaced - balls, std::ssize(kShots));
        EXPECT_EQ(game().careerGames - games, 1);
        EXPECT_EQ(manager().runs, kTarget + 1);
        EXPECT_EQ(manager().wickets, 1);
        return played;
    }

    void playFrame(const std::optional<MatchView>& match, int deliveries)
    {
        if (match && match->ballInPlay) {
            const Shot shot = kShots.at(static_cast<size_t>(deliveries - 1));
            if (shot.timing && match->timingClock >= *shot.timing)
                return activity().tap(TestBatsman::placeFor(shot, *match));
        }
        if (!batsman.dismissOverlay())
            waitFrames();
    }

    void resumeIfPaused()
    {
        if (!game().isPaused)
            return;
        ++m_played.pauses;
        const bool pictureWasPlaying = runsPictureIsPlaying();
        for (int frame = 0; frame < 8; ++frame) {
            m_played.framesRunOn += runsPictureIsPlaying();
            waitFrames();
        }
        m_played.picturesEnded += pictureWasPlaying && !runsPictureIsPlaying();
        activity().pressKey(Key::back);
        ASSERT_FALSE(game().isPaused);
    }

    /// The keys only ask for the pause, which the next frame brings.
    void pauseByKey()
    {
        activity().pressKey(Key::back);
        waitFrames();
    }

private:
    Played m_played;
};

/// Only the ball's runs picture plays on behind the menu, and with it the count of the ball.
TEST_F(Interruptions, APauseAtAnyMomentChangesNothing)
{
    const Played undisturbed = playThrough([] {});
    const auto framesOfPlay = [](const Played& played) {
        return played.frames + played.framesRunOn - played.picturesEnded;
    };
    const auto byBackground = [this] {
        activity().setInBackground(true);
        waitFrames(2);
        activity().setInBackground(false);
        resumeIfPaused();
    };
    const Played inBackground = playThrough(byBackground);
    EXPECT_EQ(framesOfPlay(inBackground), undisturbed.frames);
    EXPECT_GT(inBackground.framesRunOn, 0);

    // A key only raises the flag, and in the frame in which the tick answers it the players move on without the ball.
    const auto byKey = [this] {
        activity().pressKey(Key::menu);
        activity().pressKey(Key::menu);
        resumeIfPaused();
    };
    const Played byKeys = playThrough(byKey);
    EXPECT_LE(framesOfPlay(byKeys), undisturbed.frames);
    EXPECT_GE(framesOfPlay(byKeys), undisturbed.frames - byKeys.pauses);
}

TEST_F(Interruptions, APauseRequestThatIsOvertakenDoesNotStopTheGame)
{
    // The request is only looked at in the next frame, in which the ball may end or an overlay come up.
    playThrough([this] {
        nativePauseGame();
        if (game().isPaused)
            waitFrames();
        resumeIfPaused();
    });
}

TEST_F(Interruptions, OnlyTheBannerAScoreCardOrTheEndRefuseAPauseAndOnlyTheEndWithTheClick)
{
    struct Case {
        const char* moment;
        MatchSetup setup;
        std::function<void()> reach;
        bool pauses;
        bool clicks;
    };
    const auto reachIntro = [this] { waitUntil([] { return game().matchIntroShown; }); };
    const auto reachSplash = [this] {
        settings().setBool(setting::kIsPowerOverOn, true);
        settings().setBool(setting::kPowerOverSplashOnUpdate, false);
        for (int ball = 0; ball < kBallsPerOver; ++ball)
            batsman.play(kTwo);
        waitUntil([] { return game().powerOverSplashShown; });
    };
    const Case cases[] = {
        {"the intro", kSlog, reachIntro, true, true},
        {"the banner", kSlog,
         [&] {
             reachIntro();
             batsman.dismissOverlay();
             waitUntil([] { return game().bowlingBannerShown; });
         },
         false, false},
        {"a ball", kSlog, [this] { batsman.waitForBall(); }, true, true},
        {"a score card", kSlog,
         [this] {
             batsman.play(kWicket);
             waitUntil([] { return game().scoreCardShown; });
         },
         false, false},
        {"the power over's splash", kSlog, reachSplash, true, true},
        {"the end", chaseOf(5), [this] { batsman.play(kSix); }, false, true},
        {"the pause menu", kSlog,
         [this] {
             batsman.waitForBall();
             activity().pressKey(Key::menu);
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        settings().setBool(setting::kIsPowerOverOn, false);
        begin(c.setup);
        c.reach();
        const int clicks = timesHeard(sound::kClick);
        game().currentGamePlay->pauseMenu();
        EXPECT_EQ(timesHeard(sound::kClick) - clicks, c.clicks ? 1 : 0);
        EXPECT_EQ(game().isPaused, c.pauses);
        const std::vector<ShownNode> nodes = look::nodes();
        EXPECT_EQ(std::ranges::count(nodes, Resolution::RESUME_BUTTON, &ShownNode::name), c.pauses ? 1 : 0);
    }

    // The splash keeps the field blurred behind it when the menu goes.
    begin();
    reachSplash();
    game().currentGamePlay->pauseMenu();
    forgetRecord();
    activity().pressKey(Key::back);
    wait(0.5f);
    EXPECT_TRUE(shows("PowerOver_first_run.png") && !shows(Resolution::FIELD_STUMPS));
    EXPECT_THAT(logLines(), testing::Not(testing::Contains("removeBlurredBg in resumePMenu")));
}

TEST_F(Interruptions, TheScoreCardOfThePauseMenuLeadsBackToIt)
{
    begin();
    batsman.play(kWicket);
    wait(1);
    tap(Resolution::HUD_ASSET_RIGHT);
    // The duck stands still behind the menu, and the runs picture plays on and ends there.
    wait(3);
    EXPECT_TRUE(!shows("iphone_shotScore_-1.png") && shows(Resolution::DUCK_ASSET));
    tap(Resolution::SCORECARD_BUTTON);
    wait(3);
    activity().pressKey(Key::back);
    EXPECT_TRUE(game().scoreCardShown && !shows(Resolution::RESUME_BUTTON));

    tap(Resolution::SCORECARD_CONT_BUTTON);
    tap(Resolution::RESUME_BUTTON);
    // The wicket was counted behind the menu, and its card comes at once.
    waitFrames();
    EXPECT_TRUE(game().scoreCardShown);
    EXPECT_EQ(batsman.play(kSix), 6);
}

TEST_F(Interruptions, ABallWhoseRunsPictureEndsBehindTheMenuIsShownByTheHudAtTheResume)
{
    begin();
    const std::string side = manager().battingTeam->shortName;
    batsman.play(kFour);
    pauseByKey();
    wait(3);
    EXPECT_FALSE(shows("iphone_shotScore_4.png"));
    tap(Resolution::RESUME_BUTTON);
    EXPECT_TRUE(shows(side + "  4/0"));
    EXPECT_EQ(batsman.play(kTwo), 2);
    EXPECT_EQ(manager().ballsBowled(), 2);
}

TEST_F(Interruptions, RestartAndQuitLeaveNothingOfTheBallBehind)
{
    begin();
    for (float moment = 0; moment < 4; moment += 0.45f) {
        SCOPED_TRACE(moment);
        for (const char* button : {Resolution::RESTART_BUTTON, Resolution::QUIT_BUTTON}) {
            batsman.strike(kSix);
            wait(moment);
            pauseByKey();
            tap(button);
            if (button == std::string_view(Resolution::QUIT_BUTTON)) {
                batsman.leaveMatch();
                EXPECT_TRUE(upsellCounters().matchQuit);
                EXPECT_TRUE(!game().currentGamePlay && !game().currentBatsman && !manager().gamePlay);
                begin();
            }
            waitFrames();
            // The new scene, and not the one that it replaced.
            EXPECT_TRUE(game().currentGamePlay && game().currentGamePlay == manager().gamePlay);
            EXPECT_EQ(game().currentGamePlay->parent(), Director::sharedDirector().runningScene());
            EXPECT_EQ(batsman.play(kTwo), 2);
            EXPECT_EQ(manager().runs, 2);
            EXPECT_EQ(manager().ballsBowled(), 1);
        }
    }
    EXPECT_EQ(game().careerGames, 0);
}

TEST_F(Interruptions, AQuitIsLoggedAsTheEndOfTheMatchWithNoStars)
{
    const std::pair<MatchSetup, Call> cases[] = {
        {kSlog, {"logFlurryEventWithParameter", "Duv Irez Uzud, 5 overs - finished", "rating", "0"}},
        {chaseOf(50), {"logFlurryEventWithParameter", "Rador Eraroderur - finished", "quit", "yes", "rating", "0"}},
    };
    for (const auto& [setup, event] : cases) {
        begin(setup);
        batsman.play(kSix);
        pauseByKey();
        tap(Resolution::QUIT_BUTTON);
        batsman.leaveMatch();
        EXPECT_EQ(countCalls({event[0], event[1]}), 1) << event[1];
        EXPECT_EQ(countCalls(event), 1) << event[1];
    }
}

TEST_F(Interruptions, TheSoundComesBackHoweverShortThePause)
{
    const Audio& mixer = Audio::sharedAudio();
    const auto fadeIsLogged = [this] {
        return std::ranges::any_of(logLines(),
                                   [](const std::string& line) { return line.starts_with("Effects Volume"); });
    };
    begin();
    batsman.play(kTwo);
    forgetRecord();
    pauseByKey();
    waitFrames(2);
    EXPECT_TRUE(fadeIsLogged());
    EXPECT_THAT(logLines(), testing::Not(testing::Contains(kFadedOut)));
    // The click of the resume is heard at the volume that the fade has reached; the effects then come back whole.
    const float faded = mixer.effectsVolume();
    forgetRecord();
    activity().pressKey(Key::back);
    EXPECT_LT(faded, 1);
    EXPECT_EQ(audio(), (std::vector<std::string>{sound::kClick, "effects at 1.00"}));
    wait(1);
    EXPECT_EQ(mixer.effectsVolume(), 1);
    EXPECT_NEAR(mixer.backgroundMusicVolume(), 0.3f, 0.02f);

    pauseByKey();
    wait(1);
    EXPECT_EQ(mixer.effectsVolume() + mixer.backgroundMusicVolume(), 0);
    tap(Resolution::SOUND_ON_BUTTON);
    EXPECT_TRUE(shows(Resolution::SOUND_OFF_BUTTON));
    tap(Resolution::RESUME_BUTTON);
    wait(1);
    EXPECT_FALSE(game().isSound);
    EXPECT_EQ(mixer.effectsVolume() + mixer.backgroundMusicVolume(), 0);

    // With no music to fade, the pause silences the effects at once, and says so.
    forgetRecord();
    pauseByKey();
    EXPECT_FALSE(fadeIsLogged());
    EXPECT_THAT(logLines(), testing::Contains(kFadedOut));
    EXPECT_EQ(audio(), (std::vector<std::string>{sound::kClick, "effects at 0.00"}));
}

} // namespace
} // namespace doraven::test
