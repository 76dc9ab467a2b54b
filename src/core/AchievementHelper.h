#pragma once

#include "core/GameTypes.h"
#include "engine/base/Shared.h"

namespace doraven {

class AchievementHelper {
public:
    static AchievementHelper& sharedHelper() { return shared<AchievementHelper>(); }

    /// Marks the achievement as earned and stores the flags. A running match announces one that is new.
    void reportAchivement(AchievementIndex achievement) { androidAchievement(achievement); }

private:
    /// Android has no service for achievements, so the game keeps them itself.
    static void androidAchievement(AchievementIndex achievement);
};

} // namespace doraven
