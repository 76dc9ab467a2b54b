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

/// Written wherever the exchange of the next ball begins afresh: after a ball that has not ended the match, once both
/// score cards have closed, at the end of the other player's pause unless a delivery is being chosen, and as the
/// second innings starts. The exchange itself is begun only where nothing is in hand. At the end of a pause, or as
/// the field is built again, a delivery that is held would be bowled a second time on a batting device, and a picker
/// would be raised over the ball on a bowling one.
void logReset()
{
    logInfo("RESET MULTIPLAYER DATA CALLED");
}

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
    // A match that the link has given up has been led back to the team choice already, which would otherwise be
    // left again a moment after it had come up, for a copy of itself.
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
        logInfo("kScoreCardBannerView received. peer is still showing scorecard, be patient.");
        peerShowingScoreCard = true;
        break;
    case kGameResumed:
        peerClosedScoreCard();
        break;
    case kPauseMenu:
        logInfo("Peer paused the game");
        m_peerPaused = true;
        break;
    case kResumePause:
        logInfo("Peer resumed the game from pause menu");
        m_peerPaused = false;
        m_peerResumed = true;
        break;
    case kSecondInnings:
        secondInningsReceived = true;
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
    if (!known || !m_game.isBatting || m_received.delivery || inningsChangePending)
        return false;
    logInfo("current bowl %s", code.c_str());
    m_received.delivery = code;
    return true;
}

bool TwoPlayerMatch::receiveShot(std::string_view value)
{
    if (kMPState != kMPSBowlCodeSent || m_received.shot)
        return false;
    m_received.shot = parseBatCode(value);
    if (!m_received.shot)
        return false;
    logInfo("Shot direction was %s", shotSideName(m_received.shot->direction));
    logInfo("Shot timing was %f", m_received.shot->timing);
    logInfo("random value is %d", m_received.shot->variant);
    return true;
}

void TwoPlayerMatch::peerClosedScoreCard()
{
    logInfo("kGameResumed, peer removed Score Card");
    peerShowingScoreCard = false;
    m_received.cardClosedAfterShot = m_received.shot.has_value();
    if (showsSharedScoreCard()) {
        logInfo("we are still showing scorecard, where the peer has moved on to umpire waiting layer");
        m_link.sendScoreCard();
    } else if (std::exchange(m_waitingForPeersCard, false)) {
        logInfo("kMPState = kMPSWaitingScoreCard, changing it to kMPSResumeFromScoreCard");
        m_cardsResolved = true;
    }
}

bool TwoPlayerMatch::mayHoldLastBall() const
{
    return m_game.inningsNumber == 2 && m_received.cardClosedAfterShot;
}

void TwoPlayerMatch::gameLoop()
{
    if (kMPState == kMPSNewInnings && m_game.isBowling && !secondInningsReceived)
        return;
    if (takeStateChange()) {
        if (state() == GamePlayState::scoreBoardS)
            return displayScoreBoard();
        if (state() == GamePlayState::newOverS)
            startNewOver();
        resetMultiplayerDataAfterBall();
    }
    multiplayerGameLoop();
}

void TwoPlayerMatch::resetMultiplayerDataAfterBall()
{
    kMPState = kMPSPlaying;
    enterState(m_game.isBatting ? GamePlayState::playBallS : GamePlayState::waitShotS);
    if (m_game.isBowling)
        showBallSelectionScreen();
}

void TwoPlayerMatch::peerResumed()
{
    logInfo("removeBlurredBg() in kMPSGameResumed");
    m_hudHeldBack = m_waitingLayer || m_picker;
    if (!m_picker)
        logReset();
}

void TwoPlayerMatch::multiplayerGameLoop()
{
    if (std::exchange(m_cardsResolved, false)) {
        logInfo("kMPSResumeFromScoreCard");
        logReset();
    }
    if (kMPState == kMPSPlaying && m_received.delivery) {
        logInfo("removeBlurredBg() in kMPSSelectedBallReceived ");
        m_game.currentBowl = *m_received.delivery;
        bowlMultiplayer(GamePlayState::playBallS);
    } else if (kMPState == kMPSBowlCodeSent && m_received.shot) {
        logInfo("removing bowling options layer in kMPSBatsmanAnimationReceived");
        std::exchange(m_picker, nullptr)->removeFromParent();
        logInfo("kMPSBatsmanAnimationReceived in bowling team");
        bowlMultiplayer(GamePlayState::replayShotS);
    }
}

