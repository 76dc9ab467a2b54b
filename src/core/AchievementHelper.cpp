/*
 * Passes an earned achievement upward first, then has the shared game state save its achievement
 * data.
 */
#include "core/AchievementHelper.h"

#include "core/GameState.h"
#include "core/UpwardCalls.h"

namespace doraven {

void AchievementHelper::androidAchievement(AchievementIndex achievement)
{
    upward::unlockAchievement(achievement);
    GameState::sharedGameState().saveAchievementData();
}

} // namespace doraven
