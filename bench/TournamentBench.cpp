#include "BenchedGame.h"

#include "tournaments/TournamentManager.h"

#include <benchmark/benchmark.h>

namespace doraven::bench {
namespace {

/// Starts a tournament and loses every group match, up to the moment before the scheduler takes over again.
void loseTheGroupStage(GameMode mode)
{
    TournamentManager& manager = TournamentManager::forMode(mode);
    const int matchCount = manager.records().format->stages[kGroupStage].teamsInList - 1;
    manager.chooseTeam(0);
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
    for (auto _ : state) {
        state.PauseTiming();
        loseTheGroupStage(mode);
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
