/*
 * Carries a tournament from the choice of a team to its end. `chooseTeam` starts it, and
 * `checkNextMatch` then plays the computer's fixtures until the player is due or all is over, and
 * stores the matching screen. `calcTargetScore` has to run before `startMatch`, which takes the
 * target from `GameState`.
 */
#include "tournaments/TournamentManager.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "layout/MenuStates.h"
#include "match/scene/MatchSetup.h"
#include "tournaments/league/LeagueManagers.h"
#include "tournaments/worldcup/DVWorldCupManager.h"

namespace doraven {

// A mode that is neither the IPL's nor the DOD's gets the World Cup's manager.
TournamentManager& TournamentManager::forMode(GameMode mode)
{
    if (mode == kModeIPL)
        return IPLManager::sharedIPLManager();
    if (mode == kModeDOD)
        return DODManager::sharedDODManager();
    return DVWorldCupManager::sharedWCManager();
}

std::string TournamentManager::eventName(const char* action) const
{
    return std::string(m_tournament.format().name) + " - " + action;
}

void TournamentManager::chooseTeam(int choice)
{
    const TournamentFormat& format = m_tournament.format();
    const std::string team = m_tournament.teamChoices()[choice];
    GameState& state = GameState::sharedGameState();
    if (format.mode == kModeIPL)
        state.iplTeam = choice;
    else if (format.mode == kModeWorldCup)
        state.wcTeam = choice;

    FlurryHelper::sharedHelper().logFlurryEventWithParameter(eventName("started"), "team", team);
    m_tournament.start(team);
}

void TournamentManager::checkNextMatch()
{
    // Cleared up front, so that both early returns below leave no fixture held.
    m_holdsFixture = false;
    if (!records().userRecord()) {
        menuStates().currentScreen = m_rules.teamChoiceScreen;
        return;
    }

    scheduleMatch();
    // An ended tournament gets its outcome screen while `hasJustEnded` answers true. On a check
    // after that it is cleared away, and the team choice is stored instead.
    if (records().isOver() && !m_tournament.hasJustEnded()) {
        endTournament();
        return;
    }
    callResultsScreen();
    m_holdsFixture = true;
}

void TournamentManager::scheduleMatch()
{
    const auto isComputersTurn = [this] { return !records().isOver() && !records().opponent(); };
    // With nothing to play out, the save is skipped as well.
    if (!isComputersTurn())
        return;
    // The condition is asked again after each match, since a recorded result can change the stage
    // and the next fixture.
    while (isComputersTurn())
        organizeMatch(*records().nextFixture());
    m_rules.save();
}

void TournamentManager::organizeMatch(const FixtureRecord& fixture)
{
    const Stage stage = records().stage();
    const StageRecords& teams = records().stages[stage];
    m_tournament.record(simulateMatch(stage, *teams.team(fixture.id1), *teams.team(fixture.id2), m_rules.score));
}

void TournamentManager::callResultsScreen() const
{
    // The end screen goes by the stage of the player's own exit, not by the one the tournament has
    // reached.
    menuStates().currentScreen =
        records().isOver() ? m_rules.endScreens[records().userStage()] : m_rules.stageScreens[records().stage()];
}

void TournamentManager::endTournament()
{
    resetData();
    menuStates().currentScreen = m_rules.teamChoiceScreen;
}

void TournamentManager::calcTargetScore() const
{
    GameState::sharedGameState().targetScore = m_rules.target(records().stage());
}

bool TournamentManager::startMatch() const
{
    const TeamRecord* opponent = records().opponent();
    // A missing opponent ends the expression before any match is set up. The `doraven::` is
    // needed, as the plain name would find this method.
    return opponent && doraven::startMatch({.mode = m_tournament.format().mode,
                                            .battingTeam = records().userTeam,
                                            .bowlingTeam = opponent->name,
                                            .overs = m_rules.overs,
                                            .target = GameState::sharedGameState().targetScore});
}

void TournamentManager::resumeLater()
{
    GameState::sharedGameState().matchOver = true;
    m_holdsFixture = false;
    m_tournament.leave();
}

void TournamentManager::resetData()
{
    // Like `resumeLater`, this ends the match and drops the fixture, but it then restarts the
    // tournament instead of leaving it as it stands.
    GameState::sharedGameState().matchOver = true;
    m_holdsFixture = false;
    m_rules.restart();
}

} // namespace doraven
