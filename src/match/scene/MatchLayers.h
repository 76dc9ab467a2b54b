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
inline constexpr int kTimingMeter = 15;
inline constexpr int kHud = 16;
inline constexpr int kAcademyBoard = 20;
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
inline constexpr int kBallSelection = 3000;
inline constexpr int kWaitingLayer = 3001;
inline constexpr int kPowerOverSplash = std::numeric_limits<int>::max();
} // namespace matchZ

} // namespace doraven
