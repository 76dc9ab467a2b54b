/*
 * Works out rates, results and milestones from plain numbers and keeps no state.
 */
#include "match/scoring/InningsRules.h"

#include "core/GameData.h"

#include <algorithm>
#include <limits>

namespace doraven {

float runRateOf(int runs, int balls)
{
    // Multiplying as integers leaves the division as the step that rounds: 9 off 40 balls is 54 /
    // 40.
    return balls > 0 ? static_cast<float>(runs * kBallsPerOver) / static_cast<float>(balls) : 0;
}

float requiredRunRate(int target, int runs, int ballsLeft)
{
    // The target must be passed, not equalled: at 145 against 150, 6 are needed, which off one
    // ball is exactly 36.
    const int needed = target + 1 - runs;
    if (needed <= 0)
        return 0;
    return ballsLeft > 0 ? runRateOf(needed, ballsLeft) : std::numeric_limits<float>::infinity();
}

ChaseResult chaseResult(int target, int runs, bool inningsComplete)
{
    if (runs > target)
        return ChaseResult::won;
    if (!inningsComplete)
        return ChaseResult::undecided;
    return runs == target ? ChaseResult::tied : ChaseResult::lost;
}

int starsFor(float runRate, const StarThresholds& thresholds)
{
    if (runRate > thresholds.threeStar)
        return 3;
    return runRate > thresholds.twoStar ? 2 : 1;
}

int bestScore(int best, int runs, int overs)
{
    // The cap is 36 an over, so 200 in 5 overs is kept as 180.
    return runs > best ? std::min(runs, overs * kMostRunsInOver) : best;
}

bool reachesMilestone(int runsBefore, int runsAfter)
{
    constexpr int kStep = 50;
    constexpr int kLast = 200;
    // Whole fifties are compared: 48 to 52 goes from 0 to 1. From 200 on, nothing counts.
    return runsBefore < kLast && runsAfter / kStep > runsBefore / kStep;
}

} // namespace doraven
