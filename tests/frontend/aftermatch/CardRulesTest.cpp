/*
 * Tests the rules that turn the summary of a finished match into tips, a trophy or a promotion.
 * The helpers build summaries for a slog and for a chase that was lost, won or quit, and the
 * tables pair each summary with the answer expected. Many rows sit on either side of a limit, so a
 * changed limit shows up as one or two failing rows. The rules are called directly, with no game
 * running.
 */
#include "frontend/aftermatch/CardRules.h"

#include <gtest/gtest.h>

namespace doraven::test {
namespace {

// The mode is left at the default of the summary, and overs and stars are what the cases vary.
MatchSummary slog(int overs, int stars, const UpsellCounters& counters = {})
{
    return {.overs = overs, .stars = stars, .counters = counters};
}

// The length follows from the mode, because the limits of many tips differ between 20, 5 and 2
// overs.
MatchSummary chase(GameMode mode, const UpsellCounters& counters)
{
    return {.mode = mode,
            .overs = mode == kModeRadorEraroderur ? 20
                     : mode == kModeWorldCup      ? 5
                                                  : 2,
            .counters = counters};
}

/// By a side that needed far more than it was scoring, unless the counters give a required rate.
MatchSummary lost(GameMode mode, int margin, UpsellCounters counters = {})
{
    counters.matchLost = true;
    // A required rate of 0 counts as not given, so a case cannot ask for a real rate of 0 through
    // this helper.
    if (counters.requiredRunRate == 0)
        counters.requiredRunRate = 99;
    MatchSummary match = chase(mode, counters);
    match.remainingRuns = margin;
    return match;
}

// The balls given here replace any ballsFaced in the counters.
MatchSummary won(GameMode mode, int ballsFaced, UpsellCounters counters = {})
{
    counters.matchWon = true;
    counters.ballsFaced = ballsFaced;
    return chase(mode, counters);
}

MatchSummary quit(GameMode mode, int ballsFaced)
{
    // The division drops the unfinished over: with six balls to the over, 62 balls count as 10
    // overs completed.
    return chase(mode, {.ballsFaced = ballsFaced, .oversCompleted = ballsFaced / kBallsPerOver, .matchQuit = true});
}

TEST(CardRules, EachTipBeginsAtItsThreshold)
{
    constexpr GameMode kLevel = kModeRadorEraroderur;
    constexpr UpsellCounters kEventful{.dotBalls = 40,
                                       .threes = 30,
                                       .sixes = 20,
                                       .wickets = 10,
                                       .wicketsToInSwing = 3,
                                       .wicketsToOutSwing = 3,
                                       .wicketsToMedium = 3,
                                       .wicketsToSpin = 3};
    // One below kEventful in each counter but the wickets, which stay at 10. In a slog of 20 overs
    // the first set brings tips 5, 10, 12, 13, 14, 15 and 19, and this one brings none of them.
    constexpr UpsellCounters kNearlyEventful{.dotBalls = 39,
                                             .threes = 29,
                                             .sixes = 19,
                                             .wickets = 10,
                                             .wicketsToInSwing = 2,
                                             .wicketsToOutSwing = 2,
                                             .wicketsToMedium = 2,
                                             .wicketsToSpin = 2};
    // The lists are compared in order, which is not always numerical: tip 19 comes before tip 1 in
    // one row. Limits move with the length of the match. With three stars over 20 overs, 40 sixes
    // bring tips 2 and 3 and 80 fours bring tip 4, while over 10 overs 20 fours are enough for tip
    // 4. In a lost chase the margin picks the tip: in kLevel 30 runs give 16, 31 to 75 give 17 and
    // 76 give 18, while in kModeWorldCup 20 give 16, 50 give 17 and 51 give 18.
    const std::pair<MatchSummary, std::vector<int>> cases[] = {
        {slog(5, 1), {26}},
        {slog(5, 2, {.fours = 20, .sixes = 10}), {1, 25}},
        {slog(5, 3, {.fours = 19, .sixes = 10}), {2, 3, 25}},
        {slog(10, 3, {.fours = 20, .sixes = 9}), {4, 25}},
        {slog(10, 2, kEventful), {1, 16, 25}},
        {slog(20, 3, {.fours = 79, .sixes = 40}), {2, 3, 25}},
        {slog(20, 3, {.fours = 80, .sixes = 39}), {4, 25}},
        {slog(20, 2, kEventful), {5, 10, 12, 13, 14, 15, 19, 1, 16, 25}},
        {slog(20, 1, kNearlyEventful), {26}},
        {slog(5, 3, {.wickets = 2, .matchQuit = true}), {21}},
        {slog(5, 0, {.wickets = 3, .matchQuit = true}), {24}},
        {slog(5, 0, {.wickets = 3, .oversCompleted = 1, .matchQuit = true}), {21}},

        {lost(kLevel, 10), {11}},
        {lost(kLevel, 30, {.wickets = 9, .runRate = 10, .requiredRunRate = 15}), {1, 16}},
        {lost(kLevel, 31, {.sixes = 16, .wickets = 10, .runRate = 10, .requiredRunRate = 15}), {10, 17}},
        {lost(kLevel, 75, {.dotBalls = 19, .sixes = 15, .wickets = 10, .wicketsToSpin = 2}), {17}},
        {lost(kLevel, 76, {.dotBalls = 20, .wicketsToSpin = 3}), {12, 18, 19}},
        {lost(kModeWorldCup, 20, {.dotBalls = 9, .sixes = 8, .wickets = 5, .wicketsToOutSwing = 2}), {10, 13, 16}},
        {lost(kModeWorldCup, 50, {.dotBalls = 10, .sixes = 7, .wickets = 5, .wicketsToInSwing = 1}), {17, 19}},
        {lost(kModeWorldCup, 51, {.wicketsToInSwing = 2}), {14, 18}},
        {lost(kModeIPL, 4, {.sixes = 6, .wickets = 5}), {10, 11}},
        {lost(kModeIPL, 9, {.dotBalls = 4, .sixes = 6, .wickets = 4}), {1, 16}},
        {lost(kModeDOD, 10, {.dotBalls = 5, .wicketsToMedium = 2}), {1, 15, 17, 19}},
        {lost(kModeDOD, 29), {17}},
        {lost(kModeDOD, 30), {18}},

        {won(kLevel, 60, {.sixes = 40}), {}},
        {won(kModeWorldCup, 27, {.threes = 10, .fours = 20, .sixes = 10}), {2, 3, 4, 5, 6}},
        {won(kModeWorldCup, 18, {.threes = 9, .fours = 19, .sixes = 9}), {7}},
        {won(kModeWorldCup, 13), {}},
        {won(kModeWorldCup, 12), {8}},
        {won(kModeIPL, 10, {.threes = 7, .fours = 9, .sixes = 7}), {2, 3, 4, 5, 6}},
        {won(kModeDOD, 5, {.threes = 6, .fours = 8, .sixes = 6}), {8}},
        {won(kModeDOD, 4), {9}},

        {quit(kLevel, 0), {20}},
        {quit(kLevel, 7), {}},
        {quit(kLevel, 18), {21, 24}},
        {quit(kLevel, 62), {24}},
        {quit(kLevel, 84), {22, 24}},
        {quit(kLevel, 90), {23}},
        {quit(kModeWorldCup, 6), {20, 21}},
        {quit(kModeWorldCup, 18), {22, 24}},
        {quit(kModeWorldCup, 25), {23}},
        {quit(kModeIPL, 5), {20, 21, 22}},
        {quit(kModeDOD, 6), {23}},
        {quit(kModeAcademy, 0), {}},

        // A tie is neither won nor lost.
        {chase(kModeIPL, {.ballsFaced = 12}), {}},
    };
    // Rows are counted from 0 over the entries alone, without the blank lines and comments of the
    // table.
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(tipsFor(cases[row].first), cases[row].second) << "row " << row;
}

TEST(CardRules, OnlyAWinEarnsATrophyAndOnlyAWinOrAQuitAPromotion)
{
    // Takes the match by value, so the summary passed in keeps its own stars.
    const auto starred = [](MatchSummary match) {
        match.stars = 2;
        return match;
    };
    // A final won earns the trophy without any stars. Stars earn one only for a win in
    // kModeRadorEraroderur: the same two stars in kModeWorldCup bring a promotion instead.
    MatchSummary wonFinal = won(kModeDOD, 9);
    wonFinal.wonFinal = true;

    const std::tuple<MatchSummary, bool, std::string_view> cases[] = {
        {wonFinal, true, ""},
        {starred(won(kModeRadorEraroderur, 60)), true, ""},
        {won(kModeRadorEraroderur, 60), false, ""},
        // The stars of an earlier match may not have been counted off yet.
        {starred(lost(kModeRadorEraroderur, 5)), false, ""},
        {starred(quit(kModeRadorEraroderur, 0)), false, "promo2"},
        {starred(won(kModeWorldCup, 20)), false, "promo1"},
        {slog(5, 3), false, ""},
        {quit(kModeAcademy, 0), false, ""},
    };
    for (size_t row = 0; row < std::size(cases); ++row) {
        const auto& [match, trophy, promotion] = cases[row];
        EXPECT_EQ(earnsTrophy(match), trophy) << "row " << row;
        // No promotion is turned into the empty text, so that the table can write it as "".
        EXPECT_EQ(promotionFor(match).value_or(""), promotion) << "row " << row;
    }
}

} // namespace
} // namespace doraven::test
