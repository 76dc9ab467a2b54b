/*
 * Turns a level file's task names into `SkillLevelType` and judges a skill test ball by ball. Each
 * result goes through `tallyAfter`, which returns a new tally, and `isTaskDone` holds that tally
 * against the target. Nothing is stored here, so the caller has to keep the returned tally.
 */
#include "match/academy/SkillTask.h"

#include <algorithm>
#include <array>

namespace doraven {

using enum SkillLevelType;

SkillLevelType levelTypeFromString(std::string_view text)
{
    // The order must be that of the enumerators, since a name's index becomes the value: "runs" is
    // at 4, and a text that is not found gives 5, which is `kSkillNone`.
    constexpr std::array<std::string_view, static_cast<size_t>(kSkillNone)> kNames{"sixes", "consixes", "boundaries",
                                                                                   "conboundaries", "runs"};
    return static_cast<SkillLevelType>(std::ranges::find(kNames, text) - kNames.begin());
}

SkillTally tallyAfter(SkillLevelType task, SkillTally tally, int result)
{
    tally.skillTotal += std::max(result, 0);
    if (result >= 4) {
        ++tally.boundaryCount;
        tally.sixCount += result == 6;
    } else if (task == kSkillConsecutiveSixes || task == kSkillConsecutiveBoundaries) {
        tally.boundaryCount = 0;
        tally.sixCount = 0;
    }
    return tally;
}

bool isTaskDone(SkillLevelType task, const SkillTally& tally, int target)
{
    switch (task) {
    case kSkillSixes:
    case kSkillConsecutiveSixes:
        return tally.sixCount >= target;
    case kSkillBoundaries:
    case kSkillConsecutiveBoundaries:
        return tally.boundaryCount >= target;
    case kSkillRuns:
        return tally.skillTotal >= target;
    default:
        return false;
    }
}

} // namespace doraven
