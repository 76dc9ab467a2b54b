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

    const std::optional<WaitingLayerKind> reason = reasonToWait();
    showWaitingLayer(reason);
    const bool choosing = m_picker && !reason && !m_pauseMenu;
    if (m_picker)
        m_picker->setVisible(choosing);
    if (scoreCard)
        scoreCard->setVisible(!reason);

    const bool needsRoom = still || choosing || scoreCard || reason == kInningsEnd;
    setHudVisible(!needsRoom);
    if (needsRoom || reason || m_endScreen)
        addBlurredBg();
    else
        removeBlurredBg();
}

/// Neither the break between the innings nor the result has anything in it that a pause would have to hold back.
bool TwoPlayerMatch::isHeldByPeer() const
{
    return m_peer.paused && fieldLayer && !m_game.matchOver;
}

std::optional<WaitingLayerKind> TwoPlayerMatch::reasonToWait() const
{
    if (m_pauseMenu)
        return std::nullopt;
    if (isHeldByPeer())
        return kOpponentPaused;
    if (m_exchange == kMPSNewInnings)
        return kInningsEnd;
    if (m_exchange == kMPSPlaying && m_peer.showingScoreCard)
        return kWaitingForUmpire;
    if (m_exchange == kMPSPlaying && m_game.isBatting)
        return kWaitingForBowler;
    return std::nullopt;
}

void TwoPlayerMatch::showWaitingLayer(std::optional<WaitingLayerKind> kind)
{
    if (m_waitingLayer && m_waitingLayer->kind() != kind)
        std::exchange(m_waitingLayer, nullptr)->removeFromParent();
    if (kind && !m_waitingLayer)
        m_waitingLayer = addChild(create<DVWaitingLayer>(*kind, [this] { quitFromOverlay(); }), {.z = kZWaitingLayer});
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
    m_link.send({kPauseMenu});
    updateOverlays();
}

void TwoPlayerMatch::resumePMenu()
{
    if (!m_pauseMenu)
        return;
    GamePlay::resumePMenu();
    if (m_pauseMenu)
        return;
    m_link.send({kResumePause});
    updateOverlays();
}

void TwoPlayerMatch::quitPMenu()
{
    if (leaving || scoreCard)
        return;
    m_game.mpMatchFinished = true;
    m_link.send({kDisconnect});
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
    if (showsSharedScoreCard())
        m_link.send({kScoreCardBannerView});
}

void TwoPlayerMatch::removeScoreCard()
{
    if (leaving || !showsSharedScoreCard())
        return GamePlay::removeScoreCard();
    m_link.send({kGameResumed});
    if (!m_inningsChangePending)
        return GamePlay::removeScoreCard();
    closeScoreCard();
    resetAfterInnings();
}

void TwoPlayerMatch::displayMatchEndScreen()
{
    playCheer();
    showEndScreen(create<EndScreen>(m_verdict.result, m_verdict.byMercy));
}

} // namespace doraven
