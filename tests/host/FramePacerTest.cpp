/*
 * Feeds a pacer of 50 frames a second with made-up times, so nothing sleeps.
 */
#include "host/desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace doraven::test {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, KeepsItsRhythmWhateverAFrameCostsAndDoesNotRushAfterAStall)
{
    const FramePacer::Clock::time_point start;
    FramePacer pacer(50, start);
    // Each frame is due 20 ms after the last, or at once if that has passed: after 60 ms, work
    // until 560 ms gives 560 and 0.5 seconds.
    const struct {
        std::chrono::milliseconds workEnds, due;
        float seconds;
    } frames[] = {{1ms, 20ms, 0.02f},    {39ms, 40ms, 0.02f},   {47ms, 60ms, 0.02f},
                  {560ms, 560ms, 0.50f}, {561ms, 580ms, 0.02f}, {605ms, 605ms, 0.025f}};
    for (const auto& [workEnds, due, seconds] : frames) {
        const FramePacer::Frame frame = pacer.next(start + workEnds);
        EXPECT_EQ(frame.due, start + due);
        EXPECT_FLOAT_EQ(frame.seconds, seconds);
    }
}

} // namespace
} // namespace doraven::test
