/*
 * Moves a test through a tournament, either by touch or by entering results directly. The touch
 * methods play matches as a user would; the skip methods record the player's result, let
 * recordComputerMatches fill in the others up to his next match, and then save and show the board
 * that is due. After a result is entered, the tournament is therefore either over or has an
 * opponent for the player. Both ways end in waitForBoard, which works out the expected board from
 * the records.
 */
#include "journeys/TournamentJourney.h"

#include "core/Text.h"

#include <algorithm>

namespace doraven::test {
namespace {

/// In the matches that are skipped the longer name wins, so that the later boards show the longest names.
bool beats(const TeamRecord& team, const TeamRecord& other)
{
    // Equal lengths are decided by the higher id, so two different teams always have one winner.
    // Netherlands, with 11 letters, beats Australia, with 9.
    return std::pair(team.name.size(), team.id) > std::pair(other.name.size(), other.id);
}

bool isOneOfTheTwoBestRivals(const TournamentRecords& records, const TeamRecord& team)
{
    const auto isBetter = [&](const TeamRecord& other) { return other.name != records.userTeam && beats(other, team); };
    return std::ranges::count_if(records.stages[kGroupStage].teams, isBetter) < 2;
}

} // namespace

std::string TournamentJourney::boardOf(Stage stage) const
{
    constexpr std::array kCupBoards{"Groups", "QuaterFinal", "SemiFinal", "Final"};
    constexpr std::array kLeagueBoards{"Group", "SemiFinal", "PreFinal", "Final"};
    // The arrays are indexed by Stage and must keep its order. Index 2 gives
    // DVWorldCupSemiFinalScreen in the World Cup but DODPreFinalScreen in DOD.
    return pick<std::string>("DVWorldCup", "IPL", "DOD") + (isLeague() ? kLeagueBoards : kCupBoards)[stage] + "Screen";
}

void TournamentJourney::enterTournament()
{
    if (look::scene() == "PlayMenuLayer")
        tap(Resolution::IPhone_Play_Button);
    waitForScene("ModeSelectionMenu");
    chooseTile(pick(Resolution::IPhone_Wc_Tile, Resolution::IPhone_Ipl_Tile, Resolution::IPhone_Dod_Tile));
    // The tile may lead to the team choice or to a held tournament's board, so the wait is for
    // leaving this screen and not for a particular scene.
    waitUntil([] { return look::screen() != kScreenModeSelection; });
    settle();
}

void TournamentJourney::chooseTeam()
{
    waitForScene(teamChoiceScene());
    chooseTile(toupper(team()));
    waitForScene(boardOf(kGroupStage));
}

void TournamentJourney::playMatch(Result result)
{
    if (!isLeague())
        answerPhone();
    const std::string opponent = records().opponent()->name;
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr(opponent)));
    tap(isLeague() ? "PLAY" : Resolution::IPhone_Play_Button);
    waitForScene("GamePlay");

    if (result == forfeit) {
        batsman.play(kFour);
        pressBack();
        tap(Resolution::FORFEIT_BUTTON);
    } else if (result == tie) {
        batToLevelScores();
    } else {
        batsman.playInnings({result == win ? kSix : kWicket});
    }
    batsman.leaveMatch();
    waitForBoard();
}

void TournamentJourney::batToLevelScores()
{
    // No shot scores a single, so none may leave one run to get.
    const auto shotFor = [](int runs) {
        // With 7 to get, a six would leave 1, so a four and then a three are played. With 5, a
        // three leaves 2.
        return runs == 2 ? kTwo : runs == 3 || runs == 5 ? kThree : runs == 4 || runs == 7 ? kFour : kSix;
    };
    // The view is fetched anew after every ball. Once the scores are level, wickets fall until the
    // match is over.
    for (MatchView match = *look::match(); !match.matchOver; match = *look::match())
        batsman.play(match.runs == match.target ? kWicket : shotFor(match.target - match.runs));
}

void TournamentJourney::skipTo(Stage stage)
{
    manager().chooseTeam(teamChoice());
    recordComputerMatches();
    // opponent() can be dereferenced here because the computer's matches have been entered up to
    // the player's next one.
    while (records().stage() < stage) {
        // These two losses put the player third in a league.
        const bool loses =
            isLeague() && records().stage() == kGroupStage && isOneOfTheTwoBestRivals(records(), *records().opponent());
        enterResult(loses ? kLoss : kWin);
    }
    showBoard();
}

void TournamentJourney::skipMatch(const Chase& chase)
{
    enterResult(chase);
    showBoard();
}

void TournamentJourney::skipToDefeat()
{
    while (!records().isOver())
        enterResult(kLoss);
    showBoard();
}

void TournamentJourney::enterResult(const Chase& chase)
{
    Tournament::forMode(m_mode).record(resultOfChase(records(), chase));
    recordComputerMatches();
}

void TournamentJourney::recordComputerMatches()
{
    while (!records().isOver() && !records().opponent()) {
        const StageRecords& stage = records().stages[records().stage()];
        const FixtureRecord& match = *records().nextFixture();
        // Margins alternate between 11 runs and 8 wickets as the stage goes on, so the boards show
        // both kinds.
        const bool byRuns = stage.played % 2 == 0;
        Tournament::forMode(m_mode).record(
            {.winner = beats(*stage.team(match.id1), *stage.team(match.id2)) ? match.id1 : match.id2,
             .margin = byRuns ? 11 : 8,
             .unit = byRuns ? MatchResult::Unit::runs : MatchResult::Unit::wickets});
    }
}

void TournamentJourney::showBoard()
{
    Tournament::forMode(m_mode).save();
    manager().checkNextMatch();
    menuStates().changeLayer();
    waitForBoard();
}

void TournamentJourney::waitForBoard()
{
    // The World Cup starts a knock-out match from the board of the stage before it.
    const Stage next = records().stage();
    // When the quarter-finals are next, the World Cup waits on its group board. The group stage is
    // excepted because it has no stage before it.
    const bool looksBack = !isLeague() && next != kGroupStage;
    waitForScene(boardOf(records().isOver() ? records().userStage() : looksBack ? static_cast<Stage>(next - 1) : next));
}

int TournamentJourney::countEvents(const std::string& action)
{
    const std::string event = pick<std::string>("World Cup - ", "IPL - ", "DOD - ") + action;
    // The event name is the second entry of a call, so shorter calls are passed over before it is
    // read.
    return static_cast<int>(
        std::ranges::count_if(calls(), [&](const Call& call) { return call.size() > 1 && call[1] == event; }));
}

} // namespace doraven::test
