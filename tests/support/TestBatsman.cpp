/*
 * Plays a match by reading its state from `look::match()` and tapping when the timing clock says
 * so. Each ball is judged by comparing the score before the stroke with the score after it. On the
 * way to a ball, or out of the match, overlays are tapped away: flags in the game state tell that
 * one is waiting, and the nodes in view tell where to tap.
 */
#include "support/TestBatsman.h"

#include "core/GameState.h"
#include "layout/Resolution.h"
#include "support/Finger.h"

#include <algorithm>

namespace doraven::test {
namespace {

/// What leads on from an overlay, as a picture or a text.
constexpr std::array kWaysOn{"iPhone_play_button.png", "TAP TO CONTINUE", "PowerOver_first_run.png",
                             "iphone_continue_button.png", "NOT NOW"};

// One running number, which changes even when an over is completed and `balls` starts again.
int ballsFaced(const MatchView& match)
{
    return match.overs * kBallsPerOver + match.balls;
}

bool isWaitingForPlayer(const GameState& game)
{
    return game.matchIntroShown || game.bowlingBannerShown || game.powerOverSplashShown || game.scoreCardShown ||
           game.matchOver || game.upsellLayerShown;
}

MatchView runningMatch(Caller caller)
{
    const std::optional<MatchView> match = look::match();
    if (!match)
        abandonTest("No match is running, but " + look::scene() + '.', caller);
    return *match;
}

} // namespace

Point TestBatsman::placeFor(Shot shot, const MatchView& match)
{
    // The comparison works as an exclusive or: a ball best played to the right with `wrongSide`
    // set goes to the left.
    const bool onTheRight = isBestShotOnTheRight(match.bestShot, match.batHand) != shot.wrongSide;
    return onTheRight ? resolution().MATCH_CONTROLLER_TAP_RIGHT : resolution().MATCH_CONTROLLER_TAP_LEFT;
}

bool TestBatsman::dismissOverlay()
{
    const GameState& game = GameState::sharedGameState();
    if (!isWaitingForPlayer(game))
        return false;
    for (const ShownNode& node : look::nodes()) {
        if (std::ranges::find(kWaysOn, node.name) != kWaysOn.end()) {
            m_game.activity().tap(node.rect.centre());
            return true;
        }
    }
    // Most after-match cards close at a tap anywhere.
    if (!game.upsellLayerShown)
        return false;
    m_game.activity().tap(resolution().centre());
    return true;
}

void TestBatsman::dismissOverlaysUntil(const std::function<bool()>& condition, Caller caller)
{
    // The condition comes first, so that nothing is tapped once it holds, and again after a tap,
    // which may have fulfilled it.
    m_game.waitUntil([&] { return condition() || (dismissOverlay() && condition()); }, HeadlessTest::kTimeLimit,
                     caller);
}

void TestBatsman::waitForBall(Caller caller)
{
    const auto isBallComing = [] {
        const std::optional<MatchView> match = look::match();
        return match && match->ballInPlay;
    };
    dismissOverlaysUntil(isBallComing, caller);
}

void TestBatsman::strike(Shot shot, Caller caller)
{
    waitForBall(caller);
    if (!shot.timing)
        return;
    const auto isTime = [&] {
        const MatchView match = runningMatch(caller);
        // The clock may step past the wanted value between two frames. A ball that is dead before
        // then ends the wait as well.
        return match.timingClock >= *shot.timing || !match.ballInPlay;
    };
    m_game.waitUntil(isTime, HeadlessTest::kTimeLimit, caller);
    m_game.activity().tap(placeFor(shot, runningMatch(caller)));
}

int TestBatsman::play(Shot shot, Caller caller)
{
    // Before the first ball there may be no match to read yet, and `runningMatch` would end the
    // test. The wait inside `strike` is then already fulfilled.
    waitForBall(caller);
    const MatchView before = runningMatch(caller);
    strike(shot, caller);
    const auto isCounted = [&] {
        const MatchView match = runningMatch(caller);
        return ballsFaced(match) != ballsFaced(before) && !match.ballInPlay;
    };
    m_game.waitUntil(isCounted, HeadlessTest::kTimeLimit, caller);
    const MatchView after = runningMatch(caller);
    // From 20 for 1, a score of 24 for 1 answers 4, and 20 for 2 answers -1.
    return after.wickets > before.wickets ? -1 : after.runs - before.runs;
}

void TestBatsman::playInnings(const std::vector<Shot>& shots, Caller caller)
{
    // Two shots are played as 0, 1, 0, 1 and so on. The list must not be empty, as its size is the
    // divisor.
    size_t ball = 0;
    do
        play(shots[ball++ % shots.size()], caller);
    while (!runningMatch(caller).matchOver);
}

void TestBatsman::leaveMatch(Caller caller)
{
    dismissOverlaysUntil([] { return !look::match(); }, caller);
}

} // namespace doraven::test
