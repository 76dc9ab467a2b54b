#include "tournaments/Simulation.h"

#include "engine/platform/Entropy.h"

namespace doraven {
namespace {

struct Range {
    int lowest;
    int highest;
};

/// By stage. Both are about a side's runs in an over. A target is asked for even when every stage has been played,
/// and so has a rate of its own then.
constexpr Range kStageStrengths[] = {{18, 20}, {14, 18}, {18, 22}, {22, 25}};
constexpr Range kTargetRates[] = {{10, 20}, {14, 18}, {18, 22}, {22, 25}, {20, 20}};

constexpr int kFormBonus = 2;

constexpr Range kWicketMargins{2, 8};
constexpr Range kRunMargins{11, 40};

int within(Range range, uint32_t draw)
{
    return range.lowest + static_cast<int>(draw % static_cast<uint32_t>(range.highest - range.lowest + 1));
}

int drawFrom(Range range)
{
    return within(range, static_cast<uint32_t>(nextLrand48()));
}

/// A die that comes up 4, 5 or 6: half the time.
bool rollIsHigh()
{
    return nextArc4random() % 6 > 2;
}

int scoreAt(int strength, int overs, const TeamRecord& team, uint32_t draw)
{
    const int rate = strength + (team.lastWon ? kFormBonus : 0);
    return overs * rate + within({0, rate - 1}, draw);
}

/// In the group stage, half the targets are set at half a run an over more.
int drawTarget(Stage stage, int overs)
{
    const int target = overs * drawFrom(kTargetRates[stage]);
    return stage == kGroupStage && !rollIsHigh() ? target + overs / 2 : target;
}

} // namespace

int leagueScore(int stageStrength, const TeamRecord& team, uint32_t draw)
{
    return scoreAt(stageStrength - 1, kLeagueOvers, team, draw);
}

int worldCupScore(int stageStrength, const TeamRecord& team, uint32_t draw)
{
    return scoreAt(stageStrength + team.id / 4 - team.id, kWorldCupOvers, team, draw);
}

MatchResult simulateMatch(Stage stage, const TeamRecord& team1, const TeamRecord& team2, ScoreRule score)
{
    const int strength = drawFrom(kStageStrengths[stage]);
    const int score1 = score(strength, team1, nextArc4random());
    const int score2 = score(strength, team2, nextArc4random());
    if (score1 == score2 && stage == kGroupStage)
        return {.winner = FixtureRecord::kTied};

    const bool firstWins = score1 == score2 ? team1.id < team2.id : score1 > score2;
    const bool byWickets = rollIsHigh();
    return {.winner = firstWins ? team1.id : team2.id,
            .margin = within(byWickets ? kWicketMargins : kRunMargins, nextArc4random()),
            .unit = byWickets ? MatchResult::Unit::wickets : MatchResult::Unit::runs};
}

int leagueTarget(Stage stage)
{
    constexpr int kExtraBeforeFinal = 6;
    constexpr Range kHardestInLeague{34, 40};

    const int target = drawTarget(stage, kLeagueOvers) + (stage < kFinal ? kExtraBeforeFinal : 0);
    return stage == kGroupStage && target > kHardestInLeague.highest ? drawFrom(kHardestInLeague) : target;
}

int worldCupTarget(Stage stage)
{
    constexpr Range kHardestInPools{94, 100};

    const int target = drawTarget(stage, kWorldCupOvers);
    return stage == kGroupStage && target > kHardestInPools.highest ? drawFrom(kHardestInPools) : target;
}

} // namespace doraven
