/*
 * Plays the academy through its screens as a player would: practice against a chosen bowler, and
 * the ladder of skill tests. The startAt helpers lead from the play menu to a screen, the begin
 * helpers go from there into a match, and the batsman plays it, so they have to be called in that
 * order. Results are read from what is on the screen and from the game's shared objects: state,
 * settings, menuStates and the ladder. Several tests start at the hub a second time to see what
 * has been kept.
 */
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/Sounds.h"
#include "core/Text.h"
#include "engine/data/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/academy/SMManager.h"
#include "match/scoring/TManager.h"
#include "support/Journey.h"
#include "support/TestBatsman.h"

#include <algorithm>

namespace doraven::test {
namespace {

using R = Resolution;

constexpr char kIntroduction[] = "DV_SCREEN_SkillsTest_Splash.jpg";
constexpr char kGraduation[] = "DV_SCREEN_SkillsTest_PostGame.jpg";
constexpr char kTick[] = "drs_toggle_on.png";
// Shown while the meter is off. A tap on it brings up the button that switches the meter on again.
constexpr char kMeterOffPanel[] = "iphone_hud_practice_left_off.png";

/// The scale of the graph's picture, in shares of its size: the height of its line of no runs, where its first bar
/// begins, how many bars would fill its width, and the height of a run.
constexpr float kGraphBaseline = 0.30416667f;
constexpr float kGraphFirstBall = 0.2880562f;
constexpr float kGraphBallsAcross = 80.1f;
constexpr float kGraphRunHeight = 0.07985417f;

// Searches depth first, a node before its children, and returns the first label whose whole text
// is equal; part of a line does not match.
const Label* findLabel(const Node& node, std::string_view text)
{
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text)
        return label;
    for (const NodePtr& child : node.children()) {
        if (const Label* label = findLabel(*child, text))
            return label;
    }
    return nullptr;
}

/// Of the text on the screen that is showing.
float fontSizeOf(std::string_view text)
{
    const Label* label = findLabel(*Director::sharedDirector().runningScene(), text);
    // A text that is not there gives 0, so a size comparison fails instead of following a null
    // pointer. A scene must be running.
    return label ? label->style().size : 0;
}

class Academy : public Journey {
protected:
    /// The smallest profile loads a match soonest.
    Academy() { options.screen = {480, 320}; }

    static SMManager& ladder() { return SMManager::sharedManager(); }
    static std::string titleOf(int level) { return FormattedString("SKILL TEST %d", level); }

    void startAtHub()
    {
        startAtPlayMenu();
        tap("tobin_main.png");
        waitForScene("AMModeSelectScreen");
    }

    void startAtBowlers()
    {
        startAtHub();
        chooseTile(R::ACADEMY_PRACTICE_TILE);
        waitForScene("AMBowlerSelectScreen");
    }

    /// For the first time, so by way of the introduction.
    void startAtLadder()
    {
        startAtHub();
        chooseTile(R::ACADEMY_SKILL_TILE);
        // The introduction comes up only on the first visit. Tests that return to the ladder go by
        // startAtHub and the tile instead, since this tap would find nothing.
        tap(kIntroduction);
        waitForScene("AMSkillModeScreen");
    }

    void beginPractice(std::string_view bowler, Hand hand)
    {
        chooseTile(bowler);
        waitForScene("BatHandSelect");
        // The two bats lie to either side of the middle, the left-hander's on the left.
        tap(resolution().at(hand == Hand::left ? 0.28f : 0.72f, 0.5f));
        waitFor("0/0");
    }

    void beginLevel(int level)
    {
        // The list does not follow a swipe while it is locked, as it is during a celebration.
        waitUntil([] { return !menuStates().scrollLock; });
        swipeTo(titleOf(level));
        // An open level bears this tile and a locked one skill_tile_disabled.png, so a level that
        // is not open yet stops the test here.
        tap("skill_tile.png");
        waitForScene("AcademyMode");
    }

