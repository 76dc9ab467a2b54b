/*
 * Covers the skill tests from the single ball up to the saved ladder of levels. The first test
 * feeds lists of results through the tally functions alone. The others work on the shared
 * SMManager, which reads the ladder from a save or from the shipped file, answers questions about
 * its levels and writes passes back. Since that manager is shared state, a test first brings it to
 * a known point, by loading, by a restart or by writing a save of its own, and the load has to
 * come after the write.
 */
#include "core/Documents.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "match/academy/SMManager.h"
#include "match/scoring/ShotRules.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

#include <set>

namespace doraven::test {
namespace {

using enum SkillLevelType;

/// The ball, from 1, with which the task is done; 0 if it never is.
int ballThatPasses(SkillLevelType task, int target, const std::vector<int>& results)
{
    SkillTally tally;
    // The tally of one ball is the input of the next, and the task is checked after each of them,
    // so the first ball that reaches the target is returned even if more results follow.
    for (int ball = 1; const int result : results) {
        tally = tallyAfter(task, tally, result);
        if (isTaskDone(task, tally, target))
            return ball;
        ++ball;
    }
    return 0;
}

TEST(SkillTasks, PassWithTheBallThatReachesTheTarget)
{
    // A four neither adds to a run of sixes nor breaks it, so {6, 4, 6} reaches two with ball 3,
    // while a 0, 2, 3 or wicket starts the run again. In the runs task a wicket adds nothing: 6 +
    // 0 + 3 + 2 makes 11 with ball 4. A task name that is not known never passes, not even with a
    // target of 0.
    const struct {
        const char* task;
        int target;
        std::vector<int> results;
        int passesWith;
    } cases[] = {
        {"sixes", 2, {6, 4, kOut, 0, 6}, 5},
        {"sixes", 2, {4, 4, 4, 6}, 0},
        {"consixes", 2, {6, 0, 6, 2, 6, 3, 6, kOut, 6}, 0},
        {"consixes", 2, {6, 2, 6, 6}, 4},
        {"consixes", 2, {6, 4, 6}, 3},
        {"boundaries", 3, {4, 0, 6, kOut, 4}, 5},
        {"boundaries", 3, {4, 3, 2, 6}, 0},
        {"conboundaries", 3, {4, 6, 0, 4, 4, 3, 6, 6, kOut, 4, 4, 2, 4}, 0},
        {"conboundaries", 3, {4, 2, 4, 6, 4}, 5},
        {"runs", 11, {6, kOut, 3, 2}, 4},
        {"runs", 11, {6, 4, 0}, 0},
        {"catches", 0, {6, 6}, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ballThatPasses(levelTypeFromString(each.task), each.target, each.results), each.passesWith)
            << each.task << ' ' << testing::PrintToString(each.results);
    }
}

class SkillLadder : public LoadedGame {
protected:
    static SMManager& ladder() { return SMManager::sharedManager(); }
    static std::string savePath() { return savedPath(SMManager::kFileName); }

