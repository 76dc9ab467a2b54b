#include "core/tournament/TournamentFormat.h"

#include "core/Countries.h"
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/tournament/TournamentRecords.h"

namespace doraven {
namespace {

constexpr std::array<StageFormat, kStages.size()> leagueStages(int teamCount)
{
    return {{
        {{"GroupTeams"}, teamCount, "GroupMatches", teamCount * (teamCount - 1) / 2, "MatchesPlayed"},
        {{"SemiFinalTeams"}, 4, "SemiFinalMatches", 2, "SFPlayed"},
        {{"PreliminaryFinalTeams"}, 2, "PreliminaryFinalMatch", 1, "PFPlayed"},
        {{"FinalTeams"}, 2, "FinalMatch", 1, "FinalPlayed"},
    }};
}

} // namespace

constexpr TournamentFormat kWorldCupFormat{
    .mode = kModeWorldCup,
    .name = "World Cup",
    .teamsDocument = "WorldCupTeamsData",
    .matchesDocument = "WorldCupMatches",
    .stages = {{
        {{"PoolA", "PoolB"}, 7, "PoolMatches", 42, "MatchesPlayed", "Ticker"},
        {{"QuarterFinalsTeams"}, 8, "QuarterFinals", 4, "QFPlayed", "TickerQF"},
        {{"SemiFinalsTeams"}, 4, "SemiFinals", 2, "SFPlayed", "TickerSF"},
        {{"FinalTeams"}, 2, "Final", 1, "FinalPlayed"},
    }},
    // A country's id is its seeding, and a higher one than this could leave it no strength to simulate with.
    .largestId = kCountries.size(),
    .undefeatedWins = 9,
    .resumeKey = setting::kResumeLaterFromWorldCup,
    .resumeLater = &GameState::resumeLaterFromWorldCup,
};

constexpr TournamentFormat kIplFormat{
    .mode = kModeIPL,
    .name = "IPL",
    .teamsDocument = "IPLTeamsData",
    .matchesDocument = "IPLMatches",
    .stages = leagueStages(kIplCities.size()),
    .largestId = FixtureRecord::kTied - 1,
    .undefeatedWins = 10,
    .resumeKey = setting::kResumeLaterFromIPL,
    .resumeLater = &GameState::resumeLaterFromIPL,
    .trophyKey = setting::kIplTeamWinner,
};

constexpr TournamentFormat kDodFormat{
    .mode = kModeDOD,
    .name = "DOD",
    .teamsDocument = "DODTeamsData",
    .matchesDocument = "DODMatches",
    .stages = leagueStages(10),
    .guestCount = 2,
    .largestId = FixtureRecord::kTied - 1,
    // The nine matches of the league, the first qualifier and the final: a champion with ten wins has lost or tied
    // one of them on the way.
    .undefeatedWins = 11,
    .resumeKey = setting::kResumeLaterFromDOD,
    .resumeLater = &GameState::resumeLaterFromDOD,
    .trophyKey = setting::kDodTeamWinner,
};

} // namespace doraven
