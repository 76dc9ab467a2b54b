/*
 * Plays tournament matches ball by ball and checks what each result leaves behind: counters,
 * achievements, the card or screen that follows, and the saved team record. Each test runs once
 * per tournament, sets a target with startChasing(), lets the batsman play and then looks at the
 * shared game state. Where expectSavedAs() is used it comes last, because it restarts the game to
 * read the result back from the files.
 */
#include "core/SettingKeys.h"
#include "core/Team.h"
#include "engine/data/Settings.h"
#include "frontend/aftermatch/UpsellManager.h"
#include "layout/Resolution.h"
#include "match/scene/GamePlay.h"
#include "match/scoring/TManager.h"
#include "match/scoring/UpsellCounters.h"
#include "support/TestBatsman.h"
#include "tournaments/TournamentTest.h"

namespace doraven::test {
namespace {

using testing::_;
using testing::FieldsAre;

class TournamentMatch : public TournamentTest {
protected:
    static GameState& state() { return GameState::sharedGameState(); }

    static void startChasing(int target)
    {
        // The target goes in before the match starts. A failed ASSERT_TRUE leaves only this
        // helper, so the calling test still runs on.
        state().targetScore = target;
        ASSERT_TRUE(manager().startMatch());
    }

    /// The match is in the files, once, and nothing after it is.
    void expectSavedAs(int won, int lost, int tie)
    {
        restart();
        EXPECT_THAT(*records().userRecord(), FieldsAre(_, _, 1, won, lost, tie, _, _));
    }

    TestBatsman batsman{*this};
};

TEST_P(TournamentMatch, IsBetweenTheFixturesSidesAndAWinEndsItAtOnce)
{
    begin();
    const std::string opponent = records().opponent()->name;
    startChasing(11);
    batsman.playInnings({kSix});

    const TManager& match = TManager::sharedTManager();
    EXPECT_EQ(match.battingTeam->name, records().userTeam);
    EXPECT_EQ(match.bowlingTeam->name, opponent);
    EXPECT_EQ(state().oversPerInnings, pick(5, 2, 2));
    // Two sixes make 12, which passes the target of 11, so the innings must stop after its second
    // ball.
    EXPECT_EQ(match.ballsInOver, 2);
    EXPECT_TRUE(upsellCounters().matchWon);
    EXPECT_EQ(state().careerGames, 1);
    EXPECT_EQ(state().achievementFlags[ACH_WC_MATCH], GetParam() == kModeWorldCup);
    EXPECT_EQ(state().achievementFlags[ACH_IPL_MATCH], GetParam() == kModeIPL);
    expectSavedAs(1, 0, 0);
}

TEST_P(TournamentMatch, ALevelScoreIsATieThatBringsNoAfterMatchCard)
{
    begin();
    settings().setBool(setting::kIsSkillTestSplashShown, true);
    // Twos off every ball: 5 overs of 6 balls give 60 runs and 2 overs give 24. Reaching the
    // target exactly is level; a win takes more.
    startChasing(pick(60, 24, 24));
    batsman.playInnings({kTwo});
    EXPECT_FALSE(upsellCounters().matchLost || upsellCounters().matchWon);
    batsman.leaveMatch();
    EXPECT_EQ(UpsellManager::sharedManager().getUpsellKey(), "");
    expectSavedAs(0, 0, 1);
}

TEST_P(TournamentMatch, ALevelScoreInTheFinalIsTheUsersWinAndEarnsTheTrophysCard)
{
    begin();
    winUntil(kFinal);
    startChasing(pick(60, 24, 24));
    batsman.playInnings({kTwo});
    EXPECT_FALSE(upsellCounters().matchLost || upsellCounters().matchWon);
    const FixtureRecord& final = records().stages[kFinal].fixtures[0];
    EXPECT_TRUE(final.isDraw);
    EXPECT_EQ(final.winnerName, records().userTeam);
    batsman.leaveMatch();
    EXPECT_EQ(UpsellManager::sharedManager().getUpsellKey(), "splash3");
}

TEST_P(TournamentMatch, ALostFinalLeadsToTheClosingScreen)
{
    begin();
    winUntil(kFinal);
    startChasing(12);
    batsman.playInnings({kWicket});
    EXPECT_TRUE(upsellCounters().matchLost);
    // Wickets alone bring no runs, so the margin is the whole target: 12 - 0 = 12.
    EXPECT_EQ(records().stages[kFinal].fixtures[0].result, 12);

    menuStates().currentScreen = kScreenPlayMenu;
    batsman.leaveMatch();
    EXPECT_TRUE(records().userLostIn(kFinal));
    EXPECT_EQ(screen(), pick(26, 31, 47));
}

TEST_P(TournamentMatch, RestartingIsRefusedAndQuittingIsAForfeit)
{
    begin();
    startChasing(30);
    batsman.play(kFour);
    GamePlay& match = *state().currentGamePlay;
    match.pauseMenu();
    waitFrames(40);

    // The greyed button takes the tap, and only brings the faded effects back.
    const std::vector<ShownNode> shown = look::nodes();
    const auto restart = std::ranges::find(shown, Resolution::RESTART_BUTTON_DISABLED, &ShownNode::name);
    ASSERT_NE(restart, shown.end());
    // Drops what was recorded so far, so that audio() below holds nothing but the effect of the
    // tap.
    forgetRecord();
    activity().tap(restart->rect.centre());
    EXPECT_EQ(audio(), std::vector<std::string>{"effects at 1.00"});
    EXPECT_TRUE(state().isPaused && state().currentGamePlay == &match);

    match.quitPMenu();
    match.quitPMenu();
    // Although quitPMenu() was called twice, exactly one match, a lost one, may be on record.
    expectSavedAs(0, 1, 0);
}

// The empty first argument leaves the test names without a prefix; tournamentName supplies the
// ending for each tournament.
INSTANTIATE_TEST_SUITE_P(, TournamentMatch, allTournaments(), tournamentName);

} // namespace
} // namespace doraven::test
