/*
 * Turns the end of a match into a result and carries that result through the tournament's records.
 * A chase or a forfeit first becomes a MatchResult, which changes nothing; recordResult then
 * writes it into the next fixture and both teams. When that match closes a stage, the teams of the
 * next one are drawn from the results just written, so the counting has to come before the draw.
 */
#include "core/tournament/Progression.h"

#include "core/Text.h"

namespace doraven {
namespace {

constexpr int kPointsForWin = 3;
constexpr int kPointsForTie = 1;
// The draws below rely on this number: two pools fill places 0 to 7 for the quarter-finals, and
// one pool fills places 0 to 3 for the play-offs.
constexpr size_t kQualifiersFromPool = 4;

/// Two places in a stage's list of teams.
using Pairing = std::pair<int, int>;

/// The next fixture and its two sides. Each way of writing a result into them answers with the line for the ticker.
struct CurrentMatch {
    // These refer into the stage's own lists, which is why const methods can change the records.
    // The lists must not be replaced while a CurrentMatch is in use.
    FixtureRecord& fixture;
    TeamRecord& team1;
    TeamRecord& team2;

    std::string winForTeam1(const MatchResult& result) const { return win(team1, team2, result); }
    std::string winForTeam2(const MatchResult& result) const { return win(team2, team1, result); }
    std::string tie() const;

private:
    std::string win(TeamRecord& winner, TeamRecord& loser, const MatchResult& result) const;
};

std::string CurrentMatch::tie() const
{
    for (TeamRecord* team : {&team1, &team2}) {
        ++team->tie;
        team->points += kPointsForTie;
        team->lastWon = false;
    }
    fixture.winner = FixtureRecord::kTied;
    fixture.setDraw(true);
    // A tie's news names the second team first, unlike a win's, which names the winner.
    return FormattedString("%s tied with %s - ", team2.name.c_str(), team1.name.c_str());
}

std::string CurrentMatch::win(TeamRecord& winner, TeamRecord& loser, const MatchResult& result) const
{
    ++winner.won;
    winner.points += kPointsForWin;
    winner.lastWon = true;
    ++loser.lost;
    loser.lastWon = false;

    fixture.winner = winner.id;
    fixture.winnerName = winner.name;
    fixture.loserName = loser.name;
    fixture.result = result.margin;
    // The draw flag is also set for a level knock-out match that has a winner, so the flag alone
    // does not mean a tie.
    fixture.setDraw(result.wasLevel);
    return FormattedString("%s has defeated %s by %d %s%s - ", winner.name.c_str(), loser.name.c_str(), result.margin,
                           result.unit == MatchResult::Unit::wickets ? "wicket" : "run", result.margin > 1 ? "s" : "");
}

// The fixture must have been won: a tie has no team to find. The draws ask this of knock-out
// stages, where resultOfChase gives a level score to the player.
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
        // Each table needs at least four teams, or the range would run past its end.
        teams.insert(teams.end(), table.begin(), table.begin() + kQualifiersFromPool);
    }
    return teams;
}

// Pairings are places in `teams`, not ids. The records are copies that keep their ids, by which
// the fixtures name them, and the stage must already hold a fixture for each pairing.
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

void makeQuarterFinalsTeams(TournamentRecords& cup)
{
    // Places 0 to 3 are the first pool's best and 4 to 7 the second's, so {0, 7} sets the first of
    // one pool against the fourth of the other, and {1, 6} a second against a third.
    draw(cup.stages[kQuarterFinals], qualifiers(cup), {{0, 7}, {1, 6}, {2, 5}, {3, 4}});
}

void makeSemiFinalsTeams(TournamentRecords& cup)
{
    const StageRecords& last = cup.stages[kQuarterFinals];
    draw(cup.stages[kSemiFinals], {winnerOf(last, 0), winnerOf(last, 1), winnerOf(last, 2), winnerOf(last, 3)},
         {{0, 2}, {1, 3}});
}