    // Ends at the success card and leaves the next scene to the caller, because the last level may
    // lead to the graduation picture and not back to the ladder.
    void passLevel(int level)
    {
        beginLevel(level);
        batsman.playInnings({kSix});
        waitFor(R::SUCCESS_ASSET);
    }

    void chooseFromPauseMenu(const char* button)
    {
        batsman.waitForBall();
        pressMenu();
        tap(button);
    }

    void quit()
    {
        chooseFromPauseMenu(R::QUIT_BUTTON);
        batsman.leaveMatch();
    }

    /// What the graph's bars say, read against its scale.
    std::vector<int> resultsOnGraph() const
    {
        // The graph must be showing, or value() throws.
        const Rect graph = find(R::MANHATTAN_GRAPH_ASSET).value();
        const float baseline = graph.y + graph.height * kGraphBaseline;
        // A ball without a bar stays 0, just like a ball without a run.
        std::vector<int> results(GameState::kOverStatsCount);
        for (const auto& [kind, name, bar, inView] : look::nodes()) {
            if (name != R::MANHATTAN_BAR_ASSET)
                continue;
            // The fraction is cut off, so a bar's centre falls well inside its ball's share of the
            // width. A centre at 0.3068 of the width gives (0.3068 - 0.2881) * 80.1, about 1.5,
            // which is ball 1 counted from zero.
            const auto ball =
                static_cast<size_t>(((bar.centre().x - graph.x) / graph.width - kGraphFirstBall) * kGraphBallsAcross);
            // On a graph 100 high a run is about 8 high, so a bar that rises 32 above the baseline
            // reads as 4.
            const auto runs = static_cast<int>(std::lround((bar.top() - baseline) / (graph.height * kGraphRunHeight)));
            // A bar that reaches below the baseline is a wicket, written as -1 to agree with what
            // the batsman's play returns. The slack of 1 keeps rounding from turning a bar that
            // stands on the line into a wicket.
            results.at(ball) = bar.y < baseline - 1 ? -1 : runs;
        }
        return results;
    }

