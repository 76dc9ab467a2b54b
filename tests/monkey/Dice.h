#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace doraven::test {

/// Random choices that come out the same with every standard library, and that leave the game's own numbers alone.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_engine(seed) {}

    uint32_t roll() { return static_cast<uint32_t>(m_engine()); }
    /// From 0 up to, but without, `count`.
    int below(std::ptrdiff_t count) { return static_cast<int>(roll() % static_cast<uint32_t>(count)); }
    float between(float lowest, float highest)
    {
        constexpr int kSteps = 1 << 20;
        return lowest + (highest - lowest) * static_cast<float>(below(kSteps)) / kSteps;
    }
    bool chance(float probability) { return between(0, 1) < probability; }

    /// There must be at least one.
    const auto& pick(const auto& choices) { return choices[below(std::ssize(choices))]; }

    /// Each choice is as likely as its share of the weights, which are whole numbers and not all 0.
    const auto& pick(const auto& choices, auto weightOf)
    {
        int total = 0;
        for (const auto& choice : choices)
            total += weightOf(choice);
        auto choice = std::begin(choices);
        for (int left = below(total); (left -= weightOf(*choice)) >= 0;)
            ++choice;
        return *choice;
    }

private:
    std::mt19937 m_engine;
};

} // namespace doraven::test
