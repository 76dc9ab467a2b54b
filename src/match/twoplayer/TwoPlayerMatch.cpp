#include "match/twoplayer/TwoPlayerMatch.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Numbers.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"
#include "match/twoplayer/DVBowlingOptionsLayer.h"
#include "match/twoplayer/MultiplayerHelper.h"

#include <utility>

namespace doraven {
namespace {

constexpr std::string_view kOverlayTimer = "twoPlayerOverlays";
constexpr float kInningsBreakSeconds = 5;

} // namespace

TwoPlayerMatch::TwoPlayerMatch() : m_link(MultiplayerHelper::sharedHelper()) {}

void TwoPlayerMatch::onEnter()
{
    GamePlay::onEnter();
    // The scene's own timers stand still during a pause, which is when the overlays have most to do.
    Scheduler::sharedScheduler().schedule(kOverlayTimer, [this](float) { updateOverlays(); });
}

void TwoPlayerMatch::onExit()
{
    Scheduler::sharedScheduler().unschedule(kOverlayTimer);
    GamePlay::onExit();
    if (!m_abandoned)
        m_link.disconnectFromAllPeers();
}

void TwoPlayerMatch::abandon()
{
    m_abandoned = true;
    leaving = true;
}

bool TwoPlayerMatch::receive(const Message& message)
{
    switch (message.type) {
    case kBowlCode:
        return receiveDelivery(message.value);
    case kBatCode:
        return receiveShot(message.value);
    case kScoreCardBannerView:
        m_peer.showingScoreCard = true;
        break;
    case kGameResumed:
        peerClosedScoreCard();
        break;
    case kPauseMenu:
    case kResumePause:
        m_peer.paused = message.type == kPauseMenu;
        break;
    case kSecondInnings:
        m_peer.secondInningsStarted = true;
        break;
    default:
        break;
    }
    return true;
}

bool TwoPlayerMatch::receiveDelivery(std::string_view value)
{
    const DeliveryCode code = std::to_string(leadingInt(value));
    const bool known = m_game.battingActions.contains(code) && m_game.ballAnimations.contains(code);
    if (!known || !m_game.isBatting || m_peer.delivery || m_inningsChangePending)
        return false;
    m_peer.delivery = code;
    return true;
}

bool TwoPlayerMatch::receiveShot(std::string_view value)
{
    if (m_exchange != kMPSBowlCodeSent || m_peer.shot)
        return false;
    m_peer.shot = parseBatCode(value);
    return m_peer.shot.has_value();
}

void TwoPlayerMatch::peerClosedScoreCard()
{
    m_peer.showingScoreCard = false;
    m_peer.closedCardAfterShot = m_peer.shot.has_value();
    if (showsSharedScoreCard())
        m_link.send({kScoreCardBannerView});
}

bool TwoPlayerMatch::mayHoldLastBall() const
{
    return m_game.inningsNumber == 2 && m_peer.closedCardAfterShot;
}

void TwoPlayerMatch::gameLoop()
{
    if (m_exchange == kMPSNewInnings && m_game.isBowling && !m_peer.secondInningsStarted)
        return;
    if (takeStateChange()) {
        if (state() == GamePlayState::scoreBoardS)
            return displayScoreBoard();
        if (state() == GamePlayState::newOverS)
            startNewOver();
        awaitDelivery();
    }
    multiplayerGameLoop();
}

void TwoPlayerMatch::awaitDelivery()
{
    m_exchange = kMPSPlaying;
    enterState(m_game.isBatting ? GamePlayState::playBallS : GamePlayState::waitShotS);
    if (m_game.isBowling)
        showBallSelectionScreen();
}

void TwoPlayerMatch::multiplayerGameLoop()
{
    if (m_exchange == kMPSPlaying && m_peer.delivery) {
        m_game.currentBowl = *m_peer.delivery;
        bowlMultiplayer(GamePlayState::playBallS);
    } else if (m_exchange == kMPSBowlCodeSent && m_peer.shot) {
        std::exchange(m_picker, nullptr)->removeFromParent();
        bowlMultiplayer(GamePlayState::replayShotS);
    }
}

void TwoPlayerMatch::sendDelivery(int code)
{
    m_game.currentBowl = std::to_string(code);
    m_exchange = kMPSBowlCodeSent;
    m_link.send({kBowlCode, m_game.currentBowl});
}

void TwoPlayerMatch::bowlMultiplayer(GamePlayState state)
{
    m_exchange = kMPSBallSelected;
    enterState(state);
    m_game.shotDirection = ShotSide::none;
    m_game.shotTiming = 0;
    playBowlerAnimation();
}

void TwoPlayerMatch::ccTouchesBegan(const Touch& touch)
{
    if (isPaused() || m_delivery.tapped)
        return;
    m_delivery.timingClock = timingAsSent(m_delivery.timingClock);
    GamePlay::ccTouchesBegan(touch);
}

void TwoPlayerMatch::ballStart(float frames)
{
    if (m_peer.shot && m_peer.shot->timing > 0)
        multiplayerEngine(frames);
    GamePlay::ballStart(frames);
}

/// The two devices' frames do not fall alike. What must be the same on both is whether the stroke came before the
/// ball reached the bat or after it.
void TwoPlayerMatch::multiplayerEngine(float frames)
{
    const BatCode& shot = *m_peer.shot;
    const bool due = m_delivery.deliveryClock + frames >= static_cast<float>(m_game.timingStartFrame) + shot.timing;
    if (due && (shot.timing < kBallAtBat || m_delivery.ballMissed))
        playStroke(shot.direction, shot.timing, shot.variant);
}

void TwoPlayerMatch::updateOverStats()
{
    m_peer.delivery.reset();
    m_peer.shot.reset();
    m_peer.closedCardAfterShot = false;
    if (m_game.isBatting)
        m_link.send({kBatCode, formatBatCode({m_game.shotDirection, m_game.shotTiming, m_game.shotVariant})});
}

void TwoPlayerMatch::MatchEnds()
{
    if (m_game.inningsNumber == 2) {
        checkMultiplayerMatchEnd();
    } else if (manager.isInningsComplete()) {
        m_game.targetScore = manager.runs;
        m_inningsChangePending = true;
        m_peer.secondInningsStarted = false;
    }
    if (!m_link.isOpen() && !m_game.matchOver && !leaving)
        m_link.abandonMatch();
}

void TwoPlayerMatch::checkMultiplayerMatchEnd()
{
    const Verdict verdict = judgeChase({.target = m_game.targetScore,
                                        .runs = manager.runs,
                                        .lastBallRuns = std::max(m_delivery.lastBallRuns, 0),
                                        .wickets = manager.wickets,
                                        .ballsLeft = manager.oversLimit * kBallsPerOver - manager.ballsBowled()});
    if (verdict.result == ChaseResult::undecided)
        return;
    if (verdict.byMercy)
        logInfo("MERCY WIN");
    m_verdict = m_game.isBatting ? verdict : mirrored(verdict);
    m_game.matchOver = true;
    m_game.mpMatchFinished = true;
    FlurryHelper::sharedHelper().logFlurryEvent("2P unique games completed");
}

void TwoPlayerMatch::resetAfterInnings()
{
    m_inningsChangePending = false;
    m_exchange = kMPSNewInnings;
    setState(GamePlayState::newOverS);
    clearGameplayScene();

    std::swap(m_game.isBatting, m_game.isBowling);
    m_game.inningsNumber = 2;
    manager.changeInnings();
    resetScoresAndWickets();
    performSelectorAfterDelay([this] { startSecondInnings(); }, kInningsBreakSeconds);
}

void TwoPlayerMatch::startSecondInnings()
{
    if (leaving)
        return;
    removeBlurredBg();
    setupGameplayScene();
    if (m_game.isBatting)
        m_link.send({kSecondInnings});
}

} // namespace doraven