    TestBatsman batsman{*this};
};

TEST_F(Academy, TheHubAndTheHelpPagesLeadBackToWhereTheyWereOpened)
{
    startAtHub();
    pressBack();
    waitForScene("PlayMenuLayer");

    tap("tobin_main.png");
    chooseTile("how_to_play_tile.png");
    waitForScene("HowToPlay");
    pressBack();
    waitForScene("AMModeSelectScreen");

    // 25 runs off 12 balls are 12.5 an over, and 12 balls for one wicket are a strike rate of
    // 12.0. A bowler without a record shows 0.0.
    state().bowlerStats[bowlerRecordIndex(kBowlerLegSpin)].add(12, 25, 1);
    chooseTile(R::ACADEMY_PRACTICE_TILE);
    waitFor("SR : 0.0");
    swipeTo("LEG SPIN BOWLER");
    EXPECT_TRUE(shows("RR : 12.5") && shows("SR : 12.0"));
    tap("RR : 12.5");
    tap("X tap to close");
    tap("LEG SPIN BOWLER");
    waitForScene("BatHandSelect");
    // The list comes back at the bowler who was chosen and not at its first page.
    pressBack();
    waitFor("LEG SPIN BOWLER");

    tap(R::IPhone_Back_Button);
    waitForScene("AMModeSelectScreen");
    // By now the hub leads back to ModeSelectionMenu, where the first time it led to
    // PlayMenuLayer.
    pressBack();
    waitForScene("ModeSelectionMenu");
}

TEST_F(Academy, TheHelpAndTheHandsTakeTheStandardTextAndTheBatsTheirPicturesOwnSize)
{
    // Replaces the fixture's small screen, and must do so before the game is started.
    options.screen = {800, 480};
    startAtBowlers();
    tap("RR : 0.0");
    waitForScene("AcademyStatsHelp");
    const float standard = resolution().FONT_SIZE_2;
    EXPECT_FLOAT_EQ(fontSizeOf("WHAT ARE THESE STATS?"), standard * 0.9f);
    EXPECT_FLOAT_EQ(fontSizeOf("in between each dismissal by this particular"), standard * 0.7f);
    EXPECT_FLOAT_EQ(fontSizeOf("X tap to close"), standard * 0.8f);

    tap("X tap to close");
    tap("FAST  BOWLER");
    waitForScene("BatHandSelect");
    EXPECT_FLOAT_EQ(fontSizeOf("RIGHT or LEFT HANDED?"), standard * 0.9f);
    EXPECT_FLOAT_EQ(fontSizeOf("tap the bat"), standard * 0.8f);
    // Both bats are drawn at their picture's size, and before them every word.
    const Size picture = Sprite("Academy/bat_hand.png").contentSize();
    const std::vector<ShownNode> shown = look::nodes();
    std::vector<size_t> bats;
    for (size_t index = 0; index < shown.size(); ++index) {
        if (shown[index].name == "Academy/bat_hand.png") {
            bats.push_back(index);
            EXPECT_EQ(shown[index].rect.size(), picture);
        }
    }
    ASSERT_EQ(bats.size(), 2u);
    // Nodes are listed in the order they are drawn, so a text with a lower index than the second
    // bat could be covered by it.
    for (size_t index = 0; index < bats.back(); ++index)
        EXPECT_NE(shown[index].kind, ShownNode::text) << shown[index].name;
}

TEST_F(Academy, EachBowlerBowlsHisOwnStyleToBothHands)
{
    const std::pair<const char*, BowlerType> bowlers[] = {
        {"DWAYNE SWIFT", kBowlerFast},
        {"IAIN SWINGER-SMYTHE", kBowlerFastInSwing},
        {"MOHAMMAD OUTEEZ", kBowlerFastOutSwing},
        {"PIETER DE TRUNDLER", kBowlerMedium},
        {"RAJIV GANGOOGLY", kBowlerLegSpin},
        {"MAX TURNER", kBowlerOffSpin},
    };
    startAtBowlers();
    for (const auto& [name, style] : bowlers) {
        for (const Hand hand : {Hand::right, Hand::left}) {
            SCOPED_TRACE(std::string(name) + ' ' + handName(hand));
            beginPractice(name, hand);
            EXPECT_EQ(batsman.play(kSix), 6);
            const std::string& bowler = TManager::sharedTManager().bowler->name;
            // The tile shows the name in capitals, while the bowler keeps it in mixed case.
            EXPECT_EQ(toupper(bowler), name);
            EXPECT_EQ(look::match()->batHand, handName(hand));
            // Left-handers have delivery codes of their own, so the code is looked up in the list
            // for this hand and style.
            const auto& codes = (hand == Hand::left ? state().bowlingCodesLeft : state().bowlingCodes)[style];
            EXPECT_NE(std::ranges::find(codes, look::match()->deliveryCode), codes.end());
            quit();
            // Quitting returns to the same bowler's tile, from which the next round begins.
            waitFor(name);
        }
    }
}

TEST_F(Academy, APracticeShowsItsBallsOnTheGraphAndLeavesNoRecord)
{
    // Seven shots against overs of six balls, so the wicket moves on by one place in each over.
    const std::vector<Shot> shots{kSix, kWicket, kTwo, kNoShot, kFour, kThree, kFour};
    startAtBowlers();
    beginPractice("PIETER DE TRUNDLER", Hand::right);

    std::vector<int> results(GameState::kOverStatsCount);
    for (size_t ball = 0; ball < results.size(); ++ball) {
        results[ball] = batsman.play(shots[ball % shots.size()]);
        // The graph is due after a wicket and at the end of an over: first after balls 1, 5, 8 and
        // 11, counted from zero. The other balls are watched for 3 seconds to see that it stays
        // away.
        const bool graphDue = results[ball] < 0 || ball % 6 == 5;
        ASSERT_EQ(happensWithin(3, [] { return state().scoreCardShown; }), graphDue) << ball;
        if (!graphDue)
            continue;
        // The whole list is compared, so a bar drawn for a ball not yet bowled fails too, unless
        // it reads 0.
        EXPECT_EQ(resultsOnGraph(), results);
        // The graph stays up until it is tapped, and the next ball has to wait for that.
        tap(find(R::MANHATTAN_GRAPH_ASSET).value().centre());
    }
    waitFor("PIETER DE TRUNDLER");
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Academy - finished", "quit", "no"}), 1);
    // The balls just faced must count neither for the career nor for the bowler.
    EXPECT_EQ(state().careerBallsFaced, 0);
    EXPECT_EQ(state().bowlerStats[kBowlerMedium].balls, 0);
}

TEST_F(Academy, TheMeterIsSwitchedOffAndOnInThePauseMenu)
{
    const auto hintComes = [this] { return happensWithin(3, [this] { return shows(R::PRACO_SPOT); }); };
    startAtBowlers();
    beginPractice("DWAYNE SWIFT", Hand::right);
    EXPECT_TRUE(hintComes());

    chooseFromPauseMenu(R::PRACO_OFF_BUTTON);
    tap(R::RESUME_BUTTON);
    EXPECT_EQ(batsman.play(kThree), 3);
    EXPECT_FALSE(shows(R::HUD_PRAC_BAR) || shows(R::AM_HUD_LEFT));
    // A ball has been played since the meter went off, so the hint has had its chance to come.
    EXPECT_FALSE(hintComes());

    tap(kMeterOffPanel);
    tap(R::PRACO_ON_BUTTON);
    EXPECT_NEAR(find(R::HUD_PRAC_BAR).value().centre().x, resolution().ACADMEY_PRACO_MIDDLE.x - 32, 0.01f);
    tap(R::RESUME_BUTTON);
    batsman.play(kFour);
    EXPECT_TRUE(shows(R::AM_HUD_LEFT));
    EXPECT_TRUE(hintComes());

    chooseFromPauseMenu(R::QUIT_BUTTON);
    EXPECT_FALSE(shows(R::HUD_PRAC_BAR)) << "It would show through the card.";
}

TEST_F(Academy, TheWholeLadderIsPassedAndRewardedOnce)
{
    startAtLadder();
    // An odd starting count makes the reward visible: it stays at 7 below the last level and ends
    // at 22, so 15 were paid once although the last level is passed twice.
    settings().setInt(setting::kPowerOversCount, 7);
    const int count = ladder().getLevelCount();
    for (int level = 1; level < count; ++level) {
        passLevel(level);
        waitForScene("AMSkillModeScreen");
    }
    EXPECT_EQ(settings().getInt(setting::kPowerOversCount), 7);
    passLevel(count);
    waitFor(kGraduation);
    // The last level brings the graduation picture in place of this sound.
    EXPECT_EQ(std::ranges::count(sounds(), sound::kDominated), count - 1);

    // The picture was never closed, so it is shown again.
    startAtHub();
    chooseTile(FormattedString("COMPLETED %d / %d", count, count));
    tap(kGraduation);
    // Once the ladder is completed the prize shows the graduation picture again; before that it
    // shows the introduction.
    tap("Tobin_skill_prize.png");
    tap(kGraduation);
    passLevel(count);
    waitForScene("AMSkillModeScreen");
    EXPECT_TRUE(shows(titleOf(count)) && shows(kTick));
    EXPECT_EQ(settings().getInt(setting::kPowerOversCount), 22);
}

TEST_F(Academy, AFirstPassIsTickedAndTheListMovesOn)
{
    startAtLadder();
    tap("Tobin_skill_prize.png");
    tap(kIntroduction);
    waitForScene("AMSkillModeScreen");
    swipeTo(titleOf(2));
    tap("skill_tile_disabled.png");
    wait(1);
    EXPECT_TRUE(shows(R::IPhone_Wd_locked_Tile));

    passLevel(1);
    waitForScene("AMSkillModeScreen");
    // The ladder first comes back as it was, and the tick follows as part of the celebration.
    EXPECT_TRUE(shows(titleOf(1)) && !shows(kTick));
    // Neither the back key nor a tap may break off the celebration: the tick still comes, and the
    // list then moves to level 2 by itself.
    pressBack();
    tap(resolution().centre());
    waitFor(kTick, 0.4f);
    wait(3.3f);
    EXPECT_EQ(look::scene(), "AMSkillModeScreen");
    EXPECT_TRUE(shows(titleOf(2)) && shows("skill_tile.png"));
    EXPECT_EQ(SMManager::getLatestLevel(), 2);

    startAtHub();
    chooseTile(R::ACADEMY_SKILL_TILE);
    waitFor(titleOf(2));
}

TEST_F(Academy, AFirstPassWhoseCelebrationWasCutShortOpensBeforeTheHighestOpenLevel)
{
    startAtLadder();
    passLevel(1);
    waitForScene("AMSkillModeScreen");
    // Starting again as soon as the ladder appears cuts the celebration off, and with it the step
    // that raises the latest level.
    startAtHub();
    chooseTile(R::ACADEMY_SKILL_TILE);
    waitForScene("AMSkillModeScreen");
    passLevel(2);
    waitForScene("AMSkillModeScreen");
    // Two levels have been passed, yet the latest level is still 1, while level 3 is already open.
    // The rest of the test depends on this mismatch.
    ASSERT_EQ(SMManager::getLatestLevel(), 1);
    ASSERT_TRUE(ladder().getLevelOpen(3));

    passLevel(1);
    waitForScene("AMSkillModeScreen");
    EXPECT_TRUE(shows(titleOf(2)));
    // It opens a page before the page it keeps, which is the highest open level.
    EXPECT_EQ(menuStates().skillLevelPage, 3);
    // Its celebration was played the first time: the tick comes silently, off the screen, and the list stays.
    waitUntil([] { return !menuStates().scrollLock; });
    EXPECT_TRUE(shows(titleOf(2)));
}

TEST_F(Academy, AFailedOrRestartedTestOpensNothing)
{
    startAtLadder();
    beginLevel(1);
    batsman.play(kSix);
    chooseFromPauseMenu(R::RESTART_BUTTON);
    waitFrames(2);

    // With the six of the first attempt these two fours would pass.
    ASSERT_EQ(ladder().levelTarget, 10);
    // Two fours make 8, short of the target of 10; with the six carried over they would make 14.
    // The wickets that follow end the attempt.
    batsman.play(kFour);
    batsman.play(kFour);
    batsman.playInnings({kWicket});
    waitFor(R::FAILED_ASSET);
    waitForScene("AMSkillModeScreen");
    EXPECT_TRUE(shows(titleOf(1)) && !shows(kTick));
    EXPECT_FALSE(ladder().getLevelOpen(2));
}

TEST_F(Academy, ATestThatIsQuitAfterAReplayIsNotShownAsPassed)
{
    startAtLadder();
    // The first pass opens level 2 and the second is a replay, whose result must not still be
    // standing when level 2 is quit.
    for (int attempt = 0; attempt < 2; ++attempt) {
        passLevel(1);
        waitForScene("AMSkillModeScreen");
    }
    beginLevel(2);
    batsman.waitForBall();
    pressMenu();
    // The meter belongs to practice, so a skill test's pause menu has no switch for it.
    EXPECT_FALSE(shows(R::PRACO_OFF_BUTTON) || shows(R::PRACO_ON_BUTTON));
    tap(R::QUIT_BUTTON);
    batsman.leaveMatch();

    waitFor(titleOf(2));
    // After a real first pass the tick comes within 0.4 seconds, so 2 seconds without it are
    // enough.
    EXPECT_FALSE(happensWithin(2, [this] { return shows(kTick); }));
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Academy - finished", "quit", "yes"}), 1);
}

} // namespace
} // namespace doraven::test
