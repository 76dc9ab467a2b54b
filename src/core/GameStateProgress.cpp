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
constexpr int kLargestTally = 100'000'000;

template <class T>
struct Stored {
    const char* key;
    T GameState::*member;
};

/// Every match adds to these, so a stored one is capped to leave room to count on inside an `int`.
constexpr Stored<int> kTallies[] = {
    {setting::kCareerSixes, &GameState::careerSixes}, {setting::kCareerFours, &GameState::careerFours},
    {setting::kCareerRuns, &GameState::careerRuns},   {setting::kCareerWicketsLost, &GameState::careerWicketsLost},
    {setting::kCareerGames, &GameState::careerGames}, {setting::kCareerBallsFaced, &GameState::careerBallsFaced},
    {setting::kRating, &GameState::rating},
};

/// These are read as they are stored.
constexpr Stored<int> kNumbers[] = {
    {setting::kWorldLevel, &GameState::worldLevel},
    {setting::kCurrentASSTeam, &GameState::currentASSTeam},
    {setting::kYourBest5Overs, &GameState::yourBest5Overs},
    {setting::kYourBest10Overs, &GameState::yourBest10Overs},
    {setting::kYourBest20Overs, &GameState::yourBest20Overs},
    {setting::kTpTeam, &GameState::tpTeam},
    {setting::kWcTeam, &GameState::wcTeam},
    {setting::kIplTeam, &GameState::iplTeam},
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

/// A shorter stored list is padded with zeros, and written back whole: the level map and the team lists read all
/// fourteen. A rating above the most stars is brought down to it, as each star is played with a sound of its own.
GameState::Ratings loadRatings(const char* list)
{
    GameState::Ratings ratings{};
    for (int index = 0; index < storedLength(list, kLevelCount); ++index)
        ratings[index] = std::min(settings().getInt(setting::listEntry(list, index)), kMostStars);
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
    BowlerRecord figures{.isAsStored = true};
    for (const auto& [field, rate] : kBowlerRates)
        figures.*rate = settings().getFloat(bowlerKey(record, field));
    // Stored as floats, the tallies are kept to where an `int` can take them.
    constexpr auto kLimit = static_cast<float>(kLargestTally);
    for (const auto& [field, count] : kBowlerTallies)
        figures.*count = static_cast<int>(std::clamp(settings().getFloat(bowlerKey(record, field)), -kLimit, kLimit));
    return figures;
}

void saveBowlerRecord(int record, const BowlerRecord& figures)
{
    for (const auto& [field, rate] : kBowlerRates)
        settings().setFloat(bowlerKey(record, field), figures.*rate);
    for (const auto& [field, count] : kBowlerTallies)
        settings().setFloat(bowlerKey(record, field), static_cast<float>(figures.*count));
}

/// The records as the log shows them. The tallies of a record are whole numbers once a match has added to it, and
/// until then the floats that they were stored as.
Value bowlerRecordsAsData(std::span<const BowlerRecord> records)
{
    const Value list = Value::array();
    for (const BowlerRecord& figures : records) {
        const Value entry = Value::dictionary();
        for (const auto& [field, rate] : kBowlerRates)
            entry.set(field, double{figures.*rate});
        for (const auto& [field, count] : kBowlerTallies)
            entry.set(field, figures.isAsStored ? Value(static_cast<double>(figures.*count)) : Value(figures.*count));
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
    // Fewer stored records are followed by empty ones, and all six are written back: the academy reads each bowler's.
    bowlerStats = {};
    for (int record = 0; record < storedLength(setting::kBowlerStats, kBowlerStyleCount); ++record)
        bowlerStats[record] = loadBowlerRecord(record);
    for (const auto& [key, member] : kRatingLists)
        this->*member = loadRatings(key);

    for (const auto& [key, member] : kTallies)
        this->*member = std::min(store.getInt(key), kLargestTally);
    for (const auto& [key, member] : kNumbers)
        this->*member = store.getInt(key);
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
    for (const auto& [key, member] : kTallies)
        store.setInt(key, this->*member);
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
