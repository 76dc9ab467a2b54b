/*
 * Builds reverberation from a copy of the sound, extended by the decay time: four scatter passes
 * smear it, echo turns it into a dense tail, and the tail is mixed back under the untouched
 * original. The channel number shifts the delays, so left and right get different tails from the
 * same settings.
 */
#include "sounds/Room.h"

#include <array>
#include <numeric>

namespace contentgen::sounds {
namespace {

/// In samples, and prime, so that no two echoes keep falling together.
constexpr std::array<size_t, 8> kEchoDelays = {1123, 1361, 1613, 1931, 2273, 2663, 3109, 3571};
constexpr std::array<size_t, 4> kScatterDelays = {113, 173, 277, 389};
constexpr size_t kChannelSpread = 46;

// A ring buffer that starts silent. Read oldest before push, because push overwrites that very
// sample.
class DelayLine {
public:
    explicit DelayLine(size_t samples) : m_samples(samples) {}

    float oldest() const { return m_samples[m_next]; }

    void push(float sample)
    {
        m_samples[m_next] = sample;
        if (++m_next == m_samples.size())
            m_next = 0;
    }

private:
    Signal m_samples;
    size_t m_next = 0;
};

/// Smears a sound in time without colouring it, so that a click's echoes do not rattle.
void scatter(Signal& sound, size_t delay)
{
    constexpr float kFeedback = 0.62f;
    DelayLine line(delay);
    for (float& sample : sound) {
        const float fed = sample + kFeedback * line.oldest();
        // The same factor feeds back and, negated, forward. This pairing lets all frequencies
        // through equally; changing one side alone would colour the sound.
        sample = line.oldest() - kFeedback * fed;
        line.push(fed);
    }
}

/// Replaces a sound by its echoes between walls that each reflect into all the others.
void echo(Signal& sound, float decay, float dullHertz, size_t spread)
{
    struct Wall {
        DelayLine line;
        float loss;
        float heard = 0;
    };
    std::vector<Wall> walls;
    walls.reserve(std::size(kEchoDelays));
    // Longer delays lose more per pass, so that all walls die away together. With a decay of 1
    // second, 1123 samples keep 0.84 and 3571 keep 0.57.
    for (const size_t delay : kEchoDelays)
        walls.push_back({DelayLine(delay + spread), decayed(secondsAt(delay), decay)});
    const float follow = 1 - std::exp(-kFullTurn * dullHertz / kSampleRate);

    for (float& sample : sound) {
        float sum = 0;
        // The sum must be complete before any wall is fed, since each wall's new input depends on
        // what all of them heard.
        for (Wall& wall : walls)
            sum += wall.heard += follow * (wall.loss * wall.line.oldest() - wall.heard);
        float input = sample;
        for (Wall& wall : walls) {
            // Taking off a quarter of the sum keeps the energy unchanged, so only the losses and
            // the dulling drain it. If one wall hears 1 and the others 0, it gets 0.75 and the
            // seven get -0.25 each; the squares still add up to 1.
            wall.line.push(input + wall.heard - 2 * sum / walls.size());
            input = -input;
        }
        sample = sum;
    }
}

double energy(const Signal& signal)
{
    return std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
}

} // namespace

void addRoom(Signal& sound, const Source& room, int channel)
{
    const float decay = room["decay"].number();
    Signal tail = sound;
    tail.resize(sound.size() + samplesIn(decay));
    for (const size_t delay : kScatterDelays)
        scatter(tail, delay + channel * kChannelSpread / 2);
    echo(tail, decay, room["dull above"].number(), channel * kChannelSpread);
    // Brings the tail to the energy of the dry sound, so a level of 0 dB means equally strong,
    // whatever the decay.
    const auto match = static_cast<float>(std::sqrt(energy(sound) / energy(tail)));
    mixInto(sound, tail, 0, match * fromDecibels(room["level"].number()));
}

} // namespace contentgen::sounds
