#pragma once

#include "core/GameTypes.h"
#include "engine/base/Shared.h"
#include "engine/data/Value.h"
#include "match/academy/SkillTask.h"

#include <string>

namespace doraven {

/// The academy's ladder of skill tests, and the progress of the test that is being played. Levels count from 1.
class SMManager : public SkillTally {
public:
    static constexpr char kFileName[] = "SkillMode.json";

    static SMManager& sharedManager() { return shared<SMManager>(); }

    /// Reads the saved ladder, or else the shipped one. A save that does not parse is reported in a message box and
    /// set aside.
    void loadLevelsData();

    /// These three load the ladder if that has not been done.
    int getLevelCount();
    int getCompletedLevelCount();
    /// Never for a ladder without levels, which would earn the "you finished" picture and its reward with nothing
    /// passed.
    bool isLadderComplete();

    /// A level that the ladder lacks answers with zeros; a ladder that is not loaded also shows a message box.
    const std::string& getLevelDescription(int level) const;
    const std::string& getLevelObjective(int level) const;
    Hand getLevelBatHand(int level) const;
    SkillLevelType getLevelType(int level) const;
    int getLevelTarget(int level) const;
    int getLevelOvers(int level) const;
    int getAcademyModeBowler(int level) const;
    bool getLevelPraco(int level) const;
    /// Never for a level whose bowler the academy does not have.
    bool getLevelOpen(int level) const;
    bool getLevelCompleted(int level) const;
    /// The level's first pass is still to be celebrated.
    bool playSoundForLevel(int level) const;

    /// Marks `level`, opens or shuts `next` if there is such a level, and saves the ladder.
    void updateLevelStatus(int level, int next, bool complete, bool open, bool playSound);

    /// The newest level that the list has shown being opened.
    static int getLatestLevel();
    static void updateLatestLevel(int level);

    /// Makes this the level that is being played, with nothing counted yet.
    void loadDataForLevel(int level);
    /// Forgets the level that is being played, but for its bowler, bat hand and objective, and the tally and result.
    void resetLevelValues();
    /// Forgets the tally and the result, for a new attempt at the level.
    void resetTally();
    void countBall(int result);
    bool isTargetReached() const { return isTaskDone(levelType, *this, levelTarget); }

    int currentLevel = 0;
    SkillLevelType levelType = SkillLevelType::kSkillNone;
    int levelTarget = 0;
    int levelOvers = 0;
    int levelBowler = 0;
    Hand levelBatHand = Hand::right;
    /// The level is played with the timing meter.
    bool levelPraco = false;
    std::string levelObjective;

    /// The result of the last test, and whether that was the first pass of its level.
    bool levelPassed = false;
    bool levelPlaySound = false;

private:
    const Value& member(int level, std::string_view key) const;

    /// The file's levels, by their numbers.
    Value levelsData;
};

/// Whether the match that is set up is one of the ladder's.
bool inSkillTest();

} // namespace doraven
