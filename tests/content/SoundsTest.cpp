/*
 * Decodes the built sounds and judges them by their samples: effects need a bounded peak and a
 * quiet end, while the ambience has to join its own start. A failed or short read gives an empty
 * vector, which the length assertions report.
 */
#include "core/Sounds.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <span>

namespace doraven::test {
namespace {

/// The first channel of a built sound; nothing if it cannot be decoded to its end.
std::vector<float> samplesOf(const std::string& name)
{
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open((resourceFolder() + '/' + name).c_str(), SFM_READ, &format), sf_close);
    if (!file)
        return {};
    std::vector<float> frames(format.frames * format.channels);
    if (sf_readf_float(file.get(), frames.data(), format.frames) != format.frames)
        return {};
    std::vector<float> samples;
    // The channels are interleaved, so a step of one frame stays on the first.
    for (size_t i = 0; i < frames.size(); i += format.channels)
        samples.push_back(frames[i]);
    return samples;
}

float peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(BuiltSounds, EveryEffectIsAudibleDoesNotClipAndDiesAway)
{
    using namespace sound;
    for (const char* name : {kAppeal, kBigHit, kCheer, kCheerMusic, kClick, kDominated, kFlamingBall, kHitPitch, kQuack,
                             kStumps, kTextMessage, kThickEdge, kWhoosh}) {
        const std::vector<float> samples = samplesOf(name);
        // Also protects last(100) below, which needs that many samples.
        ASSERT_GT(samples.size(), 1000u) << name;
        EXPECT_GT(peakOf(samples), 0.1f) << name;
        EXPECT_LT(peakOf(samples), 0.9f) << name;
        EXPECT_LT(peakOf(std::span(samples).last(100)), 0.002f) << name;
    }
}

TEST(BuiltSounds, TheAmbienceLoopsWithoutAClickOrAGap)
{
    constexpr size_t kMoment = 2000;
    const std::vector<float> samples = samplesOf(sound::kAmbience);
    ASSERT_GT(samples.size(), 100 * kMoment);

    float steepest = 0;
    for (size_t i = 1; i < kMoment; ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    // On looping, the last sample is followed by the first. That step must be smaller than the
    // steepest one within the opening, or it would be heard as a click.
    EXPECT_LT(std::abs(samples.front() - samples.back()), steepest);
    // Both ends must reach a quarter of the overall peak, since a fade at either would be heard as
    // a gap.
    EXPECT_GT(peakOf(std::span(samples).first(kMoment)), peakOf(samples) / 4);
    EXPECT_GT(peakOf(std::span(samples).last(kMoment)), peakOf(samples) / 4);
}

} // namespace
} // namespace doraven::test
