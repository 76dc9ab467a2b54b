/// The calls that a match makes into the parts of the game that are built on it.

#include "core/GameState.h"
#include "core/Notifications.h"
#include "engine/scene/Director.h"
#include "frontend/aftermatch/UpsellManager.h"
#include "frontend/navigation/InterstitialLayer.h"
#include "match/scene/GamePlay.h"
#include "match/scene/MatchLayers.h"
#include "match/scoring/TManager.h"
#include "tournaments/TournamentManager.h"

namespace doraven {
namespace {

/// The way back to a tournament's boards, as the log names it.
const char* leaveToTournamentName(GameMode mode)
{
    switch (mode) {
    case kModeWorldCup:
        return "goToWorldCupSceneFromScoreCard";
    case kModeIPL:
        return "goToIPLSceneFromScoreCard";
    default:
        return "goToDODSceneFromScoreCard";
    }
}

} // namespace

void GamePlay::showUpsell()
{
    const NodePtr card =
        m_game.gameMode == kModeTwoPlayer ? nullptr : UpsellManager::sharedManager().getCurrentUpsellLayer();
    if (!card)
        return continueFromUpsell();
    addBlurredBg();
    hideHud();
    addChild(card, {.z = kZAfterMatchCard});
    postNotification(notification::kHidePracoSprite);
}

void GamePlay::continueFromUpsell()
{
    // The manager lets go of the HUD below, so a card that is closed twice leads on only once.
    if (!manager.hud)
        return;
    leaving = true;
    manager.MatchEnded();
    manager.endGame();
    stopMatchSounds();
    if (isTournament(m_game.gameMode)) {
        TournamentManager::forMode(m_game.gameMode).checkNextMatch();
        logInfo("chk next match end");
        logInfo("%s", leaveToTournamentName(m_game.gameMode));
        logInfo("rem by tag done");
    }
    showInterstitial();
}

void GamePlay::showInterstitial()
{
    Director::sharedDirector().replaceScene(create<InterstitialLayer>()->scene());
}

} // namespace doraven
