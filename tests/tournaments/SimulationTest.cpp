/*
 * Checks the simulated targets, scores and match results. Random draws are repeated under a fixed
 * seed and gathered in a set, which is compared with the full expected set: a value outside the
 * range fails, and so does one that is never reached. Where the draw itself is not the subject,
 * the tests pass in the number or a score rule of their own.
 */
#include "tournaments/Simulation.h"

#include "engine/platform/Entropy.h"

#include <gmock/gmock.h>

#include <set>

namespace doraven {
namespace {

class Simulation : public testing::Test {
protected:
    Simulation() { seedRandomNumbers(1); }
    ~Simulation() override { seedRandomNumbers(std::nullopt); }

    static std::set<int> allValuesOf(const std::function<int()>& draw)
    {
        std::set<int> values;
        // The largest set expected below has 37 values, so 5000 draws leave ample room for each to
        // turn up.
        for (int round = 0; round < 5000; ++round)
            values.insert(draw());
        return values;
    }

    static std::set<int> steps(int lowest, int highest, int step = 1)
    {
        std::set<int> values;
        for (int value = lowest; value <= highest; value += step)
            values.insert(value);
        return values;
    }

    static std::set<int> both(std::set<int> some, std::set<int> more)
    {
        some.merge(more);
        return some;
    }

    const TeamRecord second{.name = "Second", .id = 2};
    const TeamRecord fifth{.name = "Fifth", .id = 5};
};

TEST_F(Simulation, TargetsFillTheirRangesExactly)
{
    // The two overlapping series of the World Cup group stage give 50, 52, 55, 57 and so on up to
    // 90 and 92; numbers such as 51 or 93 must not appear.
    const std::tuple<Stage, std::set<int>, std::set<int>> stages[] = {
        {kGroupStage, steps(26, 40), both(both(steps(50, 90, 5), steps(52, 92, 5)), steps(94, 100))},
        {kQuarterFinals, steps(34, 42, 2), steps(70, 90, 5)},
        {kSemiFinals, steps(42, 50, 2), steps(90, 110, 5)},
        {kFinal, steps(44, 50, 2), steps(110, 125, 5)},
    };
    for (const auto& [stage, league, worldCup] : stages) {
        EXPECT_EQ(allValuesOf([stage = stage] { return leagueTarget(stage); }), league);
        EXPECT_EQ(allValuesOf([stage = stage] { return worldCupTarget(stage); }), worldCup);
    }
}

TEST_F(Simulation, ScoresFollowFormAndSeeding)
{
    const TeamRecord inForm{.name = "", .id = 1, .lastWon = true};
    // The two scores for `inForm` fit a base of 42 plus the remainder of the last argument by 21:
    // 20 leaves 20, and 0xFFFFFFFF leaves 3. Read as a signed number it would be -1, and the score
    // would fall below the base.
    EXPECT_EQ(leagueScore(18, fifth, 17), 34);
    EXPECT_EQ(leagueScore(20, inForm, 20), 62);
    EXPECT_EQ(leagueScore(20, inForm, 0xFFFFFFFF), 42 + 3);

    EXPECT_EQ(worldCupScore(20, inForm, 20), 125);
    EXPECT_EQ(worldCupScore(18, {.name = "", .id = 14}, 7), 35);
}

TEST_F(Simulation, TheHigherScoreWinsByAMarginOfItsUnit)
{
    // The score is the team's id, so the fifth team wins 5 to 2 each time, and only the margin is
    // left to chance.
    const ScoreRule scoreOfId = [](int, const TeamRecord& team, uint32_t) { return team.id; };
    const std::set<int> margins = allValuesOf([&] {
        const MatchResult result = simulateMatch(kGroupStage, second, fifth, scoreOfId);
        EXPECT_EQ(result.winner, fifth.id);
        EXPECT_EQ(result.unit == MatchResult::Unit::wickets, result.margin <= 10);
        return result.margin;
    });
    // Wins by 2 to 8 wickets and by 11 to 40 runs do not overlap, which is why the margin alone
    // can tell the unit above.
    EXPECT_EQ(margins, both(steps(2, 8), steps(11, 40)));
}

TEST_F(Simulation, LevelScoresAreATieOnlyInTheGroupStage)
{
    const ScoreRule level = [](int, const TeamRecord&, uint32_t) { return 40; };
    // 100 in place of a team's id marks a tie. The two knock-out cases swap the sides, and the
    // same team goes through, so its place in the pairing does not decide.
    EXPECT_EQ(simulateMatch(kGroupStage, second, fifth, level).winner, 100);
    EXPECT_EQ(simulateMatch(kFinal, second, fifth, level).winner, second.id);
    EXPECT_EQ(simulateMatch(kQuarterFinals, fifth, second, level).winner, second.id);
}

} // namespace
} // namespace doraven