void TwoPlayerMatch::sendDelivery(int code)
{
    m_game.currentBowl = std::to_string(code);
    kMPState = kMPSBowlCodeSent;
    NetHelper::initBowlCode(code);
}

void TwoPlayerMatch::bowlMultiplayer(GamePlayState state)
{
    kMPState = kMPSBallSelected;
    m_hudHeldBack = false;
    enterState(state);
    playBowlerAnimation();
}

void TwoPlayerMatch::ccTouchesBegan(const Touch& touch)
{
    if (isPaused() || m_delivery.tapped)
        return;
    m_delivery.timingClock = timingAsSent(m_delivery.timingClock, m_delivery.ballMissed);
    GamePlay::ccTouchesBegan(touch);
}

void TwoPlayerMatch::ballStart(float frames)
{
    if (m_received.shot && m_received.shot->timing > 0)
        ballStartMultiplayer(frames);
    GamePlay::ballStart(frames);
}

/// The two devices' frames do not fall alike. What must be the same on both is whether the stroke came before the
/// ball reached the bat or after it.
void TwoPlayerMatch::ballStartMultiplayer(float frames)
{
    const float timing = m_received.shot->timing;
    const bool due = m_delivery.deliveryClock + frames >= static_cast<float>(m_game.timingStartFrame) + timing;
    if (due && (isInTime(timing) || m_delivery.ballMissed))
        multiplayerEngine();
}

void TwoPlayerMatch::multiplayerEngine()
{
    if (m_delivery.tapped)
        return;
    const BatCode& shot = *m_received.shot;
    if (shot.direction != ShotSide::none)
        logInfo("%s", shot.direction == ShotSide::right ? "RIGHT BUTTON PRESSED" : "LEFT BUTTON PRESSED");
    logInfo("batAction assigned");
    if (const BattingAction* action = m_delivery.battingAction->forSide(shot.direction))
        logInfo("stroke : %i", static_cast<int>(action->stroke));
    playStroke(shot.direction, shot.timing, shot.variant);
}

void TwoPlayerMatch::updateOverStats()
{
    m_received = {};
    m_shotUnsent = m_game.isBatting;
}

void TwoPlayerMatch::sendShot()
{
    if (std::exchange(m_shotUnsent, false))
        m_link.sendBatCode();
}

void TwoPlayerMatch::MatchEnds()
{
    if (m_game.inningsNumber == 2) {
        checkMultiplayerMatchEnd();
    } else if (manager.isInningsComplete()) {
        m_game.targetScore = manager.runs;
        inningsChangePending = true;
        secondInningsReceived = false;
    }
    if (!m_link.isOpen() && !m_game.matchOver && !leaving)
        m_link.abandonMatch();
    // A dot ball is led on from at once, and its shot is sent after that.
    if (m_delivery.lastBallRuns != 0)
        sendShot();
}

void TwoPlayerMatch::ballCountUpdate()
{
    GamePlay::ballCountUpdate();
    if (!m_game.matchOver && !leaving)
        logReset();
    sendShot();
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
    mpResult = m_game.isBatting ? verdict.result : mirrored(verdict.result);
    mpMercyWin = verdict.byMercy;
    if (verdict.underMercyRule)
        logInfo("MERCY WIN");
    m_game.matchOver = true;
    // Set with the last ball rather than with the card that follows it: a link lost in between would otherwise be
    // taken for the abandonment of a match that has been decided.
    m_game.mpMatchFinished = true;
    FlurryHelper::sharedHelper().logFlurryEvent("2P unique games completed");
}

void TwoPlayerMatch::resetAfterInnings()
{
    logInfo("reset innings Called +++++++++++++_____________");
    inningsChangePending = false;
    kMPState = kMPSNewInnings;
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
    if (m_game.isBatting) {
        logInfo("Sending Second innings to Peer");
        m_link.sendSecondInnings();
    }
    logReset();
}

} // namespace doraven
