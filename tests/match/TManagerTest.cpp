/*
 * Drives the scorer ball by ball without a played match and checks what follows from each result:
 * strike, wickets, bowling figures, HUD texts, achievements, career records and the prompts after
 * matches. A test opens a match setup, feeds results through count and then reads the shared
 * manager, the game state or the nodes on stage. count repeats the order of a real over: startOver
 * before its first ball, then bowlCompleted and updateHud for each ball. Expected numbers can
 * therefore be traced from the lists of results.
 */
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/data/Settings.h"
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "match/academy/SMManager.h"
#include "match/scoring/Career.h"
#include "match/scoring/DVHUD.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/UpsellCounters.h"

#include <cmath>

namespace doraven::test {
namespace {

/// The scorer alone, with its HUD on stage but no match.
class Scorer : public MatchTest {
protected:
    // Prepares the match, lets the manager build its HUD and only then shows it, since show needs
    // the finished hud. A failed assertion leaves this helper but not the test that called it.
    void open(const MatchSetup& setup)
    {
        ASSERT_TRUE(prepareMatch(setup));
        manager().displayHUD();
        show(manager().hud);
    }

    static void count(const std::vector<int>& results)
    {
        for (const int result : results) {
            // An over is started only when its first ball is due. After the sixth ball the manager
            // still holds the bowler of the over just ended, which the test of the bowling order
            // relies on.
            if (manager().ballsInOver == 0)
                manager().startOver();
            manager().bowlCompleted(result);
            manager().updateHud();
        }
    }

