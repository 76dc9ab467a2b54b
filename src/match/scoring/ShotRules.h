#pragma once

#include "core/GameTypes.h"

#include <optional>
#include <string>
#include <string_view>

/// How the moment of a tap becomes the result of a ball. All times are game frames.
namespace doraven {

/// A ball's result is its runs (0, 2, 3, 4 or 6), or this.
inline constexpr int kOut = -1;

/// What the timing clock reads when the ball reaches the bat, at every pace.
inline constexpr float kBallAtBat = 21;

/// A stroke has this many paths for each of its results.
inline constexpr int kShotVariants = 3;

/// Three frames of a delivery's path.
struct DeliveryTiming {
    /// The timing clock runs from here.
    int start = 0;
    /// The ball is hit or missed.
    int bat = 0;
    /// The ball has passed the batsman and reached the stumps.
    int behind = 0;

    bool operator==(const DeliveryTiming&) const = default;
};

DeliveryTiming timingForStyle(BowlerType style);
/// Nothing for a code that names no pace.
std::optional<DeliveryTiming> timingForCode(int deliveryCode);

/// The stroke that a tap on this side of the screen asks for. The field is mirrored for a left-hander, so the same
/// function leads back from a stroke to its side of the screen.
ShotSide sideForHand(ShotSide side, Hand batHand);

/// Whether the tap came after the clock had started and before the ball had passed the bat.
constexpr bool isInTime(float timing)
{
    return timing > 0 && timing <= kBallAtBat;
}

/// The windows in which the bat meets the ball are one frame each, counted from 0 (an early edge) through 4 (the six)
/// to 8 (a late edge). Nothing for a stroke that misses.
std::optional<int> timingWindow(float timing);
int resultForTiming(float timing);

/// The game frames that each frame of the stroke lasts, so that a bat that meets the ball arrives with it.
float strokeFrameLength(float timing);

/// The result that a bat's bonus makes of this one.
int improvedResult(int result);

/// The name of the ball's path off the bat, such as "glance42".
std::string shotName(std::string_view stroke, int result, int variant);
/// Whether that path leaves the picture behind the batsman.
bool goesBehindWicket(std::string_view shotName);

} // namespace doraven
