/*
 * Supplies random numbers and the time, from the system or from replacements. Once seeded, both
 * random functions draw from one generator, so a call to either moves the other on.
 */
#include "engine/platform/Entropy.h"

#include <cstdlib>
#include <limits>
#include <random>

namespace doraven {
namespace {

std::optional<std::mt19937> seededNumbers;
std::function<std::time_t()> replacedClock;

} // namespace

long nextLrand48()
{
    // The generator yields 32 bits; dropping one gives the 31-bit range of `lrand48`.
    return seededNumbers ? static_cast<long>((*seededNumbers)() >> 1) : lrand48();
}

int randomNumberInRange(int lowest, int highest)
{
    constexpr long kLargestDraw = std::numeric_limits<int32_t>::max();

    const long count = highest - lowest + 1;
    long draw = nextLrand48();
    // Draws above the last whole multiple of `count` would favour low results. For 1 to 6, draws
    // from 2147483646 up are repeated.
    while (draw >= kLargestDraw - kLargestDraw % count)
        draw = nextLrand48();
    return lowest + static_cast<int>(draw % count);
}

uint32_t nextArc4random()
{
    return seededNumbers ? static_cast<uint32_t>((*seededNumbers)()) : arc4random();
}

std::time_t wallClock()
{
    return replacedClock ? replacedClock() : std::time(nullptr);
}

void seedRandomNumbers(std::optional<uint32_t> seed)
{
    if (seed)
        seededNumbers.emplace(*seed);
    else
        seededNumbers.reset();
}

void setWallClock(std::function<std::time_t()> clock)
{
    replacedClock = std::move(clock);
}

} // namespace doraven
