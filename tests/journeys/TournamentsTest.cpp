/*
 * Plays the tournaments through their screens and checks how they are won, lost, left, resumed and
 * restored after a kill. TournamentsTest runs its cases for each tournament, and
 * TournamentExitTest for each pairing of tournament and stage. Matches that matter to a case are
 * mostly played by touch, while skipTo enters the results that lead up to them. The cases branch
 * on isLeague(), because the World Cup goes through the phone's message screen where the leagues
 * have keys on the board itself.
 */
#include "core/Documents.h"
#include "core/Text.h"
#include "engine/platform/Files.h"
#include "journeys/TournamentJourney.h"
#include "match/scoring/TManager.h"

#include <algorithm>

namespace doraven::test {
namespace {

using R = Resolution;
using testing::_;
using testing::Contains;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class TournamentsTest : public TournamentJourney, public testing::WithParamInterface<GameMode> {
protected:
    TournamentsTest() : TournamentJourney(GetParam()) {}

    /// Chooses the team again, and finds nothing left of the last tournament.
    void expectFreshStart()
    {
        chooseTeam();
        // A new tournament may already hold computer matches, so the check is on the player's own
        // record.
        EXPECT_EQ(records().userRecord()->played, 0);
        EXPECT_FALSE(shows("PLAY AGAIN"));
        if (!isLeague())
            answerPhone();
    }

    void expectTrophy()
    {
        waitForScene(teamChoiceScene());
        // The team's tile must be swiped into view before its trophy can be counted. The leagues
        // show one there and the World Cup none.
        swipeTo(toupper(team()));
        EXPECT_EQ(std::ranges::count(images(), pick("", R::Ipl_Trophy, R::Dod_Trophy)), isLeague() ? 1 : 0);
    }
};

TEST_P(TournamentsTest, TheTeamChoiceKeepsItsPageAndStartsNothingUntilATileIsTapped)
{
    enterTournament();
    swipeTo(toupper(team()));
    // The tile's place is noted after the swipe. Finding it within one unit of that after two
    // departures shows that the page was kept.
    const Rect tile = find(toupper(team())).value();
    tap(R::IPhone_How_Button);
    waitForScene("HowToPlay");
    pressBack();
    waitForScene(teamChoiceScene());
    pressBack();
    enterTournament();
    EXPECT_EQ(look::scene(), teamChoiceScene());
    EXPECT_NEAR(find(toupper(team())).value().x, tile.x, 1);

    chooseTeam();
    EXPECT_EQ(records().userTeam, team());
}

TEST_P(TournamentsTest, WinningEveryMatchMakesAChampion)
{
    enterTournament();
    chooseTeam();
    while (!records().isOver())
        playMatch(win);

    // In the World Cup, six group matches and three knock-outs make 9. In a league the winner of
    // Qualifier 1 goes straight to the final, so two matches follow the group's 8 or 9, which
    // makes 10 or 11.
    EXPECT_EQ(records().userRecord()->won, pick(9, 10, 11));
    EXPECT_EQ(countEvents("started"), 1);
    if (isLeague()) {
        const std::string loser = records().stages[kFinal].fixtures[0].loserName;
        EXPECT_THAT(texts(), IsSupersetOf<std::string>({"Congratulations", team() + " has defeated", loser, team()}));
        tap("PLAY AGAIN");
        EXPECT_EQ(countEvents("restart"), 1);
    } else {
        EXPECT_TRUE(shows(team() + " are") && shows("WORLD CHAMPIONS!"));
        tapPhone();
        EXPECT_THAT(texts(), Contains(HasSubstr("The party's in the bar")));
        pressBack();
        pressBack();
    }
    expectTrophy();
    expectFreshStart();
}

TEST_P(TournamentsTest, ATieInTheGroupIsWorthAPointAndAForfeitNothing)
{
    skipTo(kGroupStage);
    playMatch(tie);
    // The five numbers are matches played, won, lost, tied and points. The forfeit below raises
    // played and lost, and the point from the tie stays.
    EXPECT_THAT(*records().userRecord(), FieldsAre(_, _, 1, 0, 0, 1, 1, _));
    playMatch(forfeit);
    EXPECT_THAT(*records().userRecord(), FieldsAre(_, _, 2, 0, 1, 1, 1, _));
}

TEST_P(TournamentsTest, ATieInAKnockOutTakesThePlayerThrough)
{
    skipTo(kQuarterFinals);
    playMatch(tie);
    EXPECT_EQ(records().stage(), kSemiFinals);
    if (!isLeague()) {
        EXPECT_THAT(texts(), Contains(testing::AllOf(HasSubstr(team()), HasSubstr(" tied with "))));
        // Of the four quarter-finals, the three between other teams have a margin. The player's
        // tie has none.
        EXPECT_THAT(texts(), Contains(testing::StartsWith("... by ")).Times(3));
    }
}

TEST_P(TournamentsTest, ItResumesOnTheSameFixtureAfterAKillAndAfterLeaving)
{
    enterTournament();
    chooseTeam();
    const auto expectResumes = [this](const std::function<void()>& interruption) {
        // Both are copies, because the interruption can replace the records and the board they are
        // compared with.
        const TournamentRecords before = records();
        const std::vector<std::string> board = texts();
        interruption();
        enterTournament();
        EXPECT_EQ(look::scene(), boardOf(kGroupStage));
        EXPECT_EQ(texts(), board);
        EXPECT_EQ(records().nextFixture()->id1, before.nextFixture()->id1);
        EXPECT_EQ(records().opponent()->name, before.opponent()->name);
    };
    const auto leave = [this] {
        openOptions();
        tap(R::WORLDCUP_TV_LEAVE_BUTTON);
        waitForScene("ModeSelectionMenu");
    };

    // A choice is kept by the first saved match, which is the computer's here unless the player's team plays first.
    if (records().stages[kGroupStage].played > 0)
        expectResumes([this] { startAtPlayMenu(); });
    playMatch(win);
    expectResumes([this] { startAtPlayMenu(); });
    expectResumes(leave);
    // Leaving and then starting again checks that the tournament is still held on disk after the
    // player has walked away from it.
    expectResumes([&] {
        leave();
        startAtPlayMenu();
    });
}

TEST_P(TournamentsTest, AHeldFixtureIsTakenUpOnTheFirstBoardAndALeftOneOnItsOwn)
{
    skipTo(kSemiFinals);
    const std::string opponent = records().opponent()->name;
    // A known value is set first, so that the check after entering can tell a league, which
    // changes the return screen, from the World Cup, which does not.
    menuStates().returnScreen = kScreenPlayMenu;
    openScreen(kScreenModeSelection);
    enterTournament();
    EXPECT_EQ(look::scene(), boardOf(kGroupStage));
    // The World Cup's tile leaves the return screen as it was.
    EXPECT_EQ(menuStates().returnScreen, isLeague() ? kScreenModeSelection : kScreenPlayMenu);

    if (!isLeague())
        answerPhone();
    tap(isLeague() ? "PLAY" : R::IPhone_Play_Button);
    waitForScene("GamePlay");
    // The board is the group's, but the match must be the held one. The player bats, so his
    // opponent is the bowling team.
    EXPECT_EQ(TManager::sharedTManager().bowlingTeam->name, opponent);
    batsman.playInnings({kSix});
    batsman.leaveMatch();
    waitForBoard();

    // This time the board has been reached by playing on in the same session, and entering again
    // must lead back to it instead of to the group's.
    const std::string board = look::scene();
    openOptions();
    tap(R::WORLDCUP_TV_LEAVE_BUTTON);
    waitForScene("ModeSelectionMenu");
    enterTournament();
    EXPECT_EQ(look::scene(), board);
}

TEST_P(TournamentsTest, RetiringStartsAnew)
{
    skipTo(kSemiFinals);
    openOptions();
    tap(R::WORLDCUP_TV_RETIRE_BUTTON);
    waitForScene(teamChoiceScene());
    EXPECT_EQ(countEvents("retired"), 1);

    // The new start shows that the retirement was stored and did not just change the running game.
    startAtPlayMenu();
    enterTournament();
    expectFreshStart();
}

TEST_P(TournamentsTest, AFinalWonJustBeforeAKillShowsItsTrophyAtTheNextStart)
{
    skipTo(kFinal);
    // The win is recorded without showing a board, as when the game ends before the result can be
    // seen. The trophy must then come from what was stored.
    Tournament::forMode(GetParam()).recordChase(kWin);
    startAtPlayMenu();
    enterTournament();
    expectTrophy();
}

TEST_P(TournamentsTest, ADamagedSaveGetsAnErrorAndAFreshStart)
{
    skipTo(kQuarterFinals);
    const std::string path = savedPath(std::string(records().format->teamsDocument) + "2.json");
    // The game is ended before the file is written, so that it cannot save over the damage. The
    // text breaks off after the colon and is not valid JSON.
    kill();
    ASSERT_TRUE(files::write(path, "{\"UserTeam\": "));
    start();
    waitUntil([this] { return dialog(); });
    EXPECT_EQ(dialog()->title, "Error");
    answer(Answer::ok);

    waitForScene("PlayMenuLayer");
    enterTournament();
    expectFreshStart();
}

INSTANTIATE_TEST_SUITE_P(, TournamentsTest, allTournaments(), tournamentName);

class TournamentExitTest : public TournamentJourney, public testing::WithParamInterface<std::tuple<GameMode, Stage>> {
protected:
    TournamentExitTest() : TournamentJourney(std::get<GameMode>(GetParam())) {}

