#include "match/twoplayer/TwoPlayerMatch.h"

#include "core/GameState.h"
#include "match/overlays/EndScreen.h"
#include "match/scene/MatchLayers.h"
#include "match/scoring/TManager.h"
#include "match/twoplayer/DVBowlingOptionsLayer.h"
#include "match/twoplayer/MultiplayerHelper.h"

#include <utility>

namespace doraven {

void TwoPlayerMatch::updateOverlays()
{
    if (leaving || !m_game.matchRunning)
        return;
    // The scene cannot answer a request for the pause itself while the other player holds it still.
    if (m_game.isPaused && !m_pauseMenu)
        pauseMenu();
    // The other player's pause holds this device still too, where it would only put its layer up. Live, the batting
    // device would go on with the ball in flight, and the end of the pause would then take the ball for finished:
    // "BOWLER IS CHOOSING A DELIVERY" would come up over it, and the next one be asked for.
    const bool still = m_pauseMenu || isHeldByPeer();
    if (still && !isPaused())
        pauseAllSelectors();
    else if (!still && isPaused())
        resumeAllSelectors();

    // Under the pause menu even the picture of the innings' end goes, which would otherwise stand over the menu.
    if (m_pauseMenu)
        hideWaitingLayers();
    else
        showWaitingLayers();
    if (m_peerResumed && !m_pauseMenu && !isHeldByPeer() && fieldLayer && kMPState != kMPSNewInnings) {
        m_peerResumed = false;
        peerResumed();
    }
    const bool choosing = m_picker && !m_waitingLayer && !m_pauseMenu;
    if (m_picker)
        m_picker->setVisible(choosing);
    if (scoreCard)
        scoreCard->setVisible(!m_waitingLayer);

    const bool needsRoom = still || choosing || scoreCard || kMPState == kMPSNewInnings || m_hudHeldBack;
    setHudVisible(!needsRoom);
    const bool covered = needsRoom || m_waitingLayer || m_endScreen;
    if (covered && !isBlurredBgShown())
        addBlurredBg();
    else if (!covered && isBlurredBgShown())
        removeBlurredBg();
}

/// Neither the break between the innings, which lasts on the bowling device until the chase is ready, nor the result
/// has anything in it that a pause would have to hold back.
bool TwoPlayerMatch::isHeldByPeer() const
{
    return m_peerPaused && fieldLayer && kMPState != kMPSNewInnings && !m_game.matchOver;
}

void TwoPlayerMatch::showWaitingLayers()
{
    if (isHeldByPeer())
        showWaitingPauseMenuScreen();
    else if (kMPState == kMPSNewInnings)
        showInningsEndScreen();
    else if (kMPState == kMPSPlaying && peerShowingScoreCard)
        showWaitingUmpireScreen();
    else if (kMPState == kMPSPlaying && m_game.isBatting)
        showWaitingForBowlerScreen();
    else
        hideWaitingLayers();
}

/// The pause menu takes the waiting layers down, and `showWaitingLayers` brings the wait for the umpire or for the
/// bowler back over the field as soon as it has gone.
bool TwoPlayerMatch::fieldStaysCoveredAfterPause() const
{
    const bool waits = !isHeldByPeer() && kMPState == kMPSPlaying && (peerShowingScoreCard || m_game.isBatting);
    return GamePlay::fieldStaysCoveredAfterPause() || waits;
}

void TwoPlayerMatch::hideWaitingLayers()
{
    if (m_waitingLayer)
        std::exchange(m_waitingLayer, nullptr)->removeFromParent();
}

void TwoPlayerMatch::showWaitingLayer(WaitingLayerKind kind)
{
    if (m_waitingLayer && m_waitingLayer->kind == kind)
        return;
    if (kind == kOpponentPaused)
        logInfo("showing pause menu waiting screen as peer paused the game");
    hideWaitingLayers();
    addBlurredBg();
    m_waitingLayer = addChild(create<DVWaitingLayer>(kind, [this] { quitFromOverlay(); }), {.z = kZWaitingLayer});
}

void TwoPlayerMatch::showBallSelectionScreen()
{
    const auto choose = [this](int code) { sendDelivery(code); };
    const auto quit = [this] { quitFromOverlay(); };
    addBlurredBg();
    m_picker = addChild(create<DVBowlingOptionsLayer>(manager.bowler->bowlerType, m_game.batHand, choose, quit),
                        {.z = kZBallSelection});
}

void TwoPlayerMatch::pauseMenu()
{
    const bool opens = !m_pauseMenu;
    GamePlay::pauseMenu();
    if (!opens || !m_pauseMenu)
        return;
    m_link.sendPauseMenu();
    updateOverlays();
}

void TwoPlayerMatch::resumePMenu()
{
    if (!m_pauseMenu)
        return;
    GamePlay::resumePMenu();
    if (m_pauseMenu)
        return;
    m_hudHeldBack = false;
    m_link.sendResumeFromPauseMenu();
    updateOverlays();
}

void TwoPlayerMatch::quitPMenu()
{
    if (leaving || scoreCard)
        return;
    GamePlay::quitPMenu();
}

void TwoPlayerMatch::reportQuit()
{
    GamePlay::reportQuit();
    m_game.mpMatchFinished = true;
    m_link.sendDisconnectSession();
}

/// The other player's pause may be hiding a score card.
void TwoPlayerMatch::quitFromOverlay()
{
    closeScoreCard();
    quitPMenu();
}

void TwoPlayerMatch::displayScoreBoard()
{
    if (scoreCard)
        return;
    GamePlay::displayScoreBoard();
    if (!showsSharedScoreCard())
        return;
    if (m_game.matchOver)
        logInfo("Sending score card at match end +++++++++++");
    m_link.sendScoreCard();
}

void TwoPlayerMatch::removeScoreCard()
{
    const bool shared = !leaving && showsSharedScoreCard();
    GamePlay::removeScoreCard();
    if (!shared)
        return;
    m_hudHeldBack = false;
    const bool goesOn = !m_game.matchOver && !inningsChangePending;
    m_waitingForPeersCard = goesOn && peerShowingScoreCard;
    m_cardsResolved = goesOn && !peerShowingScoreCard;
    m_link.sendRemoveScoreCard();
    if (inningsChangePending)
        resetAfterInnings();
}

void TwoPlayerMatch::displayMatchEndScreen()
{
    showEndScreen(create<EndScreen>(mpResult, mpMercyWin));
}

} // namespace doraven
