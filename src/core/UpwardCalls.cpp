#include "core/UpwardCalls.h"

#include "core/GameState.h"
#include "frontend/menus/Statistics.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"

namespace doraven::upward {

void chooseLayoutProfile(float windowWidth)
{
    installResolution(profileForWidth(windowWidth));
}

float gameFramePeriod()
{
    return Resolution::GAME_FPS;
}

void showSplashScreen()
{
    menuStates().firstScene = true;
    goToScreen(kScreenSplash);
}

void showCurrentScreen()
{
    menuStates().changeLayer();
}

void refreshStatistics()
{
    Statistics::resetValueRecieved();
}

void unlockAchievement(AchievementIndex achievement)
{
    GameState::sharedGameState().achievementFlags[achievement] = true;
}

} // namespace doraven::upward
