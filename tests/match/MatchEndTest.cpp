/*
 * Plays whole matches with a simulated batsman and checks what the end of a ball, an over or an
 * innings leaves behind in the score, the career figures, the event log and the pictures in view.
 * A test starts its match with begin(), plays chosen shots, and then looks either at once or after
 * leaveMatch(), which clears the current match. Where restart() comes before the career figures
 * are read, these have to outlast the match that produced them.
 */
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/data/Settings.h"
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "match/scoring/UpsellCounters.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

class MatchEnd : public MatchTest {
protected:
    // Sums the balls, runs and wickets of every entry in game().bowlerStats, so that a test can
    // compare totals without knowing which bowler took which over.
    static BowlerRecord allBowlerRecords()
    {
        BowlerRecord sum;
        for (const BowlerRecord& record : game().bowlerStats)
            sum.add(record.balls, record.runs, record.wickets);
        return sum;
    }
};

TEST_F(MatchEnd, TheWinningBallIsCountedAndSavedAtOnce)
{
    // A chase is won only by passing the target: 0 + 4 + 6 = 10 beats 9 on the third ball, whereas
    // a score equal to the target still loses.
    begin(chaseOf(9));
    batsman.playInnings({kWicket, kFour, kSix});
    EXPECT_TRUE(game().wdLevelWon && upsellCounters().matchWon);
    // The wicket counts as a ball, so ten runs from three balls make 10 / 3 * 6 = 20 an over.
    EXPECT_EQ(upsellCounters().runRate, 20);
    // Without the six the rate would be 12, which is worth one star at the first level.
    EXPECT_EQ(game().lastMatchStars, 3);

    // The match has not been left with leaveMatch(), so what is read below must have been stored
    // before that step.
    restart();
    EXPECT_EQ(game().worldLevel, 1);
    EXPECT_EQ(game().careerSixes, 1);
    EXPECT_EQ(game().careerRuns, 10);
    EXPECT_EQ(game().careerBallsFaced, 3);
    EXPECT_EQ(game().tenAvgRunRate.back(), 20);
    EXPECT_EQ(allBowlerRecords().balls, 3);
    EXPECT_EQ(allBowlerRecords().runs, 10);
}

TEST_F(MatchEnd, AFullInningsAddsUpEverywhere)
{
    begin();
    // The shots repeat until the innings ends. One round is five balls and 4 + 3 + 0 + 2 + 6 = 15
    // runs, and the thirty balls of five overs hold six rounds: 90 runs, 6 sixes and 6 wickets.
    batsman.playInnings({kFour, kThree, kWicket, kTwo, kSix});
    constexpr int kRuns = 6 * 15;
    EXPECT_EQ(manager().runs, kRuns);

    // The batsmen's own figures are kept apart from the team's total, and both must come to the
    // same sum, with the balls that took a wicket included.
    int batsmenRuns = 0;
    int batsmenBalls = 0;
    for (const PlayerPtr& player : manager().battingTeam->players) {
        batsmenRuns += player->battingStats.runs;
        batsmenBalls += player->battingStats.balls;
    }
    EXPECT_EQ(batsmenRuns, kRuns);
    EXPECT_EQ(batsmenBalls, 30);

    // From here on delivery() must not be called, because it goes through currentGamePlay, which
    // is now null. The average logged for the innings is 90 / 5 = 18.
    batsman.leaveMatch();
    EXPECT_TRUE(!game().currentGamePlay && !game().currentBatsman && !manager().gamePlay);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Runs Per Over - DV Standard", "average", "18"}), 1);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Duv Irez Uzud, 5 overs - finished", "rating",
                          std::to_string(game().lastMatchStars)}),
              1);
    restart();
    EXPECT_EQ(game().yourBest5Overs, kRuns);
    EXPECT_EQ(game().careerGames, 1);
    EXPECT_EQ(game().careerSixes, 6);
    EXPECT_EQ(game().careerWicketsLost, 6);
    EXPECT_EQ(allBowlerRecords().balls, 30);
    EXPECT_EQ(allBowlerRecords().runs, kRuns);
    EXPECT_EQ(allBowlerRecords().wickets, 6);
    EXPECT_EQ(settings().getInt(setting::kBonusMatchCount), 1);
}

TEST_F(MatchEnd, AllOutOnTheTargetLosesTheLevel)
{
    begin(chaseOf(4));
    // The four draws level with the target, and the wickets that follow add no runs, so the side
    // is all out one run short of a win.
    batsman.play(kFour);
    batsman.playInnings({kWicket});
    EXPECT_EQ(manager().wickets, kWicketsPerInnings);
    EXPECT_TRUE(upsellCounters().matchLost);
    batsman.leaveMatch();
    EXPECT_EQ(game().worldLevel, 0);
    EXPECT_FALSE(game().wdLevelWon || game().achievementFlags[ACH_WD_MATCH]);
}

TEST_F(MatchEnd, TheEndsChangeAfterEveryOver)
{
    begin();
    // One over ends with a wicket and the next with runs, as both ways of ending must change the
    // ends. The view is read afresh for each over, so the second pass checks the change back.
    for (const Shot last : {kWicket, kTwo}) {
        const bool fromFirstEnd = shows(resolution().STADIUM_END_1);
        for (const Shot shot : {kTwo, kTwo, kTwo, kTwo, kTwo, last})
            batsman.play(shot);
        // The comparison waits for the first ball of the next over, when the field is in view
        // again from its new end.
        batsman.waitForBall();
        EXPECT_EQ(shows(resolution().STADIUM_END_2), fromFirstEnd);
        EXPECT_EQ(shows(resolution().STADIUM_END_1), !fromFirstEnd);
    }
}

