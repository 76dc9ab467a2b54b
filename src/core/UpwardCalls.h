#pragma once

#include "core/GameTypes.h"
#include "engine/base/Geometry.h"

/// All that the core asks of the layers above it.
namespace doraven::upward {

void chooseLayoutProfile(float windowWidth);
/// The seconds of one game frame.
float gameFramePeriod();
/// Of the profile, in points.
Size layoutSize();

void showSplashScreen();
/// Builds the screen that is due, even if it is showing.
void showCurrentScreen();
/// The career figures have changed under the screen that shows them.
void refreshStatistics();

/// Both are about the promotion tiles and the more-games list. The saved ones serve until a refresh has arrived.
void loadSavedPromotions();
void refreshPromotions();

/// Opens the pause menu of the running match.
void pauseMatch();

/// Sets the flag; a running match announces an achievement that is new.
void unlockAchievement(AchievementIndex achievement);

} // namespace doraven::upward
