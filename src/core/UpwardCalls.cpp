/*
 * Passes each request of the core on to the menus, the layout or the match, so that the core
 * itself need not include their headers.
 */
#include "core/UpwardCalls.h"

#include "frontend/menus/Statistics.h"
#include "frontend/promotions/Promotions.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/scene/GamePlay.h"
#include "match/scoring/TManager.h"

namespace doraven::upward {

void chooseLayoutProfile(float windowWidth)
{
    installResolution(profileForWidth(windowWidth));
}

float gameFramePeriod()
{
    return Resolution::GAME_FPS;
}

Size layoutSize()
{
    return {resolution().WINDOW_WIDTH, resolution().WINDOW_HEIGHT};
}

void showSplashScreen()
{
    // Set first, so that the flag already holds when the change of screen begins.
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

void loadSavedPromotions()
{
    // The qualifier is needed: the bare name would find this function itself and call it without
    // end.
    doraven::loadSavedPromotions();
}

void refreshPromotions()
{
    doraven::refreshPromotions();
}

void pauseMatch()
{
    // Without a running match the request does nothing.
    if (GamePlay* match = TManager::sharedTManager().gamePlay)
        match->pauseMenu();
}

void unlockAchievement(AchievementIndex achievement)
{
    TManager::sharedTManager().unlockAchievementAtIndex(achievement);
}

} // namespace doraven::upward
