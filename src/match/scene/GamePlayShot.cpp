#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "core/Text.h"
#include "engine/platform/Entropy.h"
#include "engine/scene/MotionStreak.h"
#include "layout/Resolution.h"
#include "match/rigs/Ball.h"
#include "match/scene/Field.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/TapMarker.h"
#include "match/scoring/ShotRules.h"

#include <utility>

namespace doraven {
namespace {

/// The frames of a shot at which the ball reaches the keeper, breaks the stumps, or has rolled back onto them.
constexpr float kKeeperFrame = 2;
constexpr float kBowledFrame = 3;
constexpr float kPlayedOnFrame = 58;
/// The trail starts clear of the bat.
constexpr float kTrailFrame = 2;

/// The bat makes no difference in the academy, nor between two players.
BatType batInUse(GameMode mode)
{
    const bool equalBats = mode == kModeAcademy || mode == kModeTwoPlayer;
    return equalBats ? kBatStandard : PurchaseManager::sharedHelper().getSelectedBatType();
}

Colour trailColour(BatType bat)
{
    switch (bat) {
    case kBatPro:
        return ccc3FromUInt(0x00FF00);
    case kBatClub:
        return ccc3FromUInt(0x0066FF);
    case kBatElite:
        return ccc3FromUInt(0xFFCC00);
    case kBatDominator:
        return ccc3FromUInt(0xFFFFFF);
    default:
        return ccc3FromUInt(0xFF0000);
    }
}

} // namespace

void GamePlay::ccTouchesBegan(const Touch& touch)
{
    constexpr float kTapImageSeconds = 1.5f;
    if (m_game.isPaused || leaving || m_delivery.phase != Delivery::Phase::flight || m_delivery.tapped)
        return;
    // The ball's only tap: no finger is heard again until the next ball.
    setTouchEnabled(false);
    const ShotSide area = hitAreaAt(touch.location);
    if (area != ShotSide::none) {
        tapMarker->showTap(area);
        performSelectorAfterDelay([this] { tapMarker->resetTapButtonImage(showsHint()); }, kTapImageSeconds);
    }

    m_game.shotDirection = sideForHand(area, m_game.batHand);
    m_game.shotTiming = area == ShotSide::none ? 0 : m_delivery.timingClock;
    playStroke(m_game.shotDirection, m_game.shotTiming, static_cast<int>(nextArc4random() % kShotVariants));
}

/// Heard only while a ball in flight waits for its tap, so only from a finger that was put down before the ball left
/// the bowler's hand.
void GamePlay::ccTouchesEnded(const Touch& /*touch*/)
{
    if (m_game.isPaused)
        return;
    m_game.bowlingBannerShown = false;
    logInfo("bowlingBannerDisplayed FALSE");
    if (gameState == GamePlayState::newOverS)
        waitAfterBowlingBanner();
}

void GamePlay::playStroke(ShotSide side, float timing, int variant)
{
    if (std::exchange(m_delivery.tapped, true))
        return;
    m_delivery.tapTiming = timing;
    m_delivery.timingClock = 0;
    const BattingAction* action = m_delivery.battingAction->forSide(side);
    if (!action)
        return;

    // A stroke at a ball that has gone by is only for show. Timed as late, it would still meet the bat's bonus, which
    // would turn a batsman who is bowled already into a dot ball while his stumps break and the card says "Bowled by".
    const bool inTime = !m_delivery.ballMissed && timing <= kBallAtBat;
    if (inTime && action->stroke == Stroke::timed)
        checkTiming();
    // The stroke starts at the pace of its timing, so that the bat meets the ball; what comes of it may then set the
    // pace back for the rest of the ball.
    fieldLayer->batsman->playBatsmanAnimationWithRestoreFrame(action->batAnimation, Batsman::kReady,
                                                              m_game.framePeriod);
    if (!inTime)
        return;
    if (action->stroke == Stroke::timed)
        playTimedStroke(*action, variant);
    else if (action->stroke == Stroke::leave)
        checkLBW(*action);
}

void GamePlay::playTimedStroke(const BattingAction& action, int variant)
{
    if (m_delivery.lastBallRuns == 0)
        return ballMiss();

    m_game.shotVariant = variant;
    const std::string name = shotName(action.batAnimation, m_delivery.lastBallRuns, variant);
    logInfo("BAT ANIMATION NAME : %s", name.c_str());
    if (const BallPath* shot = setShotData(name)) {
        if (m_delivery.lastBallRuns == kOut)
            checkDismissal(*shot);
        checkFielderAI(*shot);
    }
}

void GamePlay::checkTiming()
{
    constexpr float kSoundLag = 3;
    const float timing = m_delivery.tapTiming;
    if (!isInTime(timing))
        return;
    m_delivery.lastBallRuns = resultForTiming(timing);
    m_game.framePeriod = strokeFrameLength(timing) * Resolution::GAME_FPS;
    if (m_delivery.lastBallRuns > 0)
        afterBeats(kBallAtBat - timing + kSoundLag, [this] { playSound(); });
    updateShotForBat();
}

void GamePlay::updateShotForBat()
{
    const double chance = PurchaseManager::sharedHelper().selectedBatPowerup / 100;
    if (batInUse(m_game.gameMode) == kBatStandard || chance <= 0)
        return;
    if (chance >= static_cast<double>(nextLrand48()) * 0x1p-31)
        m_delivery.lastBallRuns = improvedResult(m_delivery.lastBallRuns);
}

void GamePlay::ballMiss()
{
    if (m_delivery.lastBallRuns != 0 || std::exchange(m_delivery.ballMissed, true))
        return;
    const BattingAction& action = m_delivery.battingAction->noKey;
    if (action.out == Dismissal::bowled) {
        // A ball at the head that is left alone goes over the stumps.
        if (action.batAnimation == "head")
            return;
        dismiss(Delivery::kBowledBy);
        m_delivery.bowledPending = true;
    } else if (action.ballAnimation == "body") {
        if (action.out == Dismissal::lbw)
            dismiss("LBW by ");
        setShotData(action.ballAnimation);
    }
}

const BallPath* GamePlay::setShotData(std::string_view name)
{
    const BallPath* shot = lookUp(m_game.ballAnimations, name);
    if (shot)
        ball->setShot(*shot, goesBehindWicket(name));
    return shot;
}

void GamePlay::playShot()
{
    m_delivery.phase = Delivery::Phase::shot;
    setTouchEnabled(false);
    if (m_delivery.bowledOffShot)
        playThickEdge();
    if (m_delivery.pendingCatch)
        playBigHit();
    if (m_delivery.lastBallRuns == 6)
        setupSixTrail();
    playShotAnimation(m_delivery.deliveryClock - static_cast<float>(m_game.timingBatFrame));
}

void GamePlay::playShotAnimation(float frames)
{
    const float cursor = ball->updateShot(frames);
    if (m_delivery.keeperCatchPending && cursor >= kKeeperFrame) {
        m_delivery.keeperCatchPending = false;
        Field::bringInFront(*ball);
    }
    if (m_delivery.bowledPending && cursor >= kBowledFrame) {
        Field::bringInFront(*ball);
        bowled();
    }
    if (m_delivery.bowledOffShot && cursor >= kPlayedOnFrame)
        bowled();
    moveFielders();
    projectileTrail();
    if (ball->shotEnded()) {
        if (m_delivery.bowledAtOnce)
            logInfo("Bowled");
        endFlight();
    }
}

void GamePlay::setupSixTrail()
{
    constexpr float kFadeSeconds = 0.25f;
    constexpr float kShortestSegment = 1;
    const Colour colour = trailColour(batInUse(m_game.gameMode));
    sixTrail =
        addChild(create<MotionStreak>(kFadeSeconds, kShortestSegment, resolution().scaled(4), colour, "six_trail.png"),
                 {.z = kZSixTrail});
}

void GamePlay::projectileTrail()
{
    if (!sixTrail)
        return;
    if (ball->shotEnded())
        return std::exchange(sixTrail, nullptr)->removeFromParent();

    const Resolution& r = resolution();
    const Point place = ball->ballSprite->position();
    const bool inDesign = place.x > r.SCREEN_OFFSET_X && place.x < r.WINDOW_WIDTH - r.SCREEN_OFFSET_X;
    sixTrail->setVisible(inDesign && place.y < r.WINDOW_HEIGHT);
    if (!sixTrail->isVisible() || ball->shotCursor <= kTrailFrame)
        return;
    // A left-hander's trail follows the middle of the ball across the mirrored field; a right-hander's follows the
    // corner that the ball's picture is drawn from.
    const bool mirrored = m_game.batHand == Hand::left;
    sixTrail->moveHeadTo(mirrored ? fieldLayer->convertToWorldSpace(place) : ball->ballSprite->convertToWorldSpace({}));
}

} // namespace doraven
