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
    case kModeIPL:
    case kModeDOD:
        return checkTournamentMatchEnd();
    default:
        return;
    }
}

void GamePlay::finishInnings()
{
    m_game.matchOver = true;
    addToCareer(m_manager);
}

void GamePlay::checkASSMatchEnd()
{
    if (!m_manager.isInningsComplete())
        return;
    logInfo("%s", m_manager.wickets == kWicketsPerInnings ? "All out" : "overs finished");
    finishInnings();
    recordSlog(m_manager);
    countMatchForPrompts();
}

void GamePlay::checkWDMatchEnd()
{
    const ChaseResult result = chaseResult(m_game.targetScore, m_manager.runs, m_manager.isInningsComplete());
    if (result == ChaseResult::undecided)
        return;
    finishInnings();
    countMatchForPrompts();
    if (result != ChaseResult::won) {
        upsellCounters().matchLost = true;
        return;
    }
    upsellCounters().matchWon = true;
    recordLevelWon(m_manager);
    m_game.saveProgress();
}

void GamePlay::checkTournamentMatchEnd()
{
    const ChaseResult result = chaseResult(m_game.targetScore, m_manager.runs, m_manager.isInningsComplete());
    if (result == ChaseResult::undecided)
        return;
    finishInnings();
    upsellCounters().matchWon = result == ChaseResult::won;
    upsellCounters().matchLost = result == ChaseResult::lost;
    if (result == ChaseResult::won && m_game.gameMode != kModeDOD)
        AchievementHelper::sharedHelper().reportAchivement(m_game.gameMode == kModeIPL ? ACH_IPL_MATCH : ACH_WC_MATCH);
    Tournament::forMode(m_game.gameMode).recordChase({m_manager.runs, m_manager.wickets, m_game.targetScore});
}

void GamePlay::forfeitTournamentMatch()
{
    if (isTournament(m_game.gameMode) && !m_game.matchOver)
        Tournament::forMode(m_game.gameMode).recordForfeit({m_manager.runs, m_manager.wickets, m_game.targetScore});
}

void GamePlay::leaveFinishedMatch()
{
    if (!upsellCounters().powerOverUsed && !PurchaseManager::sharedHelper().batChangedInMatch) {
        FlurryHelper& flurry = FlurryHelper::sharedHelper();
        flurry.logFlurryEventWithParameter("Bat - Used", "bat", getFullBatName());
        flurry.logFlurryEventWithParameter("Runs Per Over - " + getFullBatName(), "average",
                                           std::to_string(std::lround(m_game.currentRunRate)));
    }
    m_leaving = true;
    m_game.saveProgress();
    fadeOutSound();
    if (const std::optional<MenuScreenId> prompt = m_game.isMultiplayer ? std::nullopt : checkForRatingAndBonusLayer())
        menuStates().currentScreen = *prompt;
    showUpsell();
}

std::string GamePlay::getFullBatName()
{
    return fullBatName(PurchaseManager::sharedHelper().getSelectedBatType());
}

} // namespace doraven
