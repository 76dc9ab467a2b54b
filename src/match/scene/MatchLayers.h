/*
 * Sets which child of the match scene is drawn over which: these are the z values given to
 * `addChild`, and a higher one lies on top. Only the order counts, not the size of the gaps.
 */
#pragma once

#include <limits>

namespace doraven {

/// The drawing order of the match scene's children.
inline constexpr int kZStadium = 0;
inline constexpr int kZField = 3;
inline constexpr int kZTapAreas = 3;
/// Under the field, so that the ball and its shadow pass over them.
inline constexpr int kZAcademyTapAreas = 2;
inline constexpr int kZSixTrail = 4;
inline constexpr int kZTapMarker = 10;
// Covers the field, the six trail and the tap marker, but leaves the pause buttons at 14 and the
// HUD at 16 sharp above it.
inline constexpr int kZBlurredBackground = 13;
inline constexpr int kZPauseButtons = 14;
inline constexpr int kZPowerOverIndicator = 14;
inline constexpr int kZMatchIntro = 14;
inline constexpr int kZTimingMeter = 15;
inline constexpr int kZHud = 16;
inline constexpr int kZAcademyBoard = 20;
inline constexpr int kZPopUp = 50;
inline constexpr int kZScoreCard = 300;
inline constexpr int kZBowlingBanner = 500;
inline constexpr int kZEndScreen = 500;
inline constexpr int kZExitScreen = 786;
inline constexpr int kZPauseMenu = 800;
inline constexpr int kZAfterMatchCard = 909;
inline constexpr int kZScoreCardOverPauseMenu = 1000;
inline constexpr int kZBannerOverlay = 1000;
inline constexpr int kZLoader = 1000;
inline constexpr int kZAchievement = 2000;
inline constexpr int kZActivityIndicator = 2500;
inline constexpr int kZBallSelection = 3000;
inline constexpr int kZWaitingLayer = 3001;
// The largest `int`, so no other layer can be placed above it.
inline constexpr int kZPowerOverSplash = std::numeric_limits<int>::max();

} // namespace doraven
