#pragma once

#include <limits>

namespace doraven {

/// The drawing order of the match scene's children.
namespace matchZ {
inline constexpr int kStadium = 0;
inline constexpr int kField = 3;
inline constexpr int kTapAreas = 3;
inline constexpr int kSixTrail = 4;
inline constexpr int kTapMarker = 10;
inline constexpr int kBlurredBackground = 13;
inline constexpr int kPauseButtons = 14;
inline constexpr int kPowerOverIndicator = 14;
inline constexpr int kMatchIntro = 14;
inline constexpr int kHud = 16;
inline constexpr int kPopUp = 50;
inline constexpr int kScoreCard = 300;
inline constexpr int kBowlingBanner = 500;
inline constexpr int kEndScreen = 500;
inline constexpr int kExitScreen = 786;
inline constexpr int kPauseMenu = 800;
inline constexpr int kAfterMatchCard = 909;
inline constexpr int kScoreCardOverPauseMenu = 1000;
inline constexpr int kBannerOverlay = 1000;
inline constexpr int kLoader = 1000;
inline constexpr int kAchievement = 2000;
inline constexpr int kActivityIndicator = 2500;
inline constexpr int kPowerOverSplash = std::numeric_limits<int>::max();
} // namespace matchZ

/// The overlays of a two-player match. Each tag is also the overlay's z-order.
inline constexpr int kTagWaitingForBowler = 2147483643;
inline constexpr int kTagBallSelection = 2147483644;
inline constexpr int kTagInningsEnd = 2147483645;
inline constexpr int kTagOpponentPaused = 2147483646;
inline constexpr int kTagWaitingForUmpire = 2147483647;

} // namespace doraven
