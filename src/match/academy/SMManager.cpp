#include "match/academy/SMManager.h"

#include <algorithm>

namespace doraven {

void SMManager::countBall(int result)
{
    skillTotal += std::max(result, 0);
    if (result == 6)
        ++sixCount;
    if (result >= 4) {
        ++boundaryCount;
    } else if (levelType == SkillLevelType::kSkillConsecutiveSixes ||
               levelType == SkillLevelType::kSkillConsecutiveBoundaries) {
        sixCount = 0;
        boundaryCount = 0;
    }
}

} // namespace doraven
