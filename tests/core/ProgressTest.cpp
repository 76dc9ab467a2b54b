/*
 * Checks how the player's progress gets from GameState into the settings and back over a restart.
 * Most cases either change the state and save it, or write settings by hand as an older or garbled
 * store would hold them, then restart and compare both sides. Lists are stored as a length under
 * their own name and entries under numbered keys, and much here turns on what happens when the two
 * disagree. The bowler records are also checked in the form in which a save logs them.
 */
#include "core/AchievementHelper.h"
#include "core/GameState.h"
#include "core/NativeCallbacks.h"
#include "core/Text.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace doraven {
namespace {

using testing::Each;
using testing::ElementsAre;

class Progress : public test::LoadedGame {
protected:
    static GameState& state() { return GameState::sharedGameState(); }

    // Writes twenty entries whatever the length says, so that a test can see whether the length or
    // the entries decide how much is read. Keys look like "WDRating_00".
    static void storeList(const char* name, int length, int value)
    {
        settings().setInt(name, length);
        for (int index = 0; index < 20; ++index)
            settings().setInt(FormattedString("%s_%02d", name, index), value);
    }

    // The frames let settings that were set by hand reach the store before the restart. After
    // saveProgress() they are not needed.
    void restartWithStoredSettings()
    {
        waitFrames();
        restart();
    }