TEST_F(MatchEnd, APowerOverShowsEachBallAndIsUsedUpByItsOverOrByTheMatch)
{
    PurchaseManager& keeper = PurchaseManager::sharedHelper();
    const int count = keeper.getPowerOversCount();
    settings().setBool(setting::kIsPowerOverOn, true);
    begin(chaseOf(26));
    // The condition also acts: dismissOverlay() closes an overlay if one is up and then returns
    // true, so the wait goes on until none is left and the spot is in view.
    waitUntil([this] { return !batsman.dismissOverlay() && shows(Resolution::PRACO_SPOT); });
    wait(0.5f);
    EXPECT_TRUE(shows("iphone_buttons_red.png") && shows("iPad_PowerOver_indicator.png"));
    // A tap lights up its side as it always does.
    batsman.strike(kFour);
    EXPECT_TRUE(shows(Resolution::BACK_BUTTON_PRESSED) && !shows("iphone_buttons_red.png"));
    for (int ball = 0; ball < kBallsPerOver; ++ball)
        batsman.play(kFour);

    // The first is explained, and rewarded with three more.
    waitUntil([] { return shows("PowerOver_first_run.png"); });
    batsman.waitForBall();
    // One is used and three are given: a count of 5 would now be 7.
    EXPECT_EQ(keeper.getPowerOversCount(), count - 1 + 3);
    EXPECT_FALSE(shows("iPad_PowerOver_indicator.png"));
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Runs Per PO - DV Standard", "average", "24"}), 1);

    settings().setBool(setting::kIsPowerOverOn, true);
    batsman.playInnings({kThree});
    // The explanation belongs to the first power over alone, so three seconds without it are
    // enough here.
    EXPECT_FALSE(happensWithin(3, [] { return shows("PowerOver_first_run.png"); }));
    // The second is used up with no new reward, which takes the 7 of the example to 6.
    EXPECT_EQ(keeper.getPowerOversCount(), count - 2 + 3);
    batsman.leaveMatch();
    EXPECT_TRUE(game().achievementFlags[ACH_WD_MATCH]);
}

// The steps share one match and each goes on from where the last one stopped, so their order
// matters. The volumes listed for the pause fit a fade from 1 by 0.0332 at a time: 0.9668 after
// one step, 0.0040 after thirty and -0.0292 after thirty-one.
TEST_F(MatchEnd, EachStepOfTheMatchIsLoggedAsItHappens)
{
    const Point umpire = resolution().UMPIRE_POSITION;
    const StarThresholds& stars = game().assTeamData[0];
    // clang-format off
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> steps{
        {[this] { begin(); },
         {"load anim assets called", "start sheet 1 loading", "sheet 1 loaded", "sheet 2 loaded", "sheet 3 loaded",
          "setupGameplayScene called", "HUD displayed", "setupBatsman called", "setTapButton called",
          "setupBatsmanShadow called", FormattedString("UMPIRE POSITION: %f, %f", umpire.x, umpire.y),
          "addBlurredBg called", "game started"}},
        {[this] { batsman.play(kFour); },
         {"bowlingBannerDisplayed FALSE", "removeBlurredBg() called", "bowlingBannerDisplayed FALSE",
          "playBallScoreAnimation called", "ballScoreSprite init",
          "called MatchEnds.  wickets is 0 currentOver is 0"}},
        {[this] {
             // A tapped ball is heard no more once it has been tapped, so only a finger that was down before the ball
             // left the bowler's hand is heard when it is lifted.
             batsman.play(kTwo);
             EXPECT_EQ(std::ranges::count(logLines(), "bowlingBannerDisplayed FALSE"), 0);
             // The finger has to go down during the run-up and stay down until the ball can be
             // played; lifting it then is what logs the line.
             waitUntil([] { return delivery().phase == Delivery::Phase::runUp; });
             const Touch finger{.id = 1, .location = resolution().at(0.5f, 0.7f)};
             activity().touch(TouchPhase::began, finger);
             batsman.waitForBall();
             activity().touch(TouchPhase::ended, finger);
             EXPECT_FALSE(game().bowlingBannerShown);
         },
         {"bowlingBannerDisplayed FALSE"}},
        {[this] { activity().pressKey(Key::menu); wait(1); },
         {"pause  menu clicked", "pause  menu fade out complete", "addBlurredBg called", "GAME PAUSED",
          "Effects Volume 0.966800", "Effects Volume 0.004000", "Effects Volume -0.029200"}},
        {[this] { activity().pressKey(Key::back); },
         {"removeBlurredBg in resumePMenu", "removeBlurredBg() called"}},
        {[this] { batsman.playInnings({kSix}); },
         {"called MatchEnds.  wickets is 0 currentOver is 5", FormattedString("TS: %f", stars.threeStar),
          FormattedString("TWOSTAR: %f", stars.twoStar), FormattedString("OS: %f", stars.oneStar), "overs finished"}},
        {[this] { batsman.leaveMatch(); },
         {"game over", "ScoreCardLayer::removeScoreCard() called from gameplayScene", "GAMEPLAY Distructor Called"}},
    };
    // clang-format on
    for (const auto& [step, lines] : steps) {
        // Without this, a line left from an earlier step, such as the repeated banner line, could
        // stand in for one that this step failed to log.
        forgetRecord();
        step();
        EXPECT_THAT(notLoggedInOrder(lines), testing::IsEmpty()) << "after the step that logs " << lines.front();
    }
}

} // namespace
} // namespace doraven::test
