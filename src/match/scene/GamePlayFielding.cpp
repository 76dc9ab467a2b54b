/*
 * Plays out what follows a delivery: wickets, catches, stops and sixes, then the umpire's signal
 * and the runs picture. The check methods book a result in m_delivery as flags and waiting
 * fielders, and moveFielders and the ball's flight act on them once the ball has come far enough.
 * Reactions that must wait for the ball go through afterBeats onto the scene's timers. The end of
 * the runs picture calls ballCountUpdate, so the signals and pop-ups before it read a score
 * without this ball.
 */
#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "engine/platform/Audio.h"
#include "layout/Resolution.h"
#include "match/rigs/Ball.h"
#include "match/scene/Field.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/PopUps.h"
#include "match/scoring/InningsRules.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"

#include <utility>

namespace doraven {
namespace {

constexpr float kBeatSeconds = 1.0f / 48;

/// The frames of a shot at which a fielder sets off for the ball, and at which one leaps at a six.
constexpr float kFielderFrame = 8;
constexpr float kJumpFrame = 39;

bool isDive(const Fielding& fielding)
{
    return fielding.animation.find("dive") != std::string::npos;
}

} // namespace

// Turns delivery frames into seconds at a fixed 48 to the second, whatever framePeriod is at the
// time: 14 beats are about 0.29 s.
void GamePlay::afterBeats(float beats, std::function<void()> reaction)
{
    performSelectorAfterDelay(std::move(reaction), beats * kBeatSeconds);
}

void GamePlay::dismiss(const char* how)
{
    m_delivery.lastBallRuns = kOut;
    m_delivery.dismissal = how + manager.bowler->name;
}

// A bowled wicket without a delay falls at the behind frame in ballStart, or in endFlight if the
// path ends sooner; one with a delay waits for endFlight. Any other dismissal that comes here is
// booked as a catch, while leg before goes through checkLBW.
void GamePlay::checkDismissal(const BallPath& shot)
{
    if (shot.out == Dismissal::bowled) {
        dismiss(Delivery::kBowledBy);
        (shot.delay ? m_delivery.bowledOffShot : m_delivery.bowledPending) = true;
        return;
    }
    dismiss("Caught off ");
    if (shot.out == Dismissal::keeper)
        checkKeeperOut();
    else
        checkFielderCatch(shot);
}

void GamePlay::checkFielderCatch(const BallPath& shot)
{
    if (!shot.fielder)
        return;
    // This points into the shot, so the path must outlive the wait until moveFielders takes the
    // catch.
    m_delivery.pendingCatch = &*shot.fielder;
    // A dive leaves the frame period as it is until playRemaining sets it when the animation ends.
    if (!isDive(*shot.fielder))
        m_game.framePeriod = Resolution::GAME_FPS;
}

void GamePlay::checkKeeperOut()
{
    constexpr float kAppealLag = 14;
    constexpr float kCheerLag = 16;
    const float beatsToBat = kBallAtBat - m_delivery.tapTiming;
    afterBeats(beatsToBat, playThickEdge);
    afterBeats(beatsToBat + kAppealLag, [this] { playFielders(); });
    afterBeats(beatsToBat + kCheerLag, [this] { playCheer(); });
    m_delivery.keeperCatchPending = true;
}

void GamePlay::checkLBW(const BattingAction& action)
{
    constexpr float kCheerSeconds = 0.8f;
    dismiss("LBW off ");
    // With a bat frame of 30 and the ball at 18, 12 beats remain and the fielders react after 0.25
    // s. The cheer is timed from this call instead.
    const float beatsToBat = static_cast<float>(m_game.timingBatFrame) - m_delivery.deliveryClock;
    afterBeats(beatsToBat, [this] { playFielders(); });
    afterBeats(beatsToBat, [this] { playAppeal(); });
    performSelectorAfterDelay([this] { playCheer(); }, kCheerSeconds);
    setShotData(action.ballAnimation);
}

void GamePlay::checkFielderAI(const BallPath& shot)
{
    const int runs = m_delivery.lastBallRuns;
    if ((runs == 3 || runs == 4) && shot.field && shot.fielder) {
        m_delivery.pendingStop = &*shot.fielder;
        fieldLayer->placeChasingFielder(shot.fielder->flip);
    }
    if (runs == 6)
        m_delivery.pendingJump = shot.jumpingFielder;
}

// The cursor moves in fractions and can step over a frame, say from 7.6 to 8.4, hence the >=
// tests. Emptying each waiting entry as it is read makes it fire once, though the cursor stays
// past the frame.
void GamePlay::moveFielders()
{
    if (ball->shotCursor >= kFielderFrame) {
        if (const Fielding* fielding = std::exchange(m_delivery.pendingCatch, nullptr))
            playFielderAnimation(*fielding);
        if (const Fielding* stop = std::exchange(m_delivery.pendingStop, nullptr))
            stopBall(*stop);
    }
    if (ball->shotCursor >= kJumpFrame) {
        if (const std::optional<int> jumper = std::exchange(m_delivery.pendingJump, std::nullopt))
            playSixAnimation(*jumper);
    }
}

void GamePlay::playFielderAnimation(const Fielding& fielding)
{
    Fielder& catcher = fieldLayer->fielder(fielding.index);
    const Fielder* diver = isDive(fielding) ? &catcher : nullptr;
    catcher.playFielderAnimationWithCallback(fielding.animation, [this, diver] { playRemaining(diver); });
}

void GamePlay::playRemaining(const Fielder* diver)
{
    m_game.framePeriod = Resolution::GAME_FPS;
    // The callback comes only after the animation, and removeBall leaves no ball to hide.
    if (ball)
        ball->hide();
    playAppeal();
    playCheer();
    fieldLayer->celebrate(diver);
}

void GamePlay::stopBall(const Fielding& fielding)
{
    fieldLayer->fielder(fielding.index).playFielderAnimationWithRestoreFrame(fielding.animation, Rig::kAtRest);
}

void GamePlay::playSixAnimation(int jumper)
{
    m_game.framePeriod = Resolution::GAME_FPS;
    fieldLayer->fielder(jumper).playFielderAnimationWithRestoreFrame("appealFielder", Rig::kAtRest);
}

void GamePlay::bowled()
{
    constexpr float kRoarSeconds = 0.2f;
    // Both flags are cleared first, so that endFlight does not break the stumps a second time.
    // bowledAtOnce stays true only for a wicket that had no delay.
    m_delivery.bowledAtOnce = std::exchange(m_delivery.bowledPending, false);
    m_delivery.bowledOffShot = false;
    bowlCompleted();
    fieldLayer->breakStumps();
    playEffect(sound::kStumps);
    playFielders();
    performSelectorAfterDelay(
        [this] {
            playAppeal();
            playCheer();
        },
        kRoarSeconds);
}

void GamePlay::playFielders()
{
    m_game.framePeriod = Resolution::GAME_FPS;
    fieldLayer->celebrate();
    playAppeal();
}

void GamePlay::playBallScoreAnimation()
{
    logInfo("playBallScoreAnimation called");
    const int result = m_delivery.lastBallRuns;
    m_runsPictures->addChild(makeRunsPicture(result, [this] { ballCountUpdate(); }));
    logInfo("ballScoreSprite init");
    playUmpireAnimationWithRuns(result);
    if (result >= 4)
        playCheer();
}

/// The ball is not counted yet, so the striker is still the man who faced it, and his wicket is not in the count.
void GamePlay::playUmpireAnimationWithRuns(int runs)
{
    if (runs >= 4)
        fieldLayer->umpire->playUmpireAnimation(runs == 4 ? "Four" : "Six");
    if (runs != kOut)
        return;
    fieldLayer->umpire->playUmpireAnimation("Out");
    checkDuck();
    if (manager.consecutiveWickets == kHatTrick - 1)
        showHatrick();
}

void GamePlay::showHatrick()
{
    m_popUps->addChild(makeHatTrickBanner());
}

// Must run before ballCountUpdate, while the striker is still the man who is out.
void GamePlay::checkDuck()
{
    constexpr float kSecondQuackSeconds = 0.4f;
    if (manager.striker().battingStats.runs != 0)
        return;
    m_popUps->addChild(makeDuck());
    soundDuck();
    performSelectorAfterDelay(soundDuck, kSecondQuackSeconds);
}

void GamePlay::fireAchievement(AchievementIndex index)
{
    // Added to the scene and not to m_popUps, whose children stop with the pause menu.
    addChild(makeAchievementBanner(m_game.achievementData[index].title), {.z = kZAchievement});
}

} // namespace doraven
