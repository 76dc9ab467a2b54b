#include "core/tournament/Progression.h"

#include "core/Text.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr int kPointsForWin = 3;
constexpr int kPointsForTie = 1;
constexpr size_t kQualifiersFromPool = 4;

/// Two places in a stage's list of teams.
using Pairing = std::pair<int, int>;

/// Each of these two answers with the line for the ticker.
std::string writeTie(FixtureRecord& fixture, TeamRecord& team1, TeamRecord& team2)
{
    for (TeamRecord* team : {&team1, &team2}) {
        ++team->tie;
        team->points += kPointsForTie;
        team->lastWon = false;
    }
    fixture.isDraw = true;
    return FormattedString("%s tied with %s - ", team2.name.c_str(), team1.name.c_str());
}

std::string writeWin(FixtureRecord& fixture, TeamRecord& winner, TeamRecord& loser, const MatchResult& result)
{
    ++winner.won;
    winner.points += kPointsForWin;
    winner.lastWon = true;
    ++loser.lost;
    loser.lastWon = false;

    fixture.winnerName = winner.name;
    fixture.loserName = loser.name;
    fixture.result = result.margin;
    fixture.isDraw = result.wasLevel;
    return FormattedString("%s has defeated %s by %d %s%s - ", winner.name.c_str(), loser.name.c_str(), result.margin,
                           result.unit == MatchResult::Unit::wickets ? "wicket" : "run", result.margin > 1 ? "s" : "");
}

const TeamRecord& winnerOf(const StageRecords& stage, int match)
{
    return *stage.team(*stage.fixtures[match].winner);
}

const TeamRecord& loserOf(const StageRecords& stage, int match)
{
    return *stage.team(stage.fixtures[match].loser());
}

/// The best of each pool, pool after pool.
std::vector<TeamRecord> qualifiers(const TournamentRecords& records)
{
    std::vector<TeamRecord> teams;
    for (int pool = 0; pool < std::ssize(records.format->stages[kGroupStage].lists()); ++pool) {
        const std::vector<TeamRecord> table = records.standings(pool);
        teams.insert(teams.end(), table.begin(), table.begin() + kQualifiersFromPool);
    }
    return teams;
}

void draw(StageRecords& stage, std::vector<TeamRecord> teams, std::initializer_list<Pairing> pairings)
{
    stage.teams = std::move(teams);
    auto fixture = stage.fixtures.begin();
    for (const auto& [first, second] : pairings) {
        fixture->id1 = stage.teams[first].id;
        fixture->id2 = stage.teams[second].id;
        ++fixture;
    }
}

void drawLeagueStage(TournamentRecords& records, Stage next)
{
    constexpr int kQualifier1 = 0;
    constexpr int kEliminator = 1;

    const StageRecords& playOffs = records.stages[kPlayOffs];
    StageRecords& stage = records.stages[next];
    if (next == kPlayOffs)
        draw(stage, qualifiers(records), {{0, 1}, {2, 3}});
    else if (next == kPreliminaryFinal)
        draw(stage, {loserOf(playOffs, kQualifier1), winnerOf(playOffs, kEliminator)}, {{0, 1}});
    else
        draw(stage, {winnerOf(playOffs, kQualifier1), winnerOf(records.stages[kPreliminaryFinal], 0)}, {{0, 1}});
}

void drawWorldCupStage(TournamentRecords& records, Stage next)
{
    const StageRecords& last = records.stages[next - 1];
    StageRecords& stage = records.stages[next];
    if (next == kQuarterFinals)
        draw(stage, qualifiers(records), {{0, 7}, {1, 6}, {2, 5}, {3, 4}});
    else if (next == kSemiFinals)
        draw(stage, {winnerOf(last, 0), winnerOf(last, 1), winnerOf(last, 2), winnerOf(last, 3)}, {{0, 2}, {1, 3}});
    else
        draw(stage, {winnerOf(last, 0), winnerOf(last, 1)}, {{0, 1}});
}

} // namespace

MatchResult resultOfChase(const TournamentRecords& records, const Chase& chase)
{
    if (chase.runs < chase.target)
        return resultOfForfeit(records, chase);
    const bool isLevel = chase.runs == chase.target;
    if (isLevel && records.stage() == kGroupStage)
        return {.winner = FixtureRecord::kTied};
    return {.winner = records.userRecord()->id,
            .margin = kWicketsPerInnings - chase.wickets,
            .unit = MatchResult::Unit::wickets,
            .wasLevel = isLevel};
}

MatchResult resultOfForfeit(const TournamentRecords& records, const Chase& chase)
{
    return {.winner = records.opponent()->id,
            .margin = std::max(chase.target - chase.runs, 1),
            .unit = MatchResult::Unit::runs};
}

void recordResult(TournamentRecords& records, const MatchResult& result)
{
    const Stage current = records.stage();
    StageRecords& stage = records.stages[current];
    FixtureRecord& fixture = stage.fixtures[stage.played];
    TeamRecord& team1 = *stage.team(fixture.id1);
    TeamRecord& team2 = *stage.team(fixture.id2);

    fixture.winner = result.winner;
    const std::string news = result.winner == FixtureRecord::kTied
                                 ? writeTie(fixture, team1, team2)
                                 : writeWin(fixture, *stage.team(result.winner), *stage.team(fixture.loser()), result);
    if (records.format->stages[current].ticker)
        stage.ticker.insert(0, toupper(news));

    ++team1.played;
    ++team2.played;
    if (records.opponent() && records.format->isLeague())
        ++records.userMatchesPlayed;
    ++stage.played;

    if (const Stage next = records.stage(); next != current && next != kTournamentOver)
        (records.format->isLeague() ? drawLeagueStage : drawWorldCupStage)(records, next);
}

} // namespace doraven
