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
    if (m_game.isPaused)
        pauseMenu();
    const bool still = m_pauseMenu || isHeldByPeer();
    if (still && !isPaused())
        pauseAllSelectors();
    else if (!still && isPaused())
        resumeAllSelectors();

    if (m_pauseMenu)
        hideWaitingLayers();
    else
        showWaitingLayers();
    const bool choosing = m_picker && !m_waitingLayer && !m_pauseMenu;
    if (m_picker)
        m_picker->setVisible(choosing);
    if (scoreCard)
        scoreCard->setVisible(!m_waitingLayer);

    const bool needsRoom = still || choosing || scoreCard || kMPState == kMPSNewInnings;
    setHudVisible(!needsRoom);
    if (needsRoom || m_waitingLayer || m_endScreen)
        addBlurredBg();
    else
        removeBlurredBg();
}

/// Neither the break between the innings nor the result has anything in it that a pause would have to hold back.
bool TwoPlayerMatch::isHeldByPeer() const
{
    return m_peerPaused && fieldLayer && !m_game.matchOver;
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
    m_waitingLayer = addChild(create<DVWaitingLayer>(kind, [this] { quitFromOverlay(); }), {.z = kZWaitingLayer});
}

void TwoPlayerMatch::showBallSelectionScreen()
{
    const auto choose = [this](int code) { sendDelivery(code); };
    const auto quit = [this] { quitFromOverlay(); };
    m_picker = addChild(create<DVBowlingOptionsLayer>(manager.bowler->bowlerType, m_game.batHand, choose, quit),
                        {.z = kZBallSelection});
}

void TwoPlayerMatch::pauseMenu()
{
    if (m_pauseMenu)
        return;
    GamePlay::pauseMenu();
    if (!m_pauseMenu)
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
    m_link.sendResumeFromPauseMenu();
    updateOverlays();
}

void TwoPlayerMatch::quitPMenu()
{
    if (leaving || scoreCard)
        return;
    m_game.mpMatchFinished = true;
    m_link.sendDisconnectSession();
    GamePlay::quitPMenu();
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
    if (leaving || !showsSharedScoreCard())
        return GamePlay::removeScoreCard();
    if (!peerShowingScoreCard)
        logInfo("kMPSResumeFromScoreCard");
    m_link.sendRemoveScoreCard();
    if (!inningsChangePending)
        return GamePlay::removeScoreCard();
    closeScoreCard();
    resetAfterInnings();
}

void TwoPlayerMatch::displayMatchEndScreen()
{
    showEndScreen(create<EndScreen>(mpResult, mpMercyWin));
}

} // namespace doraven
