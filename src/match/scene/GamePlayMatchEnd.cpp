#include "match/scene/GamePlay.h"

#include "core/AchievementHelper.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "core/tournament/Tournament.h"
#include "layout/MenuStates.h"
#include "match/scoring/Career.h"
#include "match/scoring/InningsRules.h"
#include "match/scoring/TManager.h"
#include "match/scoring/UpsellCounters.h"

#include <cmath>

namespace doraven {

void GamePlay::MatchEnds()
{
    switch (m_game.gameMode) {
    case kModeDuvIrezUzud:
        return checkASSMatchEnd();
    case kModeRadorEraroderur:
        return checkWDMatchEnd();
    case kModeWorldCup:
        return checkWCMatchEnd();
    case kModeIPL:
        return checkIPLMatchEnd();
    case kModeDOD:
        return checkDODMatchEnd();
    default:
        return;
    }
}

void GamePlay::finishInnings()
{
    m_game.matchOver = true;
    addToCareer(manager);
}

void GamePlay::checkASSMatchEnd()
{
    logInfo("called MatchEnds.  wickets is %d currentOver is %d", manager.wickets, manager.oversDone);
    if (!manager.isInningsComplete())
        return;
    finishInnings();
    recordSlog(manager);
    logInfo("%s", manager.wickets == kWicketsPerInnings ? "All out" : "overs finished");
    countMatchForPrompts();
}

ChaseResult GamePlay::finishDecidedChase()
{
    const ChaseResult result = chaseResult(m_game.targetScore, manager.runs, manager.isInningsComplete());
    if (result != ChaseResult::undecided)
        finishInnings();
    return result;
}

void GamePlay::checkWDMatchEnd()
{
    const ChaseResult result = finishDecidedChase();
    if (result == ChaseResult::undecided)
        return;
    countMatchForPrompts();
    if (result != ChaseResult::won) {
        upsellCounters().matchLost = true;
        return;
    }
    upsellCounters().matchWon = true;
    recordLevelWon(manager);
    m_game.saveProgress();
}

void GamePlay::checkTournamentMatchEnd(std::optional<AchievementIndex> forAWin)
{
    const ChaseResult result = finishDecidedChase();
    if (result == ChaseResult::undecided)
        return;
    if (result == ChaseResult::won && forAWin)
        AchievementHelper::sharedHelper().reportAchivement(*forAWin);
    // A level score is a tie in the group stage and the user's win after it, but to the after-match card it is
    // neither: it brings no tip and no promotion. A level final still earns the trophy's card, as a final won.
    Tournament::forMode(m_game.gameMode).recordChase({manager.runs, manager.wickets, m_game.targetScore});
    upsellCounters().matchWon = result == ChaseResult::won;
    upsellCounters().matchLost = result == ChaseResult::lost;
}

void GamePlay::forfeitTournamentMatch()
{
    if (isTournament(m_game.gameMode) && !m_game.matchOver)
        Tournament::forMode(m_game.gameMode).recordForfeit({manager.runs, manager.wickets, m_game.targetScore});
}

void GamePlay::leaveFinishedMatch()
{
    if (!upsellCounters().powerOverUsed && !PurchaseManager::sharedHelper().batChangedInMatch) {
        FlurryHelper& flurry = FlurryHelper::sharedHelper();
        flurry.logFlurryEventWithParameter("Bat - Used", "bat", getFullBatName());
        flurry.logFlurryEventWithParameter("Runs Per Over - " + getFullBatName(), "average",
                                           std::to_string(std::lround(m_game.currentRunRate)));
    }
    leaving = true;
    m_game.saveProgress();
    fadeOutSound();
    if (const std::optional<MenuScreenId> prompt = m_game.isMultiplayer ? std::nullopt : checkForRatingAndBonusLayer())
        menuStates().currentScreen = *prompt;
    showUpsell();
}

std::string GamePlay::getFullBatName()
{
    // A stored bat that is unset or unknown is played as the standard bat, and so is named as that one: an empty name
    // would count its matches to no bat at all.
    return fullBatName(PurchaseManager::sharedHelper().getSelectedBatType());
}

} // namespace doraven
