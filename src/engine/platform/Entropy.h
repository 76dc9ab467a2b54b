#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

namespace doraven {

/// The next number of the C library's `lrand48`: 0 to 2^31 - 1.
long nextLrand48();

/// Drawn from that sequence so that each whole number from `lowest` to `highest` is equally likely. `lowest` must not
/// lie above `highest`.
int randomNumberInRange(int lowest, int highest);

/// The next number of the C library's `arc4random`.
uint32_t nextArc4random();

/// Seconds since 1970.
std::time_t wallClock();

/// Makes both random sequences repeatable, for tests and scripts; with no seed they are the C library's again.
void seedRandomNumbers(std::optional<uint32_t> seed);

/// Replaces the wall clock; with no function it is the system's again.
void setWallClock(std::function<std::time_t()> clock);

} // namespace doraven
