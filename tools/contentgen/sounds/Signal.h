#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace contentgen::sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// One channel of sound, from -1 to 1.
using Signal = std::vector<float>;

inline size_t samplesIn(float seconds)
{
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float secondsAt(size_t sample)
{
    return static_cast<float>(sample) / kSampleRate;
}

inline float fromDecibels(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

/// What is left after `seconds` of something that takes `decay` seconds to fall by 60 dB.
inline float decayed(float seconds, float decay)
{
    return fromDecibels(-60 * seconds / decay);
}

/// Adds `sound` to `mix` from `start` seconds on, lengthening the mix if it must.
void mixInto(Signal& mix, const Signal& sound, float start, float gain);

/// The root mean square of the loudest tenth of a second, which is close to how loud a short sound seems.
float loudness(const Signal& signal);

/// A two-pole filter that stays stable while it is retuned.
class Filter {
public:
    Filter() = default;
    Filter(float hertz, float sharpness) { tune(hertz, sharpness); }

    /// `sharpness` is the frequency over the width of the band.
    void tune(float hertz, float sharpness);

    float lowPass(float input)
    {
        step(input);
        return m_low;
    }

    /// Passes its own frequency at full strength.
    float bandPass(float input)
    {
        step(input);
        return m_damping * m_band;
    }

    float highPass(float input) { return input - bandPass(input) - m_low; }

private:
    void step(float input)
    {
        m_band = m_scale * (m_bandState + m_rate * (input - m_lowState));
        m_low = m_lowState + m_rate * m_band;
        m_bandState = 2 * m_band - m_bandState;
        m_lowState = 2 * m_low - m_lowState;
    }

    float m_rate = 0;
    float m_damping = 0;
    float m_scale = 0;
    float m_band = 0;
    float m_low = 0;
    float m_bandState = 0;
    float m_lowState = 0;
};

} // namespace contentgen::sounds