    /// The bowler records as the last save wrote them into the log.
    Value loggedBowlerRecords()
    {
        // Searches from the end, so the newest matching line wins when a test has saved more than
        // once.
        const auto line = std::ranges::find_if(logLines().rbegin(), logLines().rend(),
                                               [](const std::string& text) { return text.starts_with('['); });
        return line == logLines().rend() ? Value() : parseJson(*line).root;
    }
};

TEST_F(Progress, AFirstRunStartsFromFullListsOfZeros)
{
    EXPECT_EQ(state().tenAvgRunRate, std::vector<float>(10));
    EXPECT_TRUE(state().isSound);
    EXPECT_EQ(state().xmlDate, today_ymd());
    EXPECT_EQ(settings().getInt("AchievementData"), 17);
    EXPECT_EQ(settings().getString("selectedBat"), "Standard");

    state().saveProgress();
    const Value logged = loggedBowlerRecords();
    ASSERT_EQ(logged.size(), 6u);
    // A record that was never stored logs its two rates with six decimals but its tallies as whole
    // numbers. Records read from the store look different, as a later test shows.
    EXPECT_EQ(
        logged[5],
        Value::dictionary({{"RR", "0.000000"}, {"SR", "0.000000"}, {"Balls", "0"}, {"Wickets", "0"}, {"Runs", "0"}}));
}

TEST_F(Progress, IsStoredUnderItsKeysAndSurvivesAKill)
{
    const std::pair<const char*, int GameState::*> numbers[] = {
        {"careerSixes", &GameState::careerSixes},
        {"careerFours", &GameState::careerFours},
        {"careerRuns", &GameState::careerRuns},
        {"careerWicketsLost", &GameState::careerWicketsLost},
        {"careerGames", &GameState::careerGames},
        {"careerBallsFaced", &GameState::careerBallsFaced},
        {"worldLevel", &GameState::worldLevel},
        {"currentASSTeam", &GameState::currentASSTeam},
        {"yourBest5Overs", &GameState::yourBest5Overs},
        {"yourBest10Overs", &GameState::yourBest10Overs},
        {"yourBest20Overs", &GameState::yourBest20Overs},
        {"tpTeam", &GameState::tpTeam},
        {"wcTeam", &GameState::wcTeam},
        {"iplTeam", &GameState::iplTeam},
        {"rating", &GameState::rating},
    };
    // Each counter gets a number of its own, 1 to 15, so that two swapped keys would be noticed.
    for (int value = 0; const auto& [key, member] : numbers)
        state().*member = ++value;
    state().careerRR = 7.25f;
    state().isSound = false;
    // Two entries, not ten: a shorter list that was saved comes back with its own length.
    state().tenAvgRunRate = {1.5f, 36};
    state().WDRating[13] = 3;
    state().ASSRating5[0] = 1;
    state().ASSRating10[1] = 2;
    state().ASSRating20[2] = 3;
    state().bowlerStats[bowlerRecordIndex(kBowlerLegSpin)].add(15, 40, 2);
    state().saveProgress();
    // Restarts without letting frames pass, so the save itself must have brought the values into
    // the store.
    restart();

    for (int value = 0; const auto& [key, member] : numbers) {
        EXPECT_EQ(state().*member, ++value) << key;
        EXPECT_EQ(settings().getInt(key), value) << key;
    }
    EXPECT_EQ(state().careerRR, 7.25f);
    EXPECT_FALSE(state().isSound);
    EXPECT_THAT(state().tenAvgRunRate, ElementsAre(1.5f, 36));
    EXPECT_THAT(
        (std::array{state().WDRating[13], state().ASSRating5[0], state().ASSRating10[1], state().ASSRating20[2]}),
        ElementsAre(3, 1, 2, 3));
    // From 40 runs off 15 balls with 2 wickets: 40 / 15 * 6 = 16 runs an over, and 15 / 2 = 7.5
    // balls a wicket. The first is computed in floats, hence the tolerance.
    EXPECT_THAT(state().bowlerStats[4], testing::FieldsAre(testing::FloatEq(16), 7.5f, 15, 2, 40, true));
    EXPECT_EQ(settings().getInt("ASSRating10_01"), 2);
    EXPECT_EQ(settings().getFloat("tenAvgRunRate_01"), 36);
    EXPECT_EQ(settings().getFloat("bowlerStatsData_4_Balls"), 15);
}

TEST_F(Progress, FloatsAreStoredWithSixDecimalsAndTheShorterFormOfOlderSavesStillLoads)
{
    settings().setInt("tenAvgRunRate", 2);
    settings().setString("tenAvgRunRate_00", "36");
    settings().setString("tenAvgRunRate_01", "7.25");
    settings().setInt("bowlerStats", 6);
    settings().setString("bowlerStatsData_4_RR", "16");
    settings().setString("bowlerStatsData_4_SR", "7.5");
    settings().setString("bowlerStatsData_4_Balls", "15");
    restartWithStoredSettings();
    EXPECT_THAT(state().tenAvgRunRate, ElementsAre(36, 7.25f));
    // Wickets and runs were not stored, so they are read as 0.
    EXPECT_THAT(state().bowlerStats[4], testing::FieldsAre(16, 7.5f, 15, 0, 0, true));

    // 21 runs off 5 balls are 25.2 an over, which the nearest float prints as 25.200001. With no
    // wickets the strike rate is 0 and not a division by zero.
    state().bowlerStats[0].add(5, 21, 0);
    state().saveProgress();
    for (const auto& [key, text] : {std::pair{"tenAvgRunRate_00", "36.000000"},
                                    {"tenAvgRunRate_01", "7.250000"},
                                    {"bowlerStatsData_4_RR", "16.000000"},
                                    {"bowlerStatsData_4_SR", "7.500000"},
                                    {"bowlerStatsData_0_RR", "25.200001"},
                                    {"bowlerStatsData_0_SR", "0.000000"},
                                    {"bowlerStatsData_4_Balls", "15.000000"}}) {
        EXPECT_EQ(settings().getString(key), text) << key;
    }

    // The log shows a record as it was read until a match adds to it.
    EXPECT_EQ(loggedBowlerRecords()[4]["Balls"].text(), "15.000000");
    EXPECT_EQ(loggedBowlerRecords()[1]["Runs"].text(), "0.000000");
    // This record was added to, so its tallies are logged as whole numbers again.
    EXPECT_EQ(loggedBowlerRecords()[0]["Runs"].text(), "21");
    state().bowlerStats[4].add(9, 10, 1);
    state().saveProgress();
    // 15 balls as read plus the 9 just added.
    EXPECT_EQ(loggedBowlerRecords()[4]["Balls"].text(), "24");
    EXPECT_EQ(loggedBowlerRecords()[4]["Wickets"].text(), "1");
    EXPECT_EQ(loggedBowlerRecords()[1]["Runs"].text(), "0.000000");
}

TEST_F(Progress, StoredListsAreClippedAndPadded)
{
    // The stored length is followed up to the size of the list: 12 is clipped to ten, 2 leaves the
    // remaining ratings at 0, and -1 reads nothing.
    storeList("tenAvgRunRate", 12, 6);
    storeList("WDRating", 2, 3);
    storeList("ASSRating5", 20, 9);
    storeList("ASSRating10", -1, 2);
    storeList("ASSRating20", 2, -4);
    settings().setInt("AchievementData", 3);
    for (const char* earned : {"AchievementData_00", "AchievementData_02"})
        settings().setBool(earned, true);
    // A length of 1 means that the runs stored for record 1 below are not read.
    settings().setInt("bowlerStats", 1);
    settings().setString("bowlerStatsData_0_Runs", "1e30");
    settings().setInt("bowlerStatsData_1_Runs", 5);
    settings().setString("bowlerStatsData_0_Balls", "-1e30");
    settings().setString("bowlerStatsData_0_Wickets", "-3");
    restartWithStoredSettings();

    EXPECT_EQ(state().tenAvgRunRate, std::vector<float>(10, 6));
    EXPECT_EQ(state().WDRating, (GameState::Ratings{3, 3}));
    EXPECT_THAT(state().ASSRating5, Each(3));
    EXPECT_THAT(state().ASSRating10, Each(0));
    // Ratings are limited from above, where 9 became 3, but a negative one stays as it is.
    EXPECT_EQ(state().ASSRating20, (GameState::Ratings{-4, -4}));
    // Beyond the range of an `int`, a tally could not be taken at all.
    EXPECT_EQ(state().bowlerStats[0].runs, 100'000'000);
    EXPECT_EQ(state().bowlerStats[0].balls, -100'000'000);
    EXPECT_EQ(state().bowlerStats[0].wickets, -3);
    EXPECT_EQ(state().bowlerStats[1].runs, 0);
    EXPECT_EQ(std::ranges::count(state().achievementFlags, true), 2);
    EXPECT_TRUE(state().achievementFlags[2]);

    state().saveProgress();
    // A save writes the full lengths again, whatever shorter or longer ones were found.
    EXPECT_EQ(settings().getInt("WDRating"), 14);
    EXPECT_EQ(settings().getInt("bowlerStats"), 6);
    EXPECT_EQ(settings().getInt("AchievementData"), 17);
}

TEST_F(Progress, NumbersThatAreOnlyComparedAreReadAsStored)
{
    // The level is tried both below and above its sensible range, as a limit on either side would
    // change what is saved back.
    const std::pair<const char*, int> numbers[] = {
        {"worldLevel", -3}, {"worldLevel", 99}, {"yourBest5Overs", -5}, {"iplTeam", 40}, {"currentASSTeam", -1}};
    for (const auto& [key, stored] : numbers) {
        settings().setInt(key, stored);
        restartWithStoredSettings();
        state().saveProgress();
        EXPECT_EQ(settings().getInt(key), stored) << key;
    }
    // Still the value from the second round, after the restarts and saves of the rounds that
    // followed.
    EXPECT_EQ(state().worldLevel, 99);
}

TEST_F(Progress, AGarbledCounterLeavesRoomToCountOn)
{
    // The largest int: adding a single run to it would overflow, so it must be cut down on
    // reading.
    settings().setString("careerRuns", "2147483647");
    settings().setString("rating", "2147483647");
    settings().setString("careerGames", "-7");
    restartWithStoredSettings();
    EXPECT_LT(state().careerRuns, 1'000'000'000);
    EXPECT_LT(state().rating, 1'000'000'000);
    EXPECT_EQ(state().careerGames, -7);
}

TEST_F(Progress, AnAchievementIsStoredAtOnce)
{
    // No saveProgress() follows, so the report has to do the storing itself. The key ends in the
    // number of the achievement, here 16, the last of seventeen.
    AchievementHelper::sharedHelper().reportAchivement(ACH_IPL_ALL);
    restartWithStoredSettings();

    EXPECT_TRUE(settings().getBool("AchievementData_16"));
    EXPECT_TRUE(state().achievementFlags[ACH_IPL_ALL]);
    EXPECT_EQ(std::ranges::count(state().achievementFlags, true), 1);
}

TEST_F(Progress, ResettingTheStatisticsSparesRatingsAndBestScores)
{
    state().careerRuns = state().yourBest5Overs = 120;
    state().tenAvgRunRate[9] = 12;
    state().WDRating[0] = 2;
    state().achievementFlags[ACH_CENTURY] = true;
    // Saved before the reset, so that old values would come back after the restart if the reset
    // cleared only the state in memory.
    state().saveProgress();

    // The answers are given by calling the callbacks directly. Cancelling must change nothing, and
    // the single logged event below belongs to the confirmation.
    nativeMessageBoxCancel();
    EXPECT_EQ(state().careerRuns, 120);
    nativeMessageBoxOK();
    EXPECT_EQ(countCalls({"logFlurryEvent", "Menu - statistics - reset"}), 1);
    restartWithStoredSettings();

    EXPECT_EQ(state().careerRuns, 0);
    EXPECT_EQ(state().tenAvgRunRate, std::vector<float>(10));
    EXPECT_THAT(state().achievementFlags, Each(false));
    EXPECT_EQ(state().yourBest5Overs, 120);
    EXPECT_EQ(state().WDRating[0], 2);
}

} // namespace
} // namespace doraven
