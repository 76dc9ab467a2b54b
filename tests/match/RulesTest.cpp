/*
 * Checks the scoring rules as plain functions, from tables of input and expected result: what a
 * stroke's timing yields, how rates and chases work out, and where stars and milestones begin.
 * Many values sit on or just beside a bound, so a comparison that slips from < to <= fails here.
 */
#include "core/GameData.h"
#include "match/scoring/InningsRules.h"
#include "match/scoring/ShotRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace doraven {
namespace {

TEST(ShotRules, WindowsAreClosedBelowAndOpenAbove)
{
    // A bound belongs to the window above it: 10.99 still gives 4 and 11 gives 6. NaN fails every
    // comparison with a bound and must come out as 0.
    const std::pair<float, int> cases[] = {
        {0, 0},  {6.99f, 0},  {7, kOut}, {7.99f, kOut}, {8, 2},     {9, 3},         {10, 4}, {10.99f, 4}, {11, 6},
        {12, 4}, {11.99f, 6}, {13, 3},   {14, 2},       {15, kOut}, {15.99f, kOut}, {16, 0}, {21, 0},     {NAN, 0},
    };
    for (const auto& [timing, result] : cases)
        EXPECT_EQ(resultForTiming(timing), result) << timing;
}

TEST(ShotRules, AStrokeThatConnectsArrivesWithTheBall)
{
    for (const float timing : {7.0f, 11.0f, 15.99f})
        EXPECT_FLOAT_EQ(timing + 11 * strokeFrameLength(timing), kBallAtBat);
    for (const float timing : {0.0f, 6.9f, 16.0f, 25.0f})
        EXPECT_EQ(strokeFrameLength(timing), 1);
}

TEST(ShotRules, ACodeHasTheTimingOfItsPace)
{
    EXPECT_EQ(timingForCode(3122), timingForStyle(kBowlerFastOutSwing));
    EXPECT_EQ(timingForCode(2999), timingForStyle(kBowlerMedium));
    EXPECT_EQ(timingForCode(1000), timingForStyle(kBowlerLegSpin));
    EXPECT_EQ(timingForCode(999), std::nullopt);
}

TEST(InningsRules, RatesAndChases)
{
    EXPECT_EQ(runRateOf(0, 0), 0);
    EXPECT_NEAR(runRateOf(10, 7), 8.571f, 0.001f);
    // One run more than the target is needed: 120 + 1 - 10 = 111 off 113 balls, and 111 / 113 × 6
    // is 5.894.
    EXPECT_NEAR(requiredRunRate(120, 10, 113), 5.894f, 0.001f);
    EXPECT_EQ(requiredRunRate(120, 121, 0), 0);
    EXPECT_GT(requiredRunRate(120, 120, 0), kMostRunsInOver);

    EXPECT_EQ(chaseResult(50, 50, false), ChaseResult::undecided);
    EXPECT_EQ(chaseResult(50, 51, false), ChaseResult::won);
    EXPECT_EQ(chaseResult(50, 50, true), ChaseResult::tied);
    EXPECT_EQ(chaseResult(50, 49, true), ChaseResult::lost);
}

TEST(InningsRules, StarsBestScoresAndMilestones)
{
    const StarThresholds thresholds{.threeStar = 20, .twoStar = 12, .oneStar = 6};
    // A threshold has to be exceeded, so 12.0 gives one star and 12.1 two. Even a rate of 0, below
    // oneStar, gets one.
    for (const auto& [rate, stars] : {std::pair{0.0f, 1}, {12.0f, 1}, {12.1f, 2}, {20.0f, 2}, {20.1f, 3}})
        EXPECT_EQ(starsFor(rate, thresholds), stars) << rate;

    EXPECT_EQ(bestScore(150, 120, 5), 150);
    EXPECT_EQ(bestScore(150, 200, 5), 180);
    EXPECT_EQ(bestScore(150, 200, 10), 200);

    for (const auto& [before, after] : {std::pair{48, 52}, {98, 100}, {146, 152}, {199, 201}})
        EXPECT_TRUE(reachesMilestone(before, after)) << before;
    // A score that starts on 50 does not reach it again, and 248 to 254 passes 250, which is no
    // milestone.
    for (const auto& [before, after] : {std::pair{43, 49}, {50, 56}, {50, 50}, {248, 254}})
        EXPECT_FALSE(reachesMilestone(before, after)) << before;
}

} // namespace
} // namespace doraven
