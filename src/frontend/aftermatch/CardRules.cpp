/*
 * Turns the summary of a finished match into the numbers of the tips that suit it, and into the
 * key of a promotion. tipsFor picks a table of rules by mode and outcome, and `those` keeps the
 * tips whose condition holds. The functions only read the summary and hold no state, so the same
 * match gives the same answer each time. An empty list is a normal result.
 */
#include "frontend/aftermatch/CardRules.h"

#include <initializer_list>

namespace doraven {
namespace {

struct Rule {
    int tip;
    bool applies;
};

using Tips = std::vector<int>;

// Keeps the order of the table, which is the order of offering. The conditions of all rows are
// worked out before the call, so no row may rely on an earlier one having failed.
Tips those(std::initializer_list<Rule> rules)
{
    Tips tips;
    for (const Rule& rule : rules) {
        if (rule.applies)
            tips.push_back(rule.tip);
    }
    return tips;
}

/// Whether the balls come to from `least` to `most` whole overs, both included: 18.3 overs are more than 18.
bool isWithinOvers(int balls, int least, int most)
{
    // At six balls to the over, 18.3 overs are 111 balls and 18 overs are 108.
    return balls >= least * kBallsPerOver && balls <= most * kBallsPerOver;
}

int getBallsRemaining(const MatchSummary& match)
{
    return match.overs * kBallsPerOver - match.counters.ballsFaced;
}

Tips slogTips(const MatchSummary& match)
{
    const UpsellCounters& c = match.counters;
    // Quitting gives a single tip: 24 if at least three wickets fell before the first over was
    // completed, otherwise 21.
    if (c.matchQuit)
        return {c.oversCompleted > 0 || c.wickets < 3 ? 21 : 24};

    const int stars = match.stars;
    const bool isLong = match.overs == 20;
    // Three stars are needed as well as the count. 35 sixes are many in five overs but not in 20,
    // and any length other than 20 uses the lower figures.
    const bool manySixes = stars == 3 && c.sixes >= (isLong ? 40 : 10);
    const bool manyFours = stars == 3 && c.fours >= (isLong ? 80 : 20);
    // Three stars with 12 sixes and 15 fours give 2, 3 and 25; no stars give nothing.
    if (match.overs == 5)
        return those(
            {{1, stars == 2}, {2, manySixes}, {3, manySixes}, {4, manyFours}, {26, stars == 1}, {25, stars >= 2}});

    // The rows on threes, dot balls and the ways of getting out need a full 20 overs and at least
    // one star; the others apply at any length.
    const bool inDepth = isLong && stars > 0;
    return those({
        {2, manySixes},
        {3, manySixes},
        {4, manyFours},
        {5, inDepth && c.threes >= 30},
        {10, inDepth && c.sixes >= 20 && c.wickets == kWicketsPerInnings},
        {12, inDepth && c.wicketsToSpin > 2},
        {13, inDepth && c.wicketsToOutSwing > 2},
        {14, inDepth && c.wicketsToInSwing > 2},
        {15, inDepth && c.wicketsToMedium > 2},
        {19, inDepth && c.dotBalls >= 40},
        {1, stars == 2},
        {16, stars == 2},
        {26, stars == 1},
        {25, stars >= 2},
    });
}

/// What counts as much or little in a lost chase depends on its length.
struct LossScale {
    /// From this many of both, the batsmen were reckless.
    int recklessWickets, recklessSixes;
    /// The largest margins of a narrow, a close and a clear defeat.
    int narrow, close, clear;
    // Each of the four styles is measured against this on its own, so several of their tips can
    // apply together.
    int manyWicketsToOneStyle;
    int manyDotBalls;
};

// The same margin weighs differently by mode: 25 runs short is a close defeat in a level (up to
// 30), but a clear one in the World Cup (21 to 50) and in a league (10 to 29).
constexpr LossScale kLevelLoss{kWicketsPerInnings, 16, 10, 30, 75, 3, 20};
constexpr LossScale kWorldCupLoss{5, 8, 10, 20, 50, 2, 10};
constexpr LossScale kLeagueLoss{5, 6, 4, 9, 29, 2, 5};

bool isLeague(GameMode mode)
{
    return mode == kModeIPL || mode == kModeDOD;
}

Tips lossTips(const MatchSummary& match)
{
    const UpsellCounters& c = match.counters;
    const LossScale& scale = isLeague(match.mode)          ? kLeagueLoss
                             : match.mode == kModeWorldCup ? kWorldCupLoss
                                                           : kLevelLoss;
    const int margin = match.remainingRuns;
    // A league chase is judged by the runs missing and the wickets lost. Elsewhere the gap between
    // the rates counts: needing 11.5 an over while scoring 7 is a gap of 4.5, within reach if a
    // wicket was left.
    const bool wasWithinReach = isLeague(match.mode)
                                    ? margin <= 10 && c.wickets <= 4
                                    : c.requiredRunRate - c.runRate <= 5 && c.wickets < kWicketsPerInnings;
    // The bands of 11, 16, 17 and 18 join without gaps, so exactly one of them applies and a lost
    // match has at least one tip.
    return those({
        {1, wasWithinReach},
        {10, c.wickets >= scale.recklessWickets && c.sixes >= scale.recklessSixes},
        {11, margin <= scale.narrow},
        {12, c.wicketsToSpin >= scale.manyWicketsToOneStyle},
        {13, c.wicketsToOutSwing >= scale.manyWicketsToOneStyle},
        {14, c.wicketsToInSwing >= scale.manyWicketsToOneStyle},
        {15, c.wicketsToMedium >= scale.manyWicketsToOneStyle},
        {16, margin > scale.narrow && margin <= scale.close},
        {17, margin > scale.close && margin <= scale.clear},
        {18, margin > scale.clear},
        {19, c.dotBalls >= scale.manyDotBalls},
    });
}

Tips winTips(const MatchSummary& match)
{
    const UpsellCounters& c = match.counters;
    const int left = getBallsRemaining(match);
    // Won levels and finals get no tips; earnsTrophy judges them instead.
    if (match.mode == kModeRadorEraroderur || match.wonFinal)
        return {};
    if (match.mode == kModeWorldCup) {
        // By balls left, 0 to 3 give tip 6, 4 to 12 give 7 and 18 to 30 give 8. From 13 to 17 only
        // the rows on boundaries and threes can apply.
        return those({
            {2, c.sixes > 9},
            {3, c.sixes > 9},
            {4, c.fours >= 20},
            {5, c.threes > 9},
            {6, left <= 3},
            {7, left > 3 && left <= 12},
            {8, isWithinOvers(left, 3, 5)},
        });
    }
    // Here the bands cover every number of balls left: up to 2, 3 to 7, and 8 or more.
    return those({
        {2, c.sixes > 6},
        {3, c.sixes > 6},
        {4, c.fours > 8},
        {5, c.threes > 6},
        {6, left <= 2},
        {8, left > 2 && left <= 7},
        {9, left > 7},
    });
}

Tips quitTips(const MatchSummary& match)
{
    const int played = match.counters.ballsFaced;
    const int left = getBallsRemaining(match);
    // Only exactly one completed over gives 23. None, or two and more, give the other three.
    if (isLeague(match.mode))
        return match.counters.oversCompleted == 1 ? Tips{23} : Tips{20, 21, 22};
    if (match.mode == kModeWorldCup) {
        return those({
            {20, isWithinOvers(left, 4, 5)},
            {21, isWithinOvers(left, 4, 5)},
            {22, isWithinOvers(left, 2, 3)},
            {23, isWithinOvers(left, 0, 1)},
            {24, isWithinOvers(played, 3, 4)},
        });
    }
    // The bands are closed at whole overs. With 111 balls left, 10 to 18 overs end at 108 and 19
    // to 20 begin at 114, so neither applies; after 9 balls of a 20-over match the list is empty.
    return those({
        {20, isWithinOvers(left, 19, 20)},
        {21, isWithinOvers(left, 10, 18)},
        {22, isWithinOvers(left, 6, 9)},
        {23, isWithinOvers(left, 0, 5)},
        {24, isWithinOvers(played, 3, 14)},
    });
}

} // namespace

bool hasTips(GameMode mode)
{
    return mode != kModeAcademy && mode != kModeTwoPlayer;
}

bool earnsTrophy(const MatchSummary& match)
{
    // A level's stars alone are no proof of a win: a lost level leaves those of the last win until the level map has
    // counted them down, and would be rewarded with the trophy's card and its two power overs.
    return match.wonFinal || (match.mode == kModeRadorEraroderur && match.counters.matchWon && match.stars > 0);
}

std::vector<int> tipsFor(const MatchSummary& match)
{
    if (!hasTips(match.mode))
        return {};
    // This mode comes before the outcomes because its innings are judged by stars, and slogTips
    // deals with quitting itself.
    if (match.mode == kModeDuvIrezUzud)
        return slogTips(match);
    if (match.counters.matchLost)
        return lossTips(match);
    if (match.counters.matchWon)
        return winTips(match);
    return match.counters.matchQuit ? quitTips(match) : Tips{};
}

std::optional<std::string_view> promotionFor(const MatchSummary& match)
{
    // A won final gets no promotion, and neither does a defeat.
    if (match.counters.matchWon && isTournament(match.mode) && !match.wonFinal)
        return "promo1";
    if (match.counters.matchQuit && hasTips(match.mode))
        return "promo2";
    return std::nullopt;
}

} // namespace doraven
