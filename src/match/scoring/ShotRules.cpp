/*
 * Turns the clock reading of a tap into a result, a stroke speed and the name of a path.
 * timingWindow is the common gate: resultForTiming and strokeFrameLength both ask it whether bat
 * meets ball, so the two agree.
 */
#include "match/scoring/ShotRules.h"

#include <algorithm>
#include <array>

namespace doraven {
namespace {

// In each row bat less start is kBallAtBat: 23 - 2, 30 - 9 and 36 - 15 are all 21. A change to one
// number must keep that.
constexpr DeliveryTiming kFast{2, 23, 25};
constexpr DeliveryTiming kMedium{9, 30, 37};
constexpr DeliveryTiming kSpin{15, 36, 47};

constexpr float kFirstWindow = 7;
// One entry a frame, from 7 up to but not including 16; the array's length sets the end of that
// range.
constexpr std::array kWindowResults{kOut, 2, 3, 4, 6, 4, 3, 2, kOut};
constexpr float kFramesToContact = 11;

constexpr std::array<std::string_view, 4> kBehindWicketShots{"swab40", "glance40", "glance42", "hook40"};

} // namespace

DeliveryTiming timingForStyle(BowlerType style)
{
    if (style == kBowlerFast || style == kBowlerFastInSwing || style == kBowlerFastOutSwing)
        return kFast;
    return style == kBowlerMedium ? kMedium : kSpin;
}

std::optional<DeliveryTiming> timingForCode(int deliveryCode)
{
    if (deliveryCode >= 3000)
        return kFast;
    if (deliveryCode >= 2000)
        return kMedium;
    if (deliveryCode >= 1000)
        return kSpin;
    return std::nullopt;
}

ShotSide sideForHand(ShotSide side, Hand batHand)
{
    if (batHand == Hand::right || side == ShotSide::none)
        return side;
    return side == ShotSide::left ? ShotSide::right : ShotSide::left;
}

std::optional<int> timingWindow(float timing)
{
    // A reading of 11.4 falls in window 4, the six.
    if (timing >= kFirstWindow && timing < kFirstWindow + kWindowResults.size())
        return static_cast<int>(timing - kFirstWindow);
    return std::nullopt;
}

int resultForTiming(float timing)
{
    const std::optional<int> window = timingWindow(timing);
    return window ? kWindowResults[static_cast<size_t>(*window)] : 0;
}

float strokeFrameLength(float timing)
{
    // The stroke's frames are fitted into the time left: a tap at 10 leaves 11 game frames, one
    // for each, and a tap at 7 stretches them to 14 / 11, about 1.27.
    return timingWindow(timing) ? (kBallAtBat - timing) / kFramesToContact : 1;
}

int improvedResult(int result)
{
    // A wicket is only saved and earns no runs; 0 and 6 stay as they are.
    switch (result) {
    case kOut:
        return 0;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 6;
    default:
        return result;
    }
}

std::string shotName(std::string_view stroke, int result, int variant)
{
    return std::string(stroke) + std::to_string(result) + std::to_string(variant);
}

bool goesBehindWicket(std::string_view shotName)
{
    return std::ranges::find(kBehindWicketShots, shotName) != kBehindWicketShots.end();
}

} // namespace doraven
