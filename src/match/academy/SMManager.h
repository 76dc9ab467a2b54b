#pragma once

#include "engine/base/Shared.h"

#include <string>

namespace doraven {

enum class SkillLevelType {
    kSkillSixes,
    kSkillConsecutiveSixes,
    kSkillBoundaries,
    kSkillConsecutiveBoundaries,
    kSkillRuns,
    kSkillNone,
};

/// The academy's ladder of skill tests, and the progress of the test that is being played.
class SMManager {
public:
    static SMManager& sharedManager() { return shared<SMManager>(); }

    /// Counts a ball's result towards the test. Anything less than a boundary ends a consecutive run.
    void countBall(int result);

    SkillLevelType levelType = SkillLevelType::kSkillNone;
    /// From 1.
    int currentLevel = 0;
    std::string levelObjective;

    int sixCount = 0;
    int boundaryCount = 0;
    int skillTotal = 0;
};

} // namespace doraven