    static Player& batsmanAt(size_t place) { return *manager().battingTeam->players[place]; }
    static const BowlingStats& figuresOf(size_t slot) { return manager().bowlingTeam->bowlers[slot]->bowlingStats; }
};

TEST_F(Scorer, ThreesAndOversChangeTheStrikeAndWicketsBringInTheNextMan)
{
    open(kSlog);
    // The opener takes 4 and 3 and the strike changes. The second man adds 6 and is out at 13, and
    // the third comes in at the striker's end.
    count({4, 3});
    EXPECT_EQ(&manager().striker(), &batsmanAt(1));
    count({6, kOut});
    EXPECT_EQ(&manager().striker(), &batsmanAt(2));
    EXPECT_EQ(batsmanAt(2).battingStats.status, "not out");
    EXPECT_EQ(batsmanAt(1).battingStats.fallOfWicket, 13);

    // A three off the last ball changes the strike twice.
    count({0, 3});
    EXPECT_EQ(&manager().striker(), &batsmanAt(2));
    EXPECT_EQ(&manager().getNonStriker(), &batsmanAt(0));
    EXPECT_EQ(batsmanAt(0).battingStats.runs, 7);
    EXPECT_EQ(batsmanAt(2).battingStats.balls, 2);

    // The parentheses matter, as braces would give a list of two results. Balls 7 to 12 are all
    // wickets, a maiden over with six of them, and the innings ends with the tenth wicket at ball
    // 15.
    count(std::vector(9, kOut));
    EXPECT_TRUE(manager().isInningsComplete());
    EXPECT_EQ(figuresOf(1).maidens, 1);
    EXPECT_EQ(figuresOf(1).wickets, 6);
    EXPECT_EQ(figuresOf(0).maidens, 0);
    EXPECT_EQ(upsellCounters().wickets, 10);
    EXPECT_EQ(upsellCounters().ballsFaced, 15);
}

TEST_F(Scorer, LongMatchesFollowTheBowlingOrder)
{
    // Dot balls cannot reach a target of 500, so the innings runs through the whole bowling order
    // and must be complete exactly when the order is used up.
    open(chaseOf(500));
    for (const int slot : game().bowlingIndex) {
        count(std::vector(kBallsPerOver, 0));
        EXPECT_EQ(manager().bowler, manager().bowlingTeam->bowlers[static_cast<size_t>(slot)]);
    }
    EXPECT_TRUE(manager().isInningsComplete());
}

TEST_F(Scorer, TheHudAlternatesItsRates)
{
    open(chaseOf(120));
    EXPECT_TRUE(shows("(" + manager().bowlingTeam->shortName + " 120)"));
    // A dot is a mark like any other, centred on its place in the over.
    count({0, 4});
    // Looks a mark up by where its centre lies, within half a unit to allow for float rounding, so
    // a mark that is drawn but out of place is not found. abandonTest ends the test in that case.
    const auto markAt = [](Point place) {
        for (const ShownNode& node : look::nodes())
            if (std::abs(node.rect.centre().x - place.x) < 0.5f && std::abs(node.rect.centre().y - place.y) < 0.5f)
                return node;
        abandonTest("No mark is centred there.");
    };
    EXPECT_EQ(markAt(resolution().BALL_SCORE_1_POSITION).name, ".");
    EXPECT_EQ(markAt(resolution().BALL_SCORE_2_POSITION).name, "4");
    EXPECT_FLOAT_EQ(markAt(resolution().BALL_SCORE_1_POSITION).rect.height,
                    markAt(resolution().BALL_SCORE_2_POSITION).rect.height);
    // Seven balls have now brought 10 runs: 10 / 7 × 6 is 8.57, shown as 8.6. The eighth is a dot
    // and turns the line to the required rate, 111 runs off 112 balls, or 5.9.
    count({0, 0, 2, 0, 4});
    for (const std::string& text : {manager().battingTeam->shortName + "  10/0", std::string("OVERS  1.1    (20)")})
        EXPECT_TRUE(shows(text)) << text;
    EXPECT_TRUE(shows("CURRENT RR") && shows("8.6"));
    count({0});
    EXPECT_TRUE(shows("REQUIRED RR") && shows("5.9"));

    open(chaseOf(800));
    count({0, 0});
    // 801 runs off 118 balls would take more than 40 an over, and the HUD stops at 36.0 with a
    // plus sign.
    EXPECT_TRUE(shows("36.0+"));

    open(kSlog);
    count({6, 2});
    // 8 runs off 2 balls is 24 an over, and 120 is what that rate brings in five overs.
    EXPECT_TRUE(shows("PROJECTED") && shows("120"));

    // The last digits are those of runs / balls × 6 and of needed / overs left, in floats.
    struct Case {
        int overs, target, balls;
        std::vector<int> runs;
        bool current;
        const char* shown;
    };
    // The first case is 9 / 40 × 6, exactly 1.35 on paper but shown as 1.3. The second needs 3
    // runs off 8 balls, 2.25, shown as 2.3. The third needs 6 off the last ball, and comes out as
    // 36.0+ instead of 36.0. Rearranging the arithmetic can change these digits.
    for (const Case& c :
         {Case{20, 120, 40, {3, 2, 2, 2}, true, "1.3"}, {5, 2, 22, {}, false, "2.3"}, {5, 5, 29, {}, false, "36.0+"}}) {
        open({kModeRadorEraroderur, "All Stars", "India", c.overs, c.target});
        std::vector<int> balls = c.runs;
        // Pads the runs with dots up to the ball before the last. Ball 40 would show the required
        // rate, so the first case needs one more HUD update to turn the line; ball 22 already
        // shows the rate wanted.
        balls.resize(static_cast<size_t>(c.balls - 1));
        count(balls);
        // The rate line shows the current rate after every other ball.
        if (c.current != (c.balls % 2 == 1))
            manager().updateHud();
        count({0});
        EXPECT_TRUE(shows(c.current ? "CURRENT RR" : "REQUIRED RR") && shows(c.shown)) << c.shown;
    }
}

TEST_F(Scorer, AchievementsComeWithTheBallThatEarnsThem)
{
    const auto earned = [](AchievementIndex index) { return game().achievementFlags[index]; };
    open(kSlog);
    count({6, 6, 6, 6, 6});
    EXPECT_TRUE(earned(ACH_SLOG_SIX));
    EXPECT_FALSE(earned(ACH_WD_SIX) || earned(ACH_PERFECT_OVER));
    count({6});
    EXPECT_TRUE(earned(ACH_PERFECT_OVER));

    // Set by hand to save the balls. The over has just ended and the strike has changed, so this
    // is the man who faces next: 98 is not enough, 100 is.
    manager().striker().battingStats.runs = 96;
    count({2});
    EXPECT_FALSE(earned(ACH_CENTURY));
    count({2});
    EXPECT_TRUE(earned(ACH_CENTURY) && earned(ACH_SLOG_CENTURY));
    // One cheer, although the hundred has set two flags.
    EXPECT_EQ(timesHeard("Sounds/cheer_2.ogg"), 1);

    // A ball that the match never passes on, since the player has left it, still earns its achievements.
    open(chaseOf(500));
    // Called without the updateHud that count would add. The six stays pending after it, and
    // endGame has to settle it.
    manager().bowlCompleted(6);
    EXPECT_FALSE(earned(ACH_WD_SIX));
    manager().endGame();
    EXPECT_TRUE(earned(ACH_WD_SIX));
}

TEST_F(Scorer, AStyleThatTheTablesDoNotNameIsTaggedByEachAsItSaysAndKeptOutOfTheRecords)
{
    struct Case {
        const char* style;
        const char* opening;
        const char* relabelled;
        int legSpinBalls;
    };
    // The HUD's tag may change once balls are bowled: chinaman opens as (R) and then reads (LS).
    // The records go their own way, and count its balls under leg spin for neither chinaman nor
    // offSpin.
    for (const Case& c :
         {Case{"legSpin", "(LS) ", "(LS) ", 2}, {"offSpin", "(OS) ", "(OS) ", 0}, {"chinaman", "(R) ", "(LS) ", 0}}) {
        SCOPED_TRACE(c.style);
        // The bowler is altered in the team list before open, because the HUD already shows his
        // tag when the match opens. Style and type are set together so that they agree.
        Player& opener = *game().teams.at(kSlog.bowlingTeam)->bowlers[0];
        opener.bowlStyle = c.style;
        opener.bowlerType = Team::setBowlerType(c.style);
        open(kSlog);
        const std::string name = toupper(opener.lastname);
        EXPECT_TRUE(shows(c.opening + name));

        // Earlier rounds of the loop have added to the same records, so they are cleared to make
        // the ball count that of this round.
        game().bowlerStats = {};
        count({6, 4});
        EXPECT_TRUE(shows(c.relabelled + name));
        addToCareer(manager());
        EXPECT_EQ(game().bowlerStats[bowlerRecordIndex(kBowlerLegSpin)].balls, c.legSpinBalls);
    }
}

TEST_F(Scorer, ASkillTestCountsRunsOfBoundaries)
{
    SMManager& test = SMManager::sharedManager();
    test.levelType = SkillLevelType::kSkillConsecutiveBoundaries;
    test.currentLevel = 4;
    // The flag, level and task are set before the match opens, so that the HUD is built for a
    // skill test.
    game().isSkillTest = true;
    open({kModeAcademy, "All Stars", "All Stars", 2});
    count({6, 4, 2, 4, 6, 6, 4});
    // The 2 ends the first run, and 4, 6, 6, 4 make four boundaries. The last 4 leaves the run of
    // two sixes standing. The total takes in all seven balls: 6 + 4 + 2 + 4 + 6 + 6 + 4 = 32.
    EXPECT_EQ(test.boundaryCount, 4);
    EXPECT_EQ(test.sixCount, 2);
    EXPECT_EQ(test.skillTotal, 32);
    EXPECT_TRUE(shows("SKILL TEST 4"));
}

TEST_F(Scorer, AnUnknownSideStartsNoMatch)
{
    // The expected problem has to be announced before the call that raises it.
    expectProblem("Atlantis");
    EXPECT_FALSE(startMatch({kModeDuvIrezUzud, "Atlantis", "All Stars", 5}));
}

TEST_F(Scorer, TheCareerKeepsTheLastTenRates)
{
    open(kSlog);
    game().tenAvgRunRate = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    count({4, 0});
    addToCareer(manager());
    // 4 runs off 2 balls is a rate of 12, which goes in at the end while the oldest rate drops
    // out. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(game().tenAvgRunRate, (std::vector<float>{2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
}

TEST_F(Scorer, OnlyANewLevelOpensTheNext)
{
    struct Case {
        int level, won, nextLevel, wonAfter, stars;
    };
    // Winning the newest level, 2 of 2, moves both numbers on. Replaying level 0 with 3 won moves
    // just the current level, yet still earns its stars. With 14 won nothing changes, and the
    // stars stay at the 0 set below.
    for (const Case& c : {Case{2, 2, 3, 3, 3}, {0, 3, 1, 3, 3}, {13, 13, 14, 14, 3}, {5, 14, 5, 14, 0}}) {
        game().wdCurrentLevel = c.level;
        game().worldLevel = c.won;
        game().lastMatchStars = 0;
        recordLevelWon({.runRate = 36});
        EXPECT_EQ(game().wdCurrentLevel, c.nextLevel);
        EXPECT_EQ(game().worldLevel, c.wonAfter);
        EXPECT_EQ(game().lastMatchStars, c.stars);
    }
}

TEST_F(Scorer, EveryThirdMatchMayBringAPrompt)
{
    std::vector<std::optional<MenuScreenId>> prompts;
    // The check comes before the match is counted, so the entries stand for 0 to 4 matches and the
    // prompt falls on the third. Five are counted when the loop ends.
    for (int match = 0; match <= 4; ++match, countMatchForPrompts())
        prompts.push_back(checkForRatingAndBonusLayer());
    EXPECT_EQ(prompts, (decltype(prompts){{}, {}, {}, kScreenRating, {}}));

    // The sixth match is again a third one. From here on the count stays the same, and the
    // settings alone decide between follow, like and no prompt.
    countMatchForPrompts();
    settings().setInt(setting::kLastScreenShown, 999);
    EXPECT_EQ(checkForRatingAndBonusLayer(), kScreenBonusFollow);
    settings().setBool(setting::kAlreadyFollowed, true);
    EXPECT_EQ(checkForRatingAndBonusLayer(), std::nullopt);
    settings().setInt(setting::kLastScreenShown, 1000);
    EXPECT_EQ(checkForRatingAndBonusLayer(), kScreenBonusLike);
    settings().setInt(setting::kLikeCounter, 4);
    EXPECT_EQ(checkForRatingAndBonusLayer(), std::nullopt);
}

} // namespace
} // namespace doraven::test
