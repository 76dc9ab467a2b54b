/*
 * Answers questions about a tournament's state, working each answer out anew from the stages'
 * counters, teams and fixtures. `stage()` is the base of it: the first stage with a match left
 * tells which fixture is next and whether the tournament is over. The player's team is found by
 * name, and the opponent by the ids in the next fixture.
 */
#include "core/tournament/TournamentRecords.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace doraven {
namespace {

/// The first of the teams whose member is `wanted`, or null.
template <class Teams, class Wanted, class Member>
auto findTeam(Teams& teams, const Wanted& wanted, Member member) -> decltype(&*teams.begin())
{
    const auto record = std::ranges::find(teams, wanted, member);
    // The pointer leads into the vector itself, so it holds only until teams are added or removed.
    return record == teams.end() ? nullptr : &*record;
}

} // namespace

const TeamRecord* StageRecords::team(int id) const
{
    return findTeam(teams, id, &TeamRecord::id);
}

TeamRecord* StageRecords::team(int id)
{
    return findTeam(teams, id, &TeamRecord::id);
}

const TeamRecord* StageRecords::teamNamed(std::string_view name) const
{
    return findTeam(teams, name, &TeamRecord::name);
}

Stage TournamentRecords::stage() const
{
    for (const Stage each : kStages) {
        if (stages[each].played < format->stages[each].matchCount)
            return each;
    }
    return kTournamentOver;
}

const FixtureRecord* TournamentRecords::nextFixture() const
{
    if (isOver())
        return nullptr;
    const StageRecords& current = stages[stage()];
    return current.fixtures.empty() ? nullptr : &current.fixtures[current.played];
}

Stage TournamentRecords::userStage() const
{
    Stage reached = kGroupStage;
    // There is no early exit, because the team is listed in the group and again in each stage it
    // reached; the last one counts.
    for (const Stage each : kStages) {
        if (stages[each].teamNamed(userTeam))
            reached = each;
    }
    return reached;
}

const TeamRecord* TournamentRecords::userRecord() const
{
    return stages[userStage()].teamNamed(userTeam);
}

const TeamRecord* TournamentRecords::opponent() const
{
    const FixtureRecord* fixture = nextFixture();
    const TeamRecord* user = userRecord();
    if (!fixture || !user || !fixture->involves(user->id))
        return nullptr;
    return stages[stage()].team(fixture->id1 == user->id ? fixture->id2 : fixture->id1);
}

int TournamentRecords::searchUserPool() const
{
    const StageRecords& groups = stages[kGroupStage];
    const TeamRecord* user = groups.teamNamed(userTeam);
    // The place among all the group's teams, divided by the size of a pool: in the World Cup place
    // 6 gives 0, and place 7 gives 1.
    return user ? static_cast<int>(user - groups.teams.data()) / format->stages[kGroupStage].teamsInList : 0;
}

std::vector<TeamRecord> TournamentRecords::standings(int pool) const
{
    const std::vector<TeamRecord>& teams = stages[kGroupStage].teams;
    std::vector<TeamRecord> table;
    for (int place = 0; place < std::ssize(teams); ++place) {
        if (place / format->stages[kGroupStage].teamsInList == pool)
            table.push_back(teams[place]);
    }
    // Sorts a copy, as the order in the records decides the pools. `false` comes before `true`, so
    // with 6 points each, the player's team with id 8 stands above id 2.
    std::ranges::sort(
        table, {}, [this](const TeamRecord& team) { return std::tuple(-team.points, team.name != userTeam, team.id); });
    return table;
}

std::string TournamentRecords::championName() const
{
    const StageRecords& final = stages[kFinal];
    return isOver() ? final.team(*final.fixtures.front().winner)->name : "";
}

// In the DOD, nine league wins, the second qualifier and the final make 11 as well, with the first
// qualifier lost; hence the look at `lost`.
bool TournamentRecords::userIsUndefeated() const
{
    const TeamRecord* user = userRecord();
    // A league's champion can lose the first qualifier and still win as often as one who lost nothing.
    return user && user->won == format->undefeatedWins && user->lost == 0;
}

} // namespace doraven
