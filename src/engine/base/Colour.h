#pragma once

#include <cstdint>

namespace doraven {

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr uint8_t kOpaque = 255;

/// A channel of a colour with an opacity multiplied in, as every picture is drawn, rounded to the nearest.
constexpr uint8_t premultiplied(unsigned channel, unsigned opacity)
{
    return static_cast<uint8_t>((channel * opacity + kOpaque / 2) / kOpaque);
}

} // namespace doraven