    void leaveLeague(Stage stage)
    {
        if (stage == kGroupStage) {
            EXPECT_THAT(texts(), IsSupersetOf({"failed", "to", "qualify", "Standings"}));
        } else {
            EXPECT_THAT(texts(), IsSupersetOf<std::string>({team(), "have been", "knocked", "out!"}));
        }
        // A champion is named only when the player lost the final itself. After an earlier defeat
        // the board must not show one.
        EXPECT_EQ(shows(records().championName()) && shows("Champions!"), stage == kFinal);
        EXPECT_FALSE(shows("NEXT MATCH"));
        tap("QUIT");
        EXPECT_EQ(countEvents("retired"), 1);
        // QUIT leads out of the tournament, so it is entered again to reach the team choice, where
        // the calling test waits. In the World Cup two presses of the back button lead there.
        enterTournament();
    }

    void leaveCup(Stage stage)
    {
        EXPECT_EQ(shows(records().championName() + " are"), stage == kFinal);
        tapPhone();
        EXPECT_THAT(texts(), Contains(HasSubstr(stage == kFinal ? "Adios!" : "I quit.")));
        tap(R::IPhone_Back_Button);
        tap(R::IPhone_Back_Button);
        const char* stageName = std::array{"group", "quarter", "semi", "final"}[stage];
        // The pattern asks for exactly four entries, the last being the stage's name in the event.
        // The array is indexed by Stage.
        EXPECT_THAT(calls(), Contains(testing::ElementsAre(_, "World Cup - knocked out", "stage", stageName)));
    }
};

TEST_P(TournamentExitTest, ALossEndsOnTheBoardOfItsStage)
{
    const Stage stage = std::get<Stage>(GetParam());
    skipTo(stage);
    // In the group stage it takes more than one defeat to go out. In a league's play-offs the
    // player starts in the Eliminator, where he has no second chance.
    while (!records().isOver())
        playMatch(loss);

    EXPECT_EQ(look::scene(), boardOf(stage));
    if (isLeague())
        leaveLeague(stage);
    else
        leaveCup(stage);
    waitForScene(teamChoiceScene());
    EXPECT_FALSE(manager().tournament().isUnderWay());
    EXPECT_FALSE(manager().tournament().hasTrophy(teamChoice()));
}

std::string exitName(const testing::TestParamInfo<TournamentExitTest::ParamType>& info)
{
    const auto [mode, stage] = info.param;
    // The names are neutral because the same Stage is a different round in a league and in the
    // World Cup.
    return tournamentName({mode, 0}) + std::array{"Group", "FirstKnockOut", "SecondKnockOut", "Final"}[stage];
}

INSTANTIATE_TEST_SUITE_P(, TournamentExitTest, testing::Combine(allTournaments(), testing::ValuesIn(kStages)),
                         exitName);

} // namespace
} // namespace doraven::test
