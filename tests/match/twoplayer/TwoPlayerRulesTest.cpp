/*
 * Runs judgeChase over a table of chases at the edges of each result, comparing the whole verdict
 * at every row.
 */
#include "match/twoplayer/TwoPlayerRules.h"

#include <gtest/gtest.h>

namespace doraven::test {
namespace {

TEST(TwoPlayerRulesTest, AChaseEndsWhenItIsWonOrCannotGoOn)
{
    using enum ChaseResult;
    // The chase is won by passing the first number, not by reaching it: with 29 balls left, 173
    // can be passed (29 × 6 = 174), but 174 only levelled, so it is lost. The last row counts from
    // the score before the four: 44 + 6 = 50 does not pass 50.
    const struct {
        const char* what;
        Chase chase;
        Verdict verdict;
    } cases[] = {
        {"level, with balls to come", {50, 50, 4, 3, 10}, {undecided, false}},
        {"passed", {50, 51, 2, 3, 10}, {won, false}},
        {"passed off the last ball", {50, 54, 6, 9, 0}, {won, false}},
        {"level after the last ball", {50, 50, 2, 3, 0}, {tied, false, true}},
        {"level, with more than six sixes an over needed before it", {40, 40, 6, 3, 1}, {tied, false, true}},
        {"short after the last ball", {50, 49, 2, 3, 0}, {lost, true, true}},
        {"all out", {50, 40, 0, 10, 12}, {lost, false}},
        {"all out, level", {50, 50, 0, 10, 12}, {tied, false}},
        {"a six needed off the last ball", {50, 45, 0, 3, 1}, {undecided, false}},
        {"sixes needed off all of 29", {173, 0, 0, 0, 29}, {undecided, false}},
        {"one run more than that", {174, 0, 0, 0, 29}, {lost, true, true}},
        {"this ball's four does not count", {50, 48, 4, 3, 1}, {lost, true, true}},
    };
    for (const auto& [what, chase, verdict] : cases)
        EXPECT_EQ(judgeChase(chase), verdict) << what;
}

} // namespace
} // namespace doraven::test
