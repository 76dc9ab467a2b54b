/*
 * Runs the registered benchmarks, or, when given the first-frame argument alone, draws a single
 * frame and exits, which is how the start-up benchmark uses this program as its child.
 */
#include "BenchedGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace doraven::bench;

    // The figures are stated for a software renderer with one thread.
    setenv("LP_NUM_THREADS", "1", 0);

    if (argc == 2 && argv[1] == std::string_view(kFirstFrameArgument)) {
        const BenchedGame game(BenchedGame::onSplash);
        game.draw();
        return EXIT_SUCCESS;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
