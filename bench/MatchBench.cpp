#include "BareLoop.h"
#include "BenchedGame.h"
#include "Meters.h"
#include "core/Countries.h"
#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "frontend/navigation/Screens.h"
#include "layout/MenuLayer.h"
#include "match/scene/GamePlay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace doraven::bench {
namespace {

constexpr int kFramesOfAnOver = 2000;

/// A match whose first ball is about to be bowled, with all that it shows already drawn once.
struct RunningMatch : BenchedGame {
    RunningMatch()
    {
        startSlog();
        while (playFrame() && delivery().phase != Delivery::Phase::runUp)
            draw();
    }

    static const Delivery& delivery() { return GameState::sharedGameState().currentGamePlay->delivery(); }
};

void bareFrame(benchmark::State& state)
{
    const BareLoop loop;
    for (auto _ : state)
        loop.draw();
}
BENCHMARK(bareFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

double secondsOfABareFrame()
{
    constexpr int kFrames = 300;
    const BareLoop loop;
    const double start = processorSeconds();
    for (int frame = 0; frame < kFrames; ++frame)
        loop.draw();
    return (processorSeconds() - start) / kFrames;
}

/// Aim: at most 1.5 bare frames, and 40 draw calls while the field is in view.
void matchFrame(benchmark::State& state)
{
    const double bare = secondsOfABareFrame();
    RunningMatch match;
    int drawCalls = 0;
    const double start = processorSeconds();
    for (auto _ : state) {
        match.playFrame();
        match.draw();
        if (GameState::sharedGameState().canPauseMatch())
            drawCalls = std::max(drawCalls, Renderer::sharedRenderer().drawCalls());
    }
    state.counters["bareFrames"] = (processorSeconds() - start) / static_cast<double>(state.iterations()) / bare;
    state.counters["mostDrawCalls"] = drawCalls;
}
BENCHMARK(matchFrame)->Iterations(kFramesOfAnOver)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// Aim: at most 40 draw calls in every frame of a match, with each of its overlays in front for a while. The most in
/// a frame are counted by the class of the overlay in front, `field` where there is none, and `mostDrawCalls` is the
/// largest of them.
void framesWithOverlays(benchmark::State& state)
{
    constexpr int kFramesAnOverlayStands = 45;
    BenchedGame game;
    // The power-over dialog then arms one, and the splash that ends a power over comes up too.
    PurchaseManager::sharedHelper().addPowerOvers(1);
    std::map<std::string, int> drawCalls;
    for (auto _ : state) {
        game.startSlog();
        while (game.playFrame(kFramesAnOverlayStands)) {
            game.draw();
            const std::string overlay = BenchedGame::overlayOnTop();
            int& most = drawCalls[overlay.empty() ? "field" : overlay];
            most = std::max(most, Renderer::sharedRenderer().drawCalls());
        }
    }
    int mostDrawCalls = 0;
    for (const auto& [overlay, most] : drawCalls) {
        state.counters[overlay] = most;
        mostDrawCalls = std::max(mostDrawCalls, most);
    }
    state.counters["mostDrawCalls"] = mostDrawCalls;
}
BENCHMARK(framesWithOverlays)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// This changes whenever the batsman, a fielder or the umpire has something new to do.
auto eventsOf(const Delivery& ball)
{
    return std::tuple{ball.phase,        ball.tapped,      ball.ballMissed, ball.ballDone,
                      ball.pendingCatch, ball.pendingStop, ball.pendingJump};
}

/// Aim: none in an ordinary frame, which is one that starts no animation and no sound.
void flightAllocations(benchmark::State& state)
{
    RunningMatch match;
    // The frame in which an achievement's banner leaves is not an ordinary one either.
    GameState::sharedGameState().achievementFlags.fill(true);
    int ordinaryFrames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const auto events = eventsOf(match.delivery());
        const size_t before = allocationCount();
        match.playFrame();
        match.draw();
        const size_t made = allocationCount() - before;

        const bool silent = match.activity().takeRecord().sounds.empty();
        const Delivery& ball = match.delivery();
        const bool flying = ball.phase == Delivery::Phase::flight || ball.phase == Delivery::Phase::shot;
        if (flying && silent && !ball.ballDone && eventsOf(ball) == events) {
            ++ordinaryFrames;
            allocations += made;
        }
    }
    state.counters["ordinaryFrames"] = ordinaryFrames;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(flightAllocations)->Iterations(kFramesOfAnOver)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// Aim: at least 500 times real time, loading, overlays and saves included.
void matchWithoutDrawing(benchmark::State& state)
{
    BenchedGame game;
    double gameSeconds = 0;
    for (auto _ : state) {
        game.startSlog();
        while (game.playFrame())
            gameSeconds += HeadlessActivity::kFrameSeconds;
    }
    state.counters["timesRealTime"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(matchWithoutDrawing)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The Duv Irez Uzud screen of the sides, on stage and drawn, for five overs.
MenuLayer& showSlogSides(BenchedGame& game)
{
    GameState::sharedGameState().oversPerInnings = 5;
    const std::shared_ptr<MenuLayer> screen = createScreen(kScreenASSlogBattingTeam);
    Director::sharedDirector().replaceScene(screen->scene());
    game.step();
    game.draw();
    return *screen;
}

/// Aim: at most 0.4 s from the handler of a side's tile to the drawn intro. Like every tile, it calls its handler
/// 0.2 s after the tap, and that wait is the tile's own.
void tileToMatchIntro(benchmark::State& state)
{
    const auto india = static_cast<int>(std::ranges::find(kCountries, std::string_view("India")) - kCountries.begin());
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<BenchedGame>();
        MenuLayer& sides = showSlogSides(*game);
        state.ResumeTiming();

        sides.setNextLayer(india);
        while (!GameState::sharedGameState().matchIntroShown) {
            game->step();
            game->draw();
        }

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(tileToMatchIntro)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Aim: a peak of at most 200 MiB, and no growth once the first matches have filled the caches. Growth is
/// counted in what the game owns, because the software renderer keeps deleted textures for a varying while.
void fiftyMatches(benchmark::State& state)
{
    constexpr int kWarmUpMatches = 5;
    constexpr int kFramesBetweenPictures = 400;
    resetPeakMemory();
    BenchedGame game;
    const auto playMatch = [&game] {
        game.startSlog();
        for (int frame = 0; game.playFrame(); ++frame) {
            if (frame % kFramesBetweenPictures == 0)
                game.draw();
        }
        game.draw();
    };

    for (int match = 0; match < kWarmUpMatches; ++match)
        playMatch();
    const double objects = liveObjectsMiB();
    const int textures = liveTextureCount();
    for (auto _ : state)
        playMatch();
    state.counters["objectGrowthMiB"] = liveObjectsMiB() - objects;
    state.counters["textureGrowth"] = liveTextureCount() - textures;
    state.counters["peakMiB"] = peakResidentMiB();
}
BENCHMARK(fiftyMatches)->Iterations(50)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace doraven::bench
