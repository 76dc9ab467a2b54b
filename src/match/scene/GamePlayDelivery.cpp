#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "engine/platform/Entropy.h"
#include "layout/Resolution.h"
#include "match/academy/SMManager.h"
#include "match/rigs/Ball.h"
#include "match/scene/Field.h"
#include "match/scene/TapMarker.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace doraven {
namespace {

using Phase = Delivery::Phase;

/// Skill tests above this level draw a new style of bowling for every ball.
constexpr int kLastLevelWithOneBowler = 13;

BowlerType getRandomBowlerStyle()
{
    constexpr std::array kStyles{kBowlerLegSpin, kBowlerFastInSwing, kBowlerFastOutSwing,
                                 kBowlerFast,    kBowlerMedium,      kBowlerOffSpin};
    return kStyles[nextArc4random() % kStyles.size()];
}

/// To a hundredth of a frame, so that rounding in the sum of the display's steps cannot decide a window.
float timingAt(float cursor, int startFrame)
{
    constexpr float kDivisions = 100;
    return std::round(std::max(cursor - static_cast<float>(startFrame), 0.0f) * kDivisions) / kDivisions;
}

} // namespace

void GamePlay::playBowlerAnimation()
{
    enablePauseButtons(true);
    setTouchEnabled(false);
    m_field->placeChasingFielder(false);
    m_game.framePeriod = Resolution::GAME_FPS;

    m_ball.reset();
    m_delivery = {};
    m_delivery.deliveryCode = chooseDeliveryCode();
    m_delivery.battingAction = lookUp(m_game.battingActions, m_delivery.deliveryCode);
    m_delivery.path = lookUp(m_game.ballAnimations, m_delivery.deliveryCode);
    if (!m_delivery.path || !m_delivery.battingAction)
        return;
    m_ball = std::make_unique<Ball>(*m_delivery.path);
    m_field->addBall(*m_ball);

    if (!showsHint())
        return playPracometer();
    m_tapMarker->showHint(sideForHand(m_delivery.path->bestShot, m_game.batHand));
    m_field->showBounceSpot(m_delivery.path->hitPoint);
    m_delivery.phase = Phase::hint;
    m_delivery.countdown = Field::kBounceSpotSeconds / Resolution::GAME_FPS;
}

bool GamePlay::showsHint() const
{
    return m_game.isPowerOverOn && !m_game.isMultiplayer;
}

DeliveryCode GamePlay::chooseDeliveryCode()
{
    if (m_game.isMultiplayer) {
        if (const std::optional<DeliveryTiming> timing = timingForCode(std::atoi(m_game.currentBowl.c_str())))
            setTiming(*timing);
        return m_game.currentBowl;
    }
    const bool skillTest = m_game.gameMode == kModeAcademy && m_game.isSkillTest;
    if (skillTest && SMManager::sharedManager().currentLevel > kLastLevelWithOneBowler)
        return randomDeliveryOf(getRandomBowlerStyle(), Hand::right);
    return randomDeliveryOf(m_manager.bowler->bowlerType, m_game.batHand);
}

DeliveryCode GamePlay::randomDeliveryOf(BowlerType style, Hand batHand)
{
    setTiming(timingForStyle(style));
    const std::vector<DeliveryCode>& codes =
        (batHand == Hand::left ? m_game.bowlingCodesLeft : m_game.bowlingCodes)[style];
    return codes.empty() ? DeliveryCode() : codes[nextArc4random() % codes.size()];
}

void GamePlay::setTiming(const DeliveryTiming& timing)
{
    m_game.timingStartFrame = timing.start;
    m_game.timingBatFrame = timing.bat;
    m_game.timingBehindFrame = timing.behind;
}

/// Each phase hands the next the part of a step that it did not need, so the ball is at the same place at the same
/// time whatever the display's rate.
void GamePlay::advanceDelivery(float frames)
{
    switch (m_delivery.phase) {
    case Phase::dead:
        return;
    case Phase::hint:
        if ((m_delivery.countdown -= frames) <= 0)
            playPracometer();
        return;
    case Phase::runUp:
        if ((m_delivery.countdown -= frames) <= 0)
            throwBall();
        return;
    case Phase::flight:
        return ballStart(frames);
    case Phase::shot:
        return playShotAnimation(frames);
    }
}

void GamePlay::playPracometer()
{
    const bool watching = m_game.isMultiplayer && m_game.isBowling;
    const char* runUp = watching ? "bowl1" : "bowl";
    m_field->bowler->playThen(runUp, {});
    if (!watching)
        m_field->batsman->play("tap", Batsman::kReady);
    m_delivery.phase = Phase::runUp;
    m_delivery.countdown += static_cast<float>(m_field->bowler->lengthOf(runUp));
}

void GamePlay::throwBall()
{
    m_field->bowler->play("bowl2", Rig::kAtRest);
    m_delivery.phase = Phase::flight;
    setTouchEnabled(!(m_game.isMultiplayer && m_game.isBowling));
    ballStart(-m_delivery.countdown);
}

void GamePlay::ballStart(float frames)
{
    const float cursor = m_ball->updateBall(frames);
    const auto hasReached = [cursor](int frame) { return cursor >= static_cast<float>(frame); };
    m_delivery.deliveryClock = cursor;
    if (!m_delivery.tapped)
        m_delivery.timingClock = timingAt(cursor, m_game.timingStartFrame);

    if (hasReached(m_game.timingBatFrame)) {
        ballMiss();
        if (m_ball->hasShot())
            return playShot();
    }
    if (hasReached(m_game.timingBehindFrame)) {
        Field::bringInFront(*m_ball);
        if (m_delivery.bowledPending)
            bowled();
    }
    if (m_ball->deliveryEnded())
        endFlight();
}

/// However short a path is, its end settles the ball.
void GamePlay::endFlight()
{
    m_delivery.phase = Phase::dead;
    m_ball->hide();
    if (m_delivery.bowledPending || m_delivery.bowledOffShot)
        bowled();
    bowlCompleted();
}

} // namespace doraven
