/*
 * Checks the level map, the lists of overs and teams, and the stars they count up after a match,
 * without playing one to its end. The two returnFrom helpers write what a match leaves behind into
 * state() and menuStates(); openAfresh then clears the record and opens the screen that reads it.
 * The tests follow the animation in fixed waits, which add to the time the helper has already
 * spent.
 */
#include "core/GameState.h"
#include "core/Sounds.h"
#include "engine/scene/Layer.h"
#include "frontend/modes/LevelTarget.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/scoring/TManager.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace doraven::test {
namespace {

using R = Resolution;
using testing::ElementsAre;
using testing::IsEmpty;

class ModeScreensTest : public Journey {
protected:
    void SetUp() override { startAtPlayMenu(); }

    /// With the record forgotten, so that the test hears only what the screen does.
    void openAfresh(MenuScreenId screen)
    {
        forgetRecord();
        openScreen(screen);
    }

    /// Returns half a second, the length of the fade, after the level map has come on stage.
    void returnFromWin(int level, int oldStars, int stars)
    {
        // The count of levels won and the page run one ahead of the index. For level 4 they are 5,
        // while the rating and lastChosenIndex use 4.
        state().worldLevel = state().wdCurrentLevel = level + 1;
        state().WDRating[level] = oldStars;
        state().lastMatchStars = stars;
        state().wdLevelWon = true;
        menuStates().lastChosenIndex = level;
        menuStates().levelPageWD = level + 1;
        openAfresh(kScreenWDBowlingTeam);
    }

    // Kenya has index 6 and, one ahead, page 7. The old rating isn't set here, so a second call
    // meets the stars that the first one left in ASSRating5[6].
    void returnFromInningsWithKenya(int stars)
    {
        state().oversPerInnings = 5;
        state().lastMatchStars = stars;
        state().newASSRating = true;
        menuStates().lastChosenIndex = 6;
        menuStates().slogTeamPage5 = 7;
        openAfresh(kScreenASSlogBattingTeam);
    }
};

TEST(LevelTargetTest, RisesWithTheLevelAndVariesByLessThanAnOver)
{
    // Neighbouring ranges may overlap: a target of 423 on one level can be followed by 420 on the
    // next.
    const std::pair<int, int> ranges[kLevelCount] = {
        {180, 192}, {200, 213}, {220, 234}, {240, 255}, {280, 297}, {300, 318}, {320, 339},
        {340, 360}, {380, 402}, {400, 423}, {420, 444}, {440, 465}, {480, 507}, {500, 528},
    };
    for (int level = 0; const auto& [lowest, highest] : ranges) {
        // The second argument wraps round within the range. On level 0, 0 gives 180, 12 gives 192
        // and 13 gives 180 again. The last of the three checks also moves on to the next level, so
        // it has to stay last.
        EXPECT_EQ(levelTarget(level, 0), lowest);
        EXPECT_EQ(levelTarget(level, highest - lowest), highest);
        EXPECT_EQ(levelTarget(level++, highest - lowest + 1), lowest);
    }
}

TEST_F(ModeScreensTest, OnlyAnOpenLevelStartsAndAgainstTheCountryOnItsTile)
{
    // With one level won, index 1 is the furthest that is open. That is NETHERLANDS, whose target
    // range of 200 to 213 is checked below.
    state().worldLevel = 1;
    openAfresh(kScreenWDBowlingTeam);
    chooseTile("KENYA");
    wait(1);
    EXPECT_EQ(countOnMiddlePage(R::Locked_Play_Tile), 1);

    chooseTile("NETHERLANDS");
    waitForScene("GamePlay");
    EXPECT_EQ(TManager::sharedTManager().battingTeam->name, "All Stars");
    EXPECT_EQ(TManager::sharedTManager().bowlingTeam->name, "Netherlands");
    EXPECT_EQ(state().gameMode, kModeRadorEraroderur);
    EXPECT_EQ(state().oversPerInnings, 20);
    EXPECT_THAT(state().targetScore, testing::AllOf(testing::Ge(200), testing::Le(213)));
    EXPECT_EQ(look::screen(), kScreenWDBowlingTeam);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Rador Eraroderur - started"}), 1);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Rador Eraroderur - started", "level", "2"}), 1);
}

