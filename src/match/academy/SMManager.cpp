#include "match/academy/SMManager.h"

#include "core/Documents.h"
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/platform/Activity.h"
#include "engine/platform/Files.h"

#include <optional>

namespace doraven {
namespace {

constexpr int kFirstLevel = 1;

constexpr char kLevels[] = "levels";
constexpr char kDescription[] = "description";
constexpr char kObjective[] = "objective";
constexpr char kBatHand[] = "bathand";
constexpr char kTarget[] = "target";
constexpr char kOvers[] = "overs";
constexpr char kPraco[] = "praco";
constexpr char kType[] = "type";
constexpr char kOpen[] = "open";
constexpr char kComplete[] = "complete";
constexpr char kPlaySound[] = "playSound";
constexpr char kBowler[] = "bowler";

/// Nothing, and a message box, for a file that does not parse. One that parses is read as it stands: a member that a
/// level lacks reads as 0, false or empty.
std::optional<Value> readLevels(std::string_view text)
{
    const ParsedJson parsed = parseJson(text);
    if (parsed.errors.empty())
        return parsed.root[kLevels];
    showMessageBox(parsed.errors, kErrorTitle);
    return std::nullopt;
}

/// The saved copy is read first for good, so one that does not parse would leave the academy without levels from then
/// on: it is kept beside, and the ladder starts again. The damage is reported only once. A file that cannot be read
/// now may well be sound. The stored level that the player has reached is his progress, and stays as it is.
void setDamagedSaveAside()
{
    const std::string path = savedPath(SMManager::kFileName);
    if (files::read(path) && !files::rename(path, path + ".damaged"))
        logWarning("the damaged %s cannot be set aside", path.c_str());
}

} // namespace

void SMManager::loadLevelsData()
{
    std::optional<Value> levels = readLevels(getDataFromJson(kFileName, kFileName));
    if (!levels && files::exists(savedPath(kFileName))) {
        setDamagedSaveAside();
        levels = readLevels(getDataFromJson(kFileName));
    }
    levelsData = levels.value_or(Value());
}

int SMManager::getLevelCount()
{
    if (!levelsData)
        loadLevelsData();
    return static_cast<int>(levelsData.size());
}

int SMManager::getCompletedLevelCount()
{
    int completed = 0;
    for (int level = getLevelCount(); level >= kFirstLevel; --level)
        completed += getLevelCompleted(level);
    return completed;
}

bool SMManager::isLadderComplete()
{
    const int count = getLevelCount();
    return count > 0 && getCompletedLevelCount() == count;
}

const Value& SMManager::member(int level, std::string_view key) const
{
    if (!levelsData)
        showMessageBox("Levels data is null", kErrorTitle);
    return levelsData[std::to_string(level)][key];
}

const std::string& SMManager::getLevelDescription(int level) const
{
    return member(level, kDescription).text();
}

const std::string& SMManager::getLevelObjective(int level) const
{
    return member(level, kObjective).text();
}

Hand SMManager::getLevelBatHand(int level) const
{
    return handFromName(member(level, kBatHand).text());
}

SkillLevelType SMManager::getLevelType(int level) const
{
    return levelTypeFromString(member(level, kType).text());
}

int SMManager::getLevelTarget(int level) const
{
    return member(level, kTarget).toInt();
}

int SMManager::getLevelOvers(int level) const
{
    return member(level, kOvers).toInt();
}

int SMManager::getAcademyModeBowler(int level) const
{
    return member(level, kBowler).toInt();
}

bool SMManager::getLevelPraco(int level) const
{
    return member(level, kPraco).toBool();
}

bool SMManager::getLevelOpen(int level) const
{
    // A level whose bowler the academy does not have stays shut, alone: its match would be bowled by nobody.
    const auto isAcademyBowler = [](int bowler) { return bowler >= 0 && bowler < kBowlerStyleCount; };
    return member(level, kOpen).toBool() && isAcademyBowler(getAcademyModeBowler(level));
}

bool SMManager::getLevelCompleted(int level) const
{
    return member(level, kComplete).toBool();
}

bool SMManager::playSoundForLevel(int level) const
{
    return member(level, kPlaySound).toBool();
}

void SMManager::updateLevelStatus(int level, int next, bool complete, bool open, bool playSound)
{
    levelPlaySound = playSoundForLevel(level);
    if (!levelsData)
        return;
    const Value& entry = levelsData[std::to_string(level)];
    entry.set(kComplete, complete);
    entry.set(kPlaySound, playSound);
    levelsData[std::to_string(next)].set(kOpen, open);
    saveDataToJson(Value::dictionary({{kLevels, levelsData}}), kFileName);
}

int SMManager::getLatestLevel()
{
    return settings().getInt(setting::kLatestLevel, kFirstLevel);
}

void SMManager::updateLatestLevel(int level)
{
    settings().setInt(setting::kLatestLevel, level);
    settings().flush();
}

void SMManager::loadDataForLevel(int level)
{
    resetLevelValues();
    currentLevel = level;
    levelType = getLevelType(level);
    levelTarget = getLevelTarget(level);
    levelOvers = getLevelOvers(level);
    levelBowler = getAcademyModeBowler(level);
    levelBatHand = getLevelBatHand(level);
    levelPraco = getLevelPraco(level);
    levelObjective = getLevelObjective(level);
}

void SMManager::resetLevelValues()
{
    resetTally();
    levelType = SkillLevelType::kSkillNone;
    currentLevel = levelOvers = levelTarget = 0;
    levelPraco = false;
}

void SMManager::resetTally()
{
    static_cast<SkillTally&>(*this) = {};
    levelPassed = false;
}

void SMManager::countBall(int result)
{
    static_cast<SkillTally&>(*this) = tallyAfter(levelType, *this, result);
}

bool inSkillTest()
{
    const GameState& game = GameState::sharedGameState();
    return game.gameMode == kModeAcademy && game.isSkillTest;
}

} // namespace doraven
