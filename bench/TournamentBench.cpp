#include "BenchedGame.h"

#include "tournaments/TournamentManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace doraven::bench {
namespace {

/// How many group matches follow the last one of the player's team.
std::ptrdiff_t matchesAfterThePlayers(const TournamentRecords& records)
{
    const std::vector<FixtureRecord>& fixtures = records.stages[kGroupStage].fixtures;
    const auto isPlayers = [&](const FixtureRecord& fixture) { return fixture.involves(records.userRecord()->id); };
    return std::ranges::find_if(fixtures.rbegin(), fixtures.rend(), isPlayers) - fixtures.rbegin();
}

/// The team that leaves the most of the group stage to the walk once it is out.
int teamWithTheLongestWalk(GameMode mode)
{
    TournamentManager& manager = TournamentManager::forMode(mode);
    int longest = 0;
    std::ptrdiff_t mostMatches = -1;
    for (int choice = 0; choice < std::ssize(manager.tournament().teamChoices()); ++choice) {
        manager.chooseTeam(choice);
        if (const std::ptrdiff_t matches = matchesAfterThePlayers(manager.records()); matches > mostMatches) {
            longest = choice;
            mostMatches = matches;
        }
    }
    return longest;
}

/// Starts a tournament and loses every group match, up to the moment before the scheduler takes over again.
void loseTheGroupStage(GameMode mode, int choice)
{
    TournamentManager& manager = TournamentManager::forMode(mode);
    const int matchCount = manager.records().format->stages[kGroupStage].teamsInList - 1;
    manager.chooseTeam(choice);
    for (int match = 0; match < matchCount; ++match) {
        manager.checkNextMatch();
        Tournament::forMode(mode).recordForfeit({.target = 40});
    }
}

/// The player is out in the group stage: all the rest is simulated and saved, within one frame. Aim: 50 ms.
void longestWalk(benchmark::State& state, GameMode mode)
{
    BenchedGame game;
    TournamentManager& manager = TournamentManager::forMode(mode);
    const int choice = teamWithTheLongestWalk(mode);
    for (auto _ : state) {
        state.PauseTiming();
        loseTheGroupStage(mode, choice);
        state.ResumeTiming();
        manager.checkNextMatch();
    }
    if (!manager.records().userLostIn(kGroupStage))
        state.SkipWithError("the walk did not end the tournament");
}

BENCHMARK_CAPTURE(longestWalk, worldCup, kModeWorldCup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK_CAPTURE(longestWalk, ipl, kModeIPL)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK_CAPTURE(longestWalk, dod, kModeDOD)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
} // namespace doraven::bench
