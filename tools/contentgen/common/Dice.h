#pragma once

#include <cstdint>
#include <iterator>

namespace contentgen {

/// Mixes the bits of a number so that neighbours have nothing in common.
constexpr uint32_t scramble(uint32_t bits)
{
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    return bits ^ (bits >> 16);
}

/// Chance that falls the same way in every build, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(scramble(seed)) {}

    /// From 0 up to, but not including, 1.
    float roll() { return static_cast<float>(scramble(m_state += 0x9E3779B9u) >> 8) / (1 << 24); }
    float between(float low, float high) { return low + (high - low) * roll(); }
    bool chance(float likelihood) { return roll() < likelihood; }

    const auto& pick(const auto& choices) { return choices[static_cast<size_t>(roll() * std::size(choices))]; }

private:
    uint32_t m_state;
};

} // namespace contentgen
