#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "engine/base/Numbers.h"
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

void useTiming(GameState& game, const DeliveryTiming& timing)
{
    game.timingStartFrame = timing.start;
    game.timingBatFrame = timing.bat;
    game.timingBehindFrame = timing.behind;
}

/// The game frames since the ball reached the timing's start frame, read from where the ball is rather than added up
/// step by step. A clock that took a step only once the ball had reached that frame before the step would lag the
/// ball by up to a step, and so move the windows with the display's rate: at 60 frames a second by half a frame for
/// fast and medium balls, at 30 by more than a window for a medium ball. Read from the ball, the ball is at the bat at
/// 21 and the windows are the same at any rate. It is rounded to a hundredth of a frame, so that the sum of the
/// display's steps cannot decide a window by its last digit.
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
    fieldLayer->placeChasingFielder(false);
    m_game.framePeriod = Resolution::GAME_FPS;

    removeBall();
    m_delivery = {};
    setDeliveryCode();
    if (!m_delivery.path || !m_delivery.battingAction)
        return;
    ball = std::make_unique<Ball>(*m_delivery.path);
    fieldLayer->addBall(*ball);

    if (!showsHint())
        return playPracometer();
    tapMarker->showHint(sideForHand(m_delivery.path->bestShot, m_game.batHand));
    fieldLayer->showBounceSpot(m_delivery.path->hitPoint);
    m_delivery.phase = Phase::hint;
    m_delivery.countdown = Field::kBounceSpotSeconds / Resolution::GAME_FPS;
}

bool GamePlay::showsHint() const
{
    return m_game.isPowerOverOn && !m_game.isMultiplayer;
}

void GamePlay::setDeliveryCode()
{
    DeliveryCode& code = m_delivery.deliveryCode;
    if (m_game.isMultiplayer) {
        code = m_game.currentBowl;
        // Both devices time the ball by the pace of its code, not the bowling device by its bowler's. The medium
        // table's 3122 and 3222 have paths of 28 frames, short of a medium bat frame of 30, so there a scoring stroke
        // would never be booked, and a ball left alone would be a dot where the batting device books it bowled; and
        // the spinners' 2122 and 2222 end before their behind frame of 47, so a bowled ball would never be booked.
        setTimingForCode(code);
    } else {
        if (inSkillTest() && SMManager::sharedManager().currentLevel > kLastLevelWithOneBowler) {
            chooseRandomBowlerForBall();
        } else {
            setBowlCodes(manager.bowler->bowlerType, m_game.batHand);
            setTiming(manager.bowler->bowlerType);
        }
        if (!deliveryCodes.empty())
            code = deliveryCodes[nextArc4random() % deliveryCodes.size()];
    }
    m_delivery.battingAction = lookUp(m_game.battingActions, code);
    m_delivery.path = lookUp(m_game.ballAnimations, code);
}

void GamePlay::setBowlCodes(BowlerType style, Hand batHand)
{
    deliveryCodes = (batHand == Hand::left ? m_game.bowlingCodesLeft : m_game.bowlingCodes)[style];
}

void GamePlay::chooseRandomBowlerForBall()
{
    const BowlerType style = getRandomBowlerStyle();
    setBowlCodes(style, Hand::right);
    setTiming(style);
}

void GamePlay::setTiming(BowlerType style)
{
    useTiming(m_game, timingForStyle(style));
}

void GamePlay::setTimingForCode(const DeliveryCode& code)
{
    if (const std::optional<DeliveryTiming> timing = timingForCode(leadingInt(code)))
        useTiming(m_game, *timing);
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
    fieldLayer->bowler->playBowlerAnimationWithCallback(runUp, {});
    if (!watching)
        fieldLayer->batsman->playBatsmanAnimationWithRestoreFrame("tap", Batsman::kReady);
    m_delivery.phase = Phase::runUp;
    m_delivery.countdown += static_cast<float>(fieldLayer->bowler->lengthOf(runUp));
}

void GamePlay::throwBall()
{
    fieldLayer->bowler->playBowlerAnimationWithRestoreFrame("bowl2", Rig::kAtRest);
    bowlDelivery();
}

/// The ball's first step is what the run-up's last step left over, for the reason that `timingAt` gives: a first step
/// of its own would put the ball, and the timing with it, a step behind at a low display rate.
void GamePlay::bowlDelivery()
{
    m_delivery.phase = Phase::flight;
    setTouchEnabled(!(m_game.isMultiplayer && m_game.isBowling));
    ballStart(-m_delivery.countdown);
}

void GamePlay::ballStart(float frames)
{
    const float cursor = ball->updateBall(frames);
    const auto hasReached = [cursor](int frame) { return cursor >= static_cast<float>(frame); };
    m_delivery.deliveryClock = cursor;
    if (!m_delivery.tapped)
        m_delivery.timingClock = timingAt(cursor, m_game.timingStartFrame);

    if (hasReached(m_game.timingBatFrame)) {
        ballMiss();
        if (ball->hasShot())
            return playShot();
    }
    if (hasReached(m_game.timingBehindFrame)) {
        Field::bringInFront(*ball);
        if (m_delivery.bowledPending)
            bowled();
    }
    if (ball->deliveryEnded())
        endFlight();
}

/// However short a path is, its end settles the ball.
void GamePlay::endFlight()
{
    m_delivery.phase = Phase::dead;
    ball->hide();
    if (m_delivery.bowledPending || m_delivery.bowledOffShot)
        bowled();
    bowlCompleted();
}

void GamePlay::removeBall()
{
    m_delivery.phase = Phase::dead;
    ball.reset();
}

} // namespace doraven
