/*
 * Measures the start of the program up to its first frame, and the building of single menu
 * screens. For the start, the program runs itself again as a child process. The screens are
 * registered by a static initializer, each with a function that yields its id only once a game is
 * running.
 */
#include "BenchedGame.h"
#include "engine/scene/Director.h"
#include "frontend/navigation/Screens.h"
#include "host/common/Look.h"
#include "layout/MenuStates.h"
#include "tournaments/TournamentManager.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace doraven::bench {
namespace {

/// Aim: at most 0.35 s. The time also covers the end of the process.
void execToFirstFrame(benchmark::State& state)
{
    // This link names the running binary itself, so the child is the same build.
    std::string program = "/proc/self/exe";
    std::string argument = kFirstFrameArgument;
    // The argument list wants writable characters, hence the string copies, and a null at its end.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        // Checked from left to right: the child is waited for only if it was started, and a status
        // other than 0 means that it failed or was killed.
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0)
            giveUp("the game did not start");
    }
}
BENCHMARK(execToFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Aim: at most 50 ms from the request for a screen to its first frame, with none of its pictures loaded.
void screenBuild(benchmark::State& state, const std::function<MenuScreenId()>& prepare)
{
    BenchedGame game;
    game.draw();
    // Called after the game is up, because preparing a tournament screen chooses a team and moves
    // on to its board.
    const MenuScreenId screen = prepare();
    // A trial build that is dropped at once; it keeps an unknown id from being dereferenced in the
    // loop.
    if (!createScreen(screen))
        return state.SkipWithError("no screen has this id");
    Director& director = Director::sharedDirector();
    for (auto _ : state) {
        state.PauseTiming();
        // Outside the timing, an empty scene takes the stage and is drawn, so that each iteration
        // starts without the screen built by the one before.
        director.replaceScene(create<Scene>());
        game.step();
        game.draw();
        state.ResumeTiming();

        director.replaceScene(createScreen(screen)->scene());
        game.step();
        game.draw();
    }
    state.SetLabel(look::scene());
}

void addScreen(const std::string& name, const std::function<MenuScreenId()>& prepare)
{
    benchmark::RegisterBenchmark(("screenBuild/" + name).c_str(), screenBuild, prepare)
        ->Iterations(5)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

/// Every screen that needs nothing to have been played, and the first board of each tournament.
bool addScreens()
{
    // The number of the screen becomes the benchmark's name; the label set at the end of a run
    // tells which scene it was.
    for (const MenuScreenId screen : {kScreenFirstRunSplash,   kScreenPlayMenu,
                                      kScreenModeSelection,    kScreenWDBowlingTeam,
                                      kScreenASSlogOvers,      kScreenASSlogBattingTeam,
                                      kScreenStatistics,       kScreenAchievementList,
                                      kScreenHowToPlay,        kScreenInfo,
                                      kScreenCredits,          kScreenDisclaimer,
                                      kScreenRating,           kScreenBonusLike,
                                      kScreenMoreGames,        kScreenAMModeSelect,
                                      kScreenAMBowlerSelect,   kScreenBatHandSelect,
                                      kScreenAcademyStatsHelp, kScreenAMSkillMode,
                                      kScreenSkillTestSplash,  kScreenMultiplayerTeamSelection,
                                      kScreenWCBattingTeam,    kScreenIPLTeamSelection,
                                      kScreenDODTeamSelection})
        addScreen(std::to_string(screen), [screen] { return screen; });

    for (const GameMode mode : {kModeWorldCup, kModeIPL, kModeDOD}) {
        // The function runs long after this loop has ended, so it holds its own copy of the mode.
        // The screen is read last, once checkNextMatch has chosen it.
        addScreen("tournament" + std::to_string(mode), [mode] {
            TournamentManager::forMode(mode).chooseTeam(0);
            TournamentManager::forMode(mode).checkNextMatch();
            return menuStates().currentScreen;
        });
    }
    return true;
}

// Exists for its initializer, which registers the screens before main runs the benchmarks.
[[maybe_unused]] const bool kScreensAdded = addScreens();

} // namespace
} // namespace doraven::bench