TEST_F(ModeScreensTest, AFirstWinIsStampedCountedAndFollowedByTheNextLevel)
{
    returnFromWin(4, 0, 2);
    EXPECT_EQ(countOnMiddlePage(R::IPhone_Wd_Dominated_Stamp), 0);
    wait(0.4f);
    EXPECT_EQ(countOnMiddlePage(R::IPhone_Wd_Dominated_Stamp), 1);
    // Counted from the map's arrival, the stamp is there at 0.9 seconds, the first ball at 1.4 and
    // the second at 1.9.
    for (const int balls : {0, 1, 2}) {
        EXPECT_EQ(countOnMiddlePage(R::IPhone_Flaming_Ball), balls);
        wait(0.5f);
    }
    wait(2.8f);
    EXPECT_EQ(countOnMiddlePage("BANGLADESH"), 1);
    // Both inputs come too early and must do nothing: the record below holds no further sound, and
    // the later back still leaves from this screen.
    pressBack();
    tap(windowSize().centre());
    wait(0.4f);
    EXPECT_THAT(sounds(), ElementsAre(sound::kDominated, sound::kFlamingBall, sound::kFlamingBall));
    pressBack();
    waitForScene("ModeSelectionMenu", 1);

    startAtPlayMenu();
    EXPECT_EQ(state().WDRating[4], 2);
}

TEST_F(ModeScreensTest, ALaterWinCountsItsStarsOnlyWhenTheyAreMore)
{
    returnFromWin(0, 1, 3);
    wait(5.5f);
    // An old rating above 0 means no first win, so kDominated is missing. All three balls are
    // counted up, not just the two that are new.
    EXPECT_THAT(sounds(), ElementsAre(sound::kFlamingBall, sound::kFlamingBall, sound::kFlamingBall));

    returnFromWin(0, 3, 1);
    // One star doesn't beat three, so the old balls are up at once and in silence, but the map
    // still moves on to the next level.
    EXPECT_EQ(std::ranges::count(images(), R::IPhone_Flaming_Ball), 3);
    wait(2.7f);
    EXPECT_EQ(countOnMiddlePage("NETHERLANDS"), 1);
    EXPECT_FALSE(menuStates().scrollLock);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(state().WDRating[0], 3);
}

TEST_F(ModeScreensTest, WinningTheLastLevelIsCelebratedOnce)
{
    returnFromWin(13, 0, 1);
    // Index 13 is the last of 14, so there is no level to move on to and the lock ends after the
    // count. Clearing wdLevelWon keeps the second opening from celebrating again.
    wait(1.4f);
    EXPECT_FALSE(menuStates().scrollLock);
    EXPECT_FALSE(state().wdLevelWon);

    openAfresh(kScreenWDBowlingTeam);
    EXPECT_EQ(countOnMiddlePage(R::IPhone_Flaming_Ball), 1);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(ModeScreensTest, EachLengthHasItsOwnBestScoreStarsAndPage)
{
    state().yourBest10Overs = 211;
    state().ASSRating10[4] = 3;
    openAfresh(kScreenASSlogOvers);
    swipeTo("PLAY 10 OVERS");
    EXPECT_EQ(countOnMiddlePage("211"), 1);
    chooseTile("PLAY 10 OVERS");
    swipeTo("INDIA");
    EXPECT_EQ(countOnMiddlePage(R::IPhone_Flaming_Ball), 3);

    // Each length keeps its own page. The five overs haven't been opened yet and begin at
    // AUSTRALIA; the ten come back to INDIA, where the swipe left them.
    for (const auto& [length, team] : {std::pair{"PLAY 5 OVERS", "AUSTRALIA"}, {"PLAY 10 OVERS", "INDIA"}}) {
        pressBack();
        chooseTile(length);
        waitForScene("ASSlogBattingTeamMenu");
        EXPECT_EQ(countOnMiddlePage(team), 1) << length;
    }

    chooseTile("INDIA");
    waitForScene("GamePlay");
    EXPECT_EQ(TManager::sharedTManager().battingTeam->name, "India");
    EXPECT_EQ(TManager::sharedTManager().bowlingTeam->name, "All Stars");
    EXPECT_EQ(state().oversPerInnings, 10);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Duv Irez Uzud, 10 overs - started", "team", "India"}), 1);
}

TEST_F(ModeScreensTest, NewStarsOfAnInningsAreCountedAndKeptAndFewerChangeNothing)
{
    returnFromInningsWithKenya(2);
    // Together with the half second spent in the helper this makes 0.6, when the first ball is
    // already up. The second follows half a second later, and then the lock goes.
    wait(0.1f);
    for (const int balls : {1, 2}) {
        EXPECT_EQ(countOnMiddlePage(R::IPhone_Flaming_Ball), balls);
        EXPECT_TRUE(menuStates().scrollLock);
        wait(0.5f);
    }
    EXPECT_FALSE(menuStates().scrollLock);
    EXPECT_FALSE(state().newASSRating);

    startAtPlayMenu();
    returnFromInningsWithKenya(1);
    // newASSRating is set this time too, yet one star is fewer than the two kept, so nothing is
    // counted up or overwritten.
    EXPECT_EQ(countOnMiddlePage(R::IPhone_Flaming_Ball), 2);
    EXPECT_FALSE(menuStates().scrollLock);
    EXPECT_EQ(state().ASSRating5[6], 2);
}

} // namespace
} // namespace doraven::test