    /// The shipped file with one change to its levels.
    static std::string shippedWith(const std::function<void(const Value& levels)>& change)
    {
        const Value document = parseJson(getDataFromJson(SMManager::kFileName)).root;
        // The change is made through a const reference, so it relies on Value referring to shared
        // data: what is set in the levels has to show in the document that is written out below.
        change(document["levels"]);
        return toStyledJson(document);
    }
};

TEST_F(SkillLadder, ShipsWithEveryTaskAndOnlyItsFirstLevelOpen)
{
    ASSERT_GE(ladder().getLevelCount(), 20);
    std::set<SkillLevelType> tasks;
    for (int level = 1; level <= ladder().getLevelCount(); ++level) {
        tasks.insert(ladder().getLevelType(level));
        EXPECT_EQ(ladder().getLevelOpen(level), level == 1);
        // The space after the number keeps a target of 3 from being found at the start of 30.
        const std::string target = std::to_string(ladder().getLevelTarget(level)) + ' ';
        EXPECT_NE(ladder().getLevelDescription(level).find(target), std::string::npos) << level;
        EXPECT_NE(ladder().getLevelObjective(level).find(target), std::string::npos) << level;
    }
    // The sets must be equal, so a level whose type is read as kSkillNone fails here as well as a
    // task that no level uses.
    EXPECT_EQ(tasks, (std::set{kSkillSixes, kSkillConsecutiveSixes, kSkillBoundaries, kSkillConsecutiveBoundaries,
                               kSkillRuns}));
    EXPECT_EQ(ladder().getCompletedLevelCount(), 0);
    EXPECT_FALSE(ladder().getLevelOpen(ladder().getLevelCount() + 1));
}

TEST_F(SkillLadder, APassIsSavedAndCelebratedOnlyOnce)
{
    const int count = ladder().getLevelCount();
    ladder().updateLevelStatus(3, 4, true, true, false);
    EXPECT_TRUE(ladder().levelPlaySound);
    // The last level has no successor. Passing it must count as completed without adding a level,
    // which the unchanged count after the restart shows.
    ladder().updateLevelStatus(count, count + 1, true, true, false);

    restart();
    EXPECT_EQ(ladder().getLevelCount(), count);
    EXPECT_EQ(ladder().getCompletedLevelCount(), 2);
    EXPECT_TRUE(ladder().getLevelCompleted(3) && ladder().getLevelOpen(4));
    // The same call as the first one, but level 3 is already complete in the save, so the sound
    // flag stays off this time.
    ladder().updateLevelStatus(3, 4, true, true, false);
    EXPECT_FALSE(ladder().levelPlaySound);
}

TEST_F(SkillLadder, ALevelIsForgottenButForItsBowlerHandAndObjective)
{
    // A boundaries test with the meter, against bowler 1, batting left-handed.
    constexpr int kLevel = 7;
    ladder().loadLevelsData();
    ladder().loadDataForLevel(kLevel);
    ASSERT_TRUE(ladder().levelPraco && ladder().levelBowler == 1 && ladder().levelBatHand == Hand::left);
    // Gives the counters and flags values other than their defaults; without that the checks after
    // the reset would prove nothing.
    ladder().countBall(6);
    ladder().levelPassed = ladder().levelPlaySound = true;
    ladder().resetLevelValues();

    EXPECT_EQ(ladder().currentLevel, 0);
    EXPECT_EQ(ladder().levelType, kSkillNone);
    EXPECT_EQ(ladder().levelOvers, 0);
    EXPECT_EQ(ladder().levelTarget, 0);
    EXPECT_FALSE(ladder().levelPraco || ladder().levelPassed);
    EXPECT_EQ(ladder().sixCount + ladder().boundaryCount + ladder().skillTotal, 0);
    EXPECT_EQ(ladder().levelBowler, 1);
    EXPECT_EQ(ladder().levelBatHand, Hand::left);
    EXPECT_EQ(ladder().levelObjective, ladder().getLevelObjective(kLevel));
    // The sound flag also survives the reset, although the reset clears levelPassed, which was set
    // together with it.
    EXPECT_TRUE(ladder().levelPlaySound);
}

TEST_F(SkillLadder, ASaveThatDoesNotParseIsReportedOnceAndTheShippedLadderUsed)
{
    const int count = ladder().getLevelCount();
    for (const std::string save : {"", R"({"levels": {"1": )"}) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(files::write(savePath(), save));
        // The latest level is kept apart from the ladder's file, so it has to be still 9 after
        // that file has been given up.
        SMManager::updateLatestLevel(9);
        ladder().loadLevelsData();
        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialog()->title, "Error");
        // The dialog passes on the parser's own message, which begins with the place of the error.
        EXPECT_THAT(dialog()->text, testing::StartsWith("* Line 1, Column"));
        answer(Answer::ok);
        EXPECT_EQ(ladder().getLevelCount(), count);
        EXPECT_FALSE(ladder().isLadderComplete());
        EXPECT_EQ(SMManager::getLatestLevel(), 9);
        // The unreadable text is kept word for word beside the save, so the player's data is not
        // lost when the shipped ladder takes over.
        EXPECT_EQ(files::read(savePath() + ".damaged"), save);

        // A second load must find nothing left to report; otherwise the player would meet the
        // dialog at each load.
        ladder().loadLevelsData();
        EXPECT_FALSE(dialog());
    }
}

TEST_F(SkillLadder, ASaveThatParsesIsReadAsItStands)
{
    const int count = ladder().getLevelCount();
    // Each edit tries one departure from the shipped form: a number where a flag is expected,
    // missing members, a type that is no string, and bowlers out of range at both ends. None of
    // them makes the file unreadable, so no dialog may come.
    ASSERT_TRUE(files::write(savePath(), shippedWith([](const Value& levels) {
                                 levels["1"].set("complete", 1);
                                 levels["1"].remove("praco");
                                 levels["5"].remove("overs");
                                 levels["5"].set("type", Value::array());
                                 for (const char* level : {"7", "8", "9"})
                                     levels[level].set("open", true);
                                 levels["7"].set("bowler", 6);
                                 levels["8"].set("bowler", -1);
                             })));
    ladder().loadLevelsData();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(ladder().getLevelCount(), count);
    // The number 1 counts as true for "complete", while a missing flag reads as false and missing
    // overs as 0.
    EXPECT_EQ(ladder().getCompletedLevelCount(), 1);
    EXPECT_FALSE(ladder().getLevelPraco(1));
    EXPECT_EQ(ladder().getLevelOvers(5), 0);
    EXPECT_EQ(ladder().getLevelType(5), kSkillNone);
    // A level whose bowler the academy does not have stays shut, and only that level.
    EXPECT_FALSE(ladder().getLevelOpen(7) || ladder().getLevelOpen(8));
    EXPECT_TRUE(ladder().getLevelOpen(9));

    // Both texts parse but hold no levels. That is an empty ladder and not a damaged save: no
    // dialog comes, the shipped file does not step in and the save stays as it was.
    for (const char* save : {"[]", R"({"levels": {}})"}) {
        ASSERT_TRUE(files::write(savePath(), save));
        ladder().loadLevelsData();
        EXPECT_FALSE(dialog());
        EXPECT_EQ(ladder().getLevelCount(), 0) << save;
        EXPECT_EQ(files::read(savePath()), save);
    }
}

TEST_F(SkillLadder, AQuestionBeforeLoadingGetsAMessageAndZero)
{
    // This has to be the first question of the test. The tests above begin with getLevelCount or a
    // load, after which the levels can be asked about.
    EXPECT_EQ(ladder().getLevelTarget(1), 0);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->text, "Levels data is null");
}

} // namespace
} // namespace doraven::test
