/*
 * Lays sounds over each other, measures their loudness and sets the filter's coefficients.
 */
#include "sounds/Signal.h"

#include <algorithm>

namespace contentgen::sounds {

void mixInto(Signal& mix, const Signal& sound, float start, float gain)
{
    const size_t offset = samplesIn(start);
    mix.resize(std::max(mix.size(), offset + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i)
        mix[offset + i] += gain * sound[i];
}

float loudness(const Signal& signal)
{
    const size_t window = samplesIn(0.1f);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // A running sum over the last 4410 samples. Shorter sounds are still divided by the whole
        // window, so 0.025 seconds at a steady 1 measure 0.5.
        if (i >= window)
            energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

void Filter::tune(float hertz, float sharpness)
{
    // The tangent grows without limit towards half the sample rate, so the frequency is held to
    // 19845 Hz.
    m_rate = std::tan(kFullTurn / 2 * std::min(hertz / kSampleRate, 0.45f));
    m_damping = 1 / sharpness;
    m_scale = 1 / (1 + m_rate * (m_rate + m_damping));
}

} // namespace contentgen::sounds
