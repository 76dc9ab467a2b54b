#include "core/GameState.h"

#include "core/DVHelper.h"
#include "core/Documents.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/data/Settings.h"

#include <algorithm>
#include <span>
#include <utility>

namespace doraven {
namespace {

/// Far more balls or runs than a lifetime's play comes to, and far fewer than an `int` holds.
constexpr float kLargestTally = 1e8f;

template <class T>
struct Stored {
    const char* key;
    T GameState::*member;
};

constexpr Stored<int> kNumbers[] = {
    {setting::kCareerSixes, &GameState::careerSixes},
    {setting::kCareerFours, &GameState::careerFours},
    {setting::kCareerRuns, &GameState::careerRuns},
    {setting::kCareerWicketsLost, &GameState::careerWicketsLost},
    {setting::kCareerGames, &GameState::careerGames},
    {setting::kCareerBallsFaced, &GameState::careerBallsFaced},
    {setting::kWorldLevel, &GameState::worldLevel},
    {setting::kCurrentASSTeam, &GameState::currentASSTeam},
    {setting::kYourBest5Overs, &GameState::yourBest5Overs},
    {setting::kYourBest10Overs, &GameState::yourBest10Overs},
    {setting::kYourBest20Overs, &GameState::yourBest20Overs},
    {setting::kTpTeam, &GameState::tpTeam},
    {setting::kWcTeam, &GameState::wcTeam},
    {setting::kIplTeam, &GameState::iplTeam},
    {setting::kRating, &GameState::rating},
};

constexpr Stored<GameState::Ratings> kRatingLists[] = {
    {setting::kASSRating5, &GameState::ASSRating5},
    {setting::kASSRating10, &GameState::ASSRating10},
    {setting::kASSRating20, &GameState::ASSRating20},
    {setting::kWDRating, &GameState::WDRating},
};

std::string bowlerKey(int record, const char* field)
{
    return FormattedString(setting::kBowlerStatsField, record, field);
}

int storedLength(const char* list, int longest)
{
    return std::clamp(settings().getInt(list), 0, longest);
}

std::vector<float> loadRunRates()
{
    const int length = storedLength(setting::kTenAvgRunRate, GameState::kRecentRunRateCount);
    std::vector<float> rates(length > 0 ? length : GameState::kRecentRunRateCount);
    for (int index = 0; index < length; ++index)
        rates[index] = settings().getFloat(setting::listEntry(setting::kTenAvgRunRate, index));
    return rates;
}

GameState::Ratings loadRatings(const char* list)
{
    GameState::Ratings ratings{};
    for (int index = 0; index < storedLength(list, kLevelCount); ++index)
        ratings[index] = std::clamp(settings().getInt(setting::listEntry(list, index)), 0, kMostStars);
    return ratings;
}

/// The fields of a bowler record, each stored under its name. The whole numbers are stored as floats too.
constexpr std::pair<const char*, float BowlerRecord::*> kBowlerRates[] = {
    {"RR", &BowlerRecord::runRate},
    {"SR", &BowlerRecord::strikeRate},
};
constexpr std::pair<const char*, int BowlerRecord::*> kBowlerTallies[] = {
    {"Balls", &BowlerRecord::balls},
    {"Wickets", &BowlerRecord::wickets},
    {"Runs", &BowlerRecord::runs},
};

BowlerRecord loadBowlerRecord(int record)
{
    BowlerRecord figures;
    for (const auto& [field, rate] : kBowlerRates)
        figures.*rate = settings().getFloat(bowlerKey(record, field));
    for (const auto& [field, count] : kBowlerTallies) {
        const float tally = settings().getFloat(bowlerKey(record, field));
        figures.*count = tally > 0 ? static_cast<int>(std::min(tally, kLargestTally)) : 0;
    }
    return figures;
}

void saveBowlerRecord(int record, const BowlerRecord& figures)
{
    for (const auto& [field, rate] : kBowlerRates)
        settings().setFloat(bowlerKey(record, field), figures.*rate);
    for (const auto& [field, count] : kBowlerTallies)
        settings().setFloat(bowlerKey(record, field), static_cast<float>(figures.*count));
}

/// The records as the log shows them.
Value bowlerRecordsAsData(std::span<const BowlerRecord> records)
{
    const Value list = Value::array();
    for (const BowlerRecord& figures : records) {
        const Value entry = Value::dictionary();
        for (const auto& [field, rate] : kBowlerRates)
            entry.set(field, double{figures.*rate});
        for (const auto& [field, count] : kBowlerTallies)
            entry.set(field, figures.*count);
        list.append(entry);
    }
    return list;
}

} // namespace

void GameState::loadStats()
{
    Settings& store = settings();
    DVHelper::sharedHelper().loadAchievementData();
    DVHelper::sharedHelper().loadMigrationData();

    tenAvgRunRate = loadRunRates();
    bowlerStats = {};
    for (int record = 0; record < storedLength(setting::kBowlerStats, kBowlerStyleCount); ++record)
        bowlerStats[record] = loadBowlerRecord(record);
    for (const auto& [key, member] : kRatingLists)
        this->*member = loadRatings(key);

    for (const auto& [key, member] : kNumbers)
        this->*member = std::clamp(store.getInt(key), 0, static_cast<int>(kLargestTally));
    worldLevel = std::clamp(worldLevel, 0, kLevelCount);
    perfectOvers = store.getInt(setting::kPerfectOvers);
    highestScore = store.getInt(setting::kHighestScore);
    careerRR = store.getFloat(setting::kCareerRR);
    isSound = store.getBool(setting::kIsSound, true);
    resumeLaterFromWorldCup = store.getBool(setting::kResumeLaterFromWorldCup);
    resumeLaterFromIPL = store.getBool(setting::kResumeLaterFromIPL);
    resumeLaterFromDOD = store.getBool(setting::kResumeLaterFromDOD);
    xmlDate = store.getString(setting::kXmlDate);
    if (xmlDate.empty())
        xmlDate = today_ymd();
}

void GameState::saveProgress() const
{
    Settings& store = settings();
    for (const auto& [key, member] : kNumbers)
        store.setInt(key, this->*member);
    store.setFloat(setting::kCareerRR, careerRR);
    store.setBool(setting::kIsSound, isSound);
    store.setString(setting::kXmlDate, xmlDate);
    saveAchievementData();
    saveProgressArrays();
    store.flush();
}

void GameState::saveAchievementData() const
{
    for (int index = 0; index < kAchievementCount; ++index)
        settings().setBool(setting::listEntry(setting::kAchievementData, index), achievementFlags[index]);
    settings().setInt(setting::kAchievementData, kAchievementCount);
}

void GameState::saveProgressArrays() const
{
    Settings& store = settings();
    const int rateCount = static_cast<int>(tenAvgRunRate.size());
    for (int index = 0; index < rateCount; ++index)
        store.setFloat(setting::listEntry(setting::kTenAvgRunRate, index), tenAvgRunRate[index]);
    store.setInt(setting::kTenAvgRunRate, rateCount);

    for (int record = 0; record < kBowlerStyleCount; ++record)
        saveBowlerRecord(record, bowlerStats[record]);
    logData(bowlerRecordsAsData(bowlerStats));
    store.setInt(setting::kBowlerStats, kBowlerStyleCount);

    for (const auto& [key, member] : kRatingLists) {
        for (int index = 0; index < kLevelCount; ++index)
            store.setInt(setting::listEntry(key, index), (this->*member)[index]);
        store.setInt(key, kLevelCount);
    }
}

void GameState::clearAchievements()
{
    achievementFlags = {};
}

void GameState::resetValues()
{
    careerSixes = careerFours = careerRuns = careerWicketsLost = careerGames = careerBallsFaced = 0;
    careerRR = 0;
    std::ranges::fill(tenAvgRunRate, 0.0f);
}

} // namespace doraven
