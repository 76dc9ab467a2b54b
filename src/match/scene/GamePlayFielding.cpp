#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "engine/platform/Audio.h"
#include "match/rigs/Ball.h"
#include "match/scene/Field.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/PopUps.h"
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

void GamePlay::afterBeats(float beats, std::function<void()> reaction)
{
    performSelectorAfterDelay(std::move(reaction), beats * kBeatSeconds);
}

void GamePlay::dismiss(const char* how)
{
    m_delivery.lastBallRuns = kOut;
    m_delivery.dismissal = how + m_manager.bowler->name;
}

void GamePlay::checkDismissal(const BallPath& shot)
{
    if (shot.out == Dismissal::bowled) {
        dismiss("Bowled by ");
        (shot.delay ? m_delivery.bowledOffShot : m_delivery.bowledPending) = true;
        return;
    }
    dismiss("Caught off ");
    if (shot.out == Dismissal::keeper)
        checkKeeperOut();
    else if (shot.fielder)
        m_delivery.pendingCatch = &*shot.fielder;
}

void GamePlay::checkKeeperOut()
{
    const float beatsToBat = kBallAtBat - m_delivery.tapTiming;
    afterBeats(beatsToBat, [] { playEffect(sound::kThickEdge); });
    afterBeats(beatsToBat + 14, [this] { playFielders(); });
    afterBeats(beatsToBat + 16, [this] { playCheer(); });
    m_delivery.keeperCatchPending = true;
}

void GamePlay::checkLBW(const BattingAction& action)
{
    constexpr float kCheerSeconds = 0.8f;
    dismiss("LBW off ");
    afterBeats(static_cast<float>(m_game.timingBatFrame) - m_delivery.deliveryClock, [this] { playFielders(); });
    performSelectorAfterDelay([this] { playCheer(); }, kCheerSeconds);
    setShotData(action.ballAnimation);
}

void GamePlay::checkFielderAI(const BallPath& shot)
{
    const int runs = m_delivery.lastBallRuns;
    if ((runs == 3 || runs == 4) && shot.field && shot.fielder) {
        m_delivery.pendingStop = &*shot.fielder;
        m_field->placeChasingFielder(shot.fielder->flip);
    }
    if (runs == 6)
        m_delivery.pendingJump = shot.jumpingFielder;
}

void GamePlay::moveFielders()
{
    if (m_ball->shotCursor >= kFielderFrame) {
        if (const Fielding* fielding = std::exchange(m_delivery.pendingCatch, nullptr))
            playFielderAnimation(*fielding);
        if (const Fielding* stop = std::exchange(m_delivery.pendingStop, nullptr))
            m_field->fielder(stop->index).play(stop->animation, Rig::kAtRest);
    }
    if (m_ball->shotCursor >= kJumpFrame) {
        if (const std::optional<int> jumper = std::exchange(m_delivery.pendingJump, std::nullopt))
            m_field->fielder(*jumper).play("appealFielder", Rig::kAtRest);
    }
}

void GamePlay::playFielderAnimation(const Fielding& fielding)
{
    Fielder& catcher = m_field->fielder(fielding.index);
    catcher.playThen(fielding.animation, [this, diver = isDive(fielding) ? &catcher : nullptr] {
        if (m_ball)
            m_ball->hide();
        playAppeal();
        playCheer();
        m_field->celebrate(diver);
    });
}

void GamePlay::bowled()
{
    constexpr float kRoarSeconds = 0.2f;
    m_delivery.bowledPending = false;
    m_delivery.bowledOffShot = false;
    bowlCompleted();
    m_field->breakStumps();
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
    m_field->celebrate();
    playAppeal();
}

/// The ball is not counted yet, so the striker is still the man who faced it.
void GamePlay::playBallScoreAnimation()
{
    const int result = m_delivery.lastBallRuns;
    m_field->umpire->signal(result);
    m_popUps->addChild(makeRunsPicture(result, [this] { ballCountUpdate(); }));
    if (result >= 4)
        playCheer();
    if (result != kOut)
        return;
    checkDuck();
    if (m_manager.consecutiveWickets == 2)
        m_popUps->addChild(makeHatTrickBanner());
}

void GamePlay::checkDuck()
{
    constexpr float kSecondQuackSeconds = 0.4f;
    if (m_manager.striker().battingStats.runs != 0)
        return;
    m_popUps->addChild(makeDuck());
    const auto soundDuck = [] { playEffect(sound::kQuack); };
    soundDuck();
    performSelectorAfterDelay(soundDuck, kSecondQuackSeconds);
}

void GamePlay::fireAchievement(AchievementIndex index)
{
    addChild(makeAchievementBanner(m_game.achievementData[index].title), {.z = matchZ::kAchievement});
}

} // namespace doraven
