#pragma once

#include <string_view>

/// The five tasks that a skill test can set, and how a ball counts towards each.
namespace doraven {

enum class SkillLevelType {
    kSkillSixes,
    kSkillConsecutiveSixes,
    kSkillBoundaries,
    kSkillConsecutiveBoundaries,
    kSkillRuns,
    kSkillNone,
};

/// From the level file's name for a task, such as "consixes". Any other text gives `kSkillNone`.
SkillLevelType levelTypeFromString(std::string_view text);

/// What a batsman has done so far in a test.
struct SkillTally {
    int sixCount = 0;
    /// Fours and sixes.
    int boundaryCount = 0;
    /// Runs.
    int skillTotal = 0;
};

/// The tally after one more ball, given as its runs or `kOut`. In the two consecutive tasks anything less than a
/// boundary starts the count again, so a four neither adds to a row of sixes nor breaks it.
SkillTally tallyAfter(SkillLevelType task, SkillTally tally, int result);

/// Never for `kSkillNone`.
bool isTaskDone(SkillLevelType task, const SkillTally& tally, int target);

} // namespace doraven
