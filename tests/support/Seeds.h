#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace doraven::test {

/// `base` itself in an ordinary run. With --gtest_shuffle and --gtest_repeat, every round has other seeds.
inline uint32_t seedFrom(uint32_t base)
{
    const int round = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    return base + 100 * static_cast<uint32_t>(round);
}

} // namespace doraven::test