void makeFinalTeams(TournamentRecords& cup)
{
    const StageRecords& last = cup.stages[kSemiFinals];
    draw(cup.stages[kFinal], {winnerOf(last, 0), winnerOf(last, 1)}, {{0, 1}});
}

void makeLeagueSemiFinalsTeams(TournamentRecords& league)
{
    // First meets second in one match, and third meets fourth in the other.
    draw(league.stages[kPlayOffs], qualifiers(league), {{0, 1}, {2, 3}});
}

void makeLeaguePreFinalsTeams(TournamentRecords& league)
{
    const StageRecords& playOffs = league.stages[kPlayOffs];
    // The loser of the first qualifier gets another chance here, while its winner waits for the
    // final.
    draw(league.stages[kPreliminaryFinal], {loserOf(playOffs, kQualifier1), winnerOf(playOffs, kEliminator)}, {{0, 1}});
}

void makeLeagueFinalsTeams(TournamentRecords& league)
{
    // The finalists come from two different stages: one skipped the preliminary final, the other
    // won it.
    draw(league.stages[kFinal],
         {winnerOf(league.stages[kPlayOffs], kQualifier1), winnerOf(league.stages[kPreliminaryFinal], 0)}, {{0, 1}});
}

/// By the stage whose end calls for them.
constexpr std::array kWorldCupDraws{makeQuarterFinalsTeams, makeSemiFinalsTeams, makeFinalTeams};
constexpr std::array kLeagueDraws{makeLeagueSemiFinalsTeams, makeLeaguePreFinalsTeams, makeLeagueFinalsTeams};

} // namespace

MatchResult resultOfChase(const TournamentRecords& records, const Chase& chase)
{
    // Falling short gives the same result as giving up: with a target of 150, 142 runs lose by 8.
    if (chase.runs < chase.target)
        return resultOfForfeit(records, chase);
    const bool isLevel = chase.runs == chase.target;
    if (isLevel && records.stage() == kGroupStage)
        return {.winner = FixtureRecord::kTied};
    // A win is measured in wickets left, even when the scores were level; wasLevel keeps that fact
    // for the fixture.
    return {.winner = records.userRecord()->id,
            .margin = kWicketsPerInnings - chase.wickets,
            .unit = MatchResult::Unit::wickets,
            .wasLevel = isLevel};
}

MatchResult resultOfForfeit(const TournamentRecords& records, const Chase& chase)
{
    return {.winner = records.opponent()->id, .margin = chase.target - chase.runs, .unit = MatchResult::Unit::runs};
}

void recordResult(TournamentRecords& records, const MatchResult& result)
{
    // Kept from before the match is counted, to tell afterwards whether the stage has changed.
    const Stage current = records.stage();
    StageRecords& stage = records.stages[current];
    FixtureRecord& fixture = stage.fixtures[stage.played];
    const CurrentMatch match{fixture, *stage.team(fixture.id1), *stage.team(fixture.id2)};

    // A winner that is neither side's id, such as kTied, is recorded as a tie.
    const std::string news = result.winner == fixture.id1   ? match.winForTeam1(result)
                             : result.winner == fixture.id2 ? match.winForTeam2(result)
                                                            : match.tie();
    // The latest news goes to the front; the " - " at its end parts it from the older.
    if (records.format->stages[current].ticker)
        stage.ticker.insert(0, toupper(news));

    ++match.team1.played;
    ++match.team2.played;
    // This has to precede the count of the stage, since opponent() looks at the next fixture,
    // which until then is the one just played.
    if (records.opponent() && records.format->isLeague())
        ++records.userMatchesPlayed;
    ++stage.played;

    // The draw runs once, on the match that moves the records to another stage. After the final
    // there is nothing to draw, so the tables need no entry for it.
    if (records.stage() != current && !records.isOver())
        (records.format->isLeague() ? kLeagueDraws : kWorldCupDraws)[current](records);
}

} // namespace doraven
