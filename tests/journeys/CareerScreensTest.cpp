/*
 * Checks the statistics board, the achievement list behind its key, and the prompts that ask for a
 * rating, a like or a follow. Each test begins at the play menu and either plays an innings or
 * writes career numbers straight into the shared state, then opens a screen and reads its texts.
 * Rewards are checked in the settings, and opened pages by the calls that were recorded.
 */
#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/WebAddresses.h"
#include "engine/data/Settings.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/scoring/Career.h"
#include "support/Journey.h"
#include "support/TestBatsman.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

using R = Resolution;
using testing::ElementsAre;

class CareerScreensTest : public Journey {
protected:
    void SetUp() override { startAtPlayMenu(); }

    static void giveCareer(int games)
    {
        state().careerRuns = 120;
        state().careerBallsFaced = 90;
        state().careerWicketsLost = 7;
        state().careerSixes = 5;
        state().careerFours = 9;
        state().careerGames = games;
        // The two filled places add up to 16, which over all ten gives a recent rate of 1.6, far
        // enough from the career's 8.0 to tell which one is shown.
        state().tenAvgRunRate = {0, 0, 0, 0, 0, 0, 0, 0, 7.5f, 8.5f};
    }

    /// Every second text of the board is a figure.
    std::vector<std::string> figures() const
    {
        // The board must be the screen that is showing. Its texts alternate between caption and
        // figure, so the figures stand at the odd places.
        const std::vector<std::string> all = texts();
        std::vector<std::string> values;
        for (size_t index = 1; index < all.size(); index += 2)
            values.push_back(all[index]);
        return values;
    }

    /// At a fraction of the board's box before it was scaled down to the screen, which stands on the same foot.
    void tapUnscaledBoard(float x, float y)
    {
        const Rect board = find(R::IPhone_Stats_Screen_Gc).value();
        // The unscaled box has the same middle and foot as the drawn one. At a scale of 0.5 a
        // board 200 wide counts as 400, reaching 100 further out on either side.
        const Size unscaled = board.size() * (1 / resolution().ASSETS_SCALE_FACTOR);
        tap(Point{board.centre().x - unscaled.width / 2, board.y} + unscaled.at(x, y));
    }

    /// Plays through the prompts that fall due in that many rounds of three matches, and lists them.
    std::vector<int> answerPrompts(int rounds, bool accept)
    {
        std::vector<int> shown;
        for (int match = 0; match < 3 * rounds; ++match) {
            // Stands in for a finished match, so no innings needs to be played to make a prompt
            // due.
            countMatchForPrompts();
            const std::optional<MenuScreenId> prompt = checkForRatingAndBonusLayer();
            if (!prompt)
                continue;
            shown.push_back(*prompt);
            // Tells the prompt where to go once it is answered, which the wait at the end of the
            // round relies on.
            menuStates().returnScreen = kScreenInfo;
            openScreen(*prompt);
            // The back key must not dismiss a prompt: its buttons still have to be there for the
            // next tap.
            pressBack();
            tap(!accept                      ? "NOT NOW"
                : prompt == kScreenRating    ? "RATE IT"
                : prompt == kScreenBonusLike ? "LIKE"
                                             : "FOLLOW");
            waitForScene("DVInfoScreen", 1);
        }
        return shown;
    }
};

TEST_F(CareerScreensTest, TheBoardShowsTheFiguresOfAnInningsThatWasPlayed)
{
    tap(R::IPhone_Play_Button);
    chooseTile("BEAT YOUR BEST");
    chooseTile("PLAY 5 OVERS");
    chooseTile("AUSTRALIA");
    TestBatsman batsman(*this);
    // The five shots repeat over 30 balls, six times each. That makes 6 * 18 = 108 runs with 12
    // sixes, 6 fours and 6 wickets, and 108 runs in 5 overs are 21.6 an over.
    batsman.playInnings({kWicket, kTwo, kFour, kSix, kSix});
    batsman.leaveMatch();

    startAtPlayMenu();
    tap(R::IPhone_Stats_Button);
    waitForScene("Statistics");
    EXPECT_THAT(figures(), ElementsAre("108", "30", "6", "12", "6", "1", "21.6", "21.6 (LAST 10 MATCHES)"));
}

TEST_F(CareerScreensTest, TheRecentRunRateIsTheCareersUntilTheEleventhMatch)
{
    giveCareer(10);
    openScreen(kScreenStatistics);
    // 120 runs off 90 balls are 8.0 an over. With ten games the recent rate repeats this and
    // leaves the stored ten rates aside; from the eleventh they are averaged.
    EXPECT_THAT(figures(), ElementsAre("120", "90", "7", "5", "9", "10", "8.0", "8.0 (LAST 10 MATCHES)"));
    giveCareer(11);
    openScreen(kScreenStatistics);
    EXPECT_EQ(figures().back(), "1.6 (LAST 10 MATCHES)");
}

TEST_F(CareerScreensTest, AConfirmedResetClearsTheCareerAndTheAchievementsAndNothingElse)
{
    giveCareer(11);
    state().achievementFlags.fill(true);
    // These three are progress and not career figures, so they must outlast the reset.
    state().yourBest5Overs = 99;
    state().worldLevel = 4;
    state().WDRating[0] = 3;
    state().saveProgress();
    openScreen(kScreenStatistics);

    tap(R::IPad_Reset_Stats_Button);
    answer(Answer::cancel);
    // Gives a reset that wrongly follows the cancel time to show on the board.
    wait(1);
    EXPECT_EQ(figures().front(), "120");

    tap(R::IPad_Reset_Stats_Button);
    answer(Answer::ok);
    waitFrames();
    const auto areZero = ElementsAre("0", "0", "0", "0", "0", "0", "0.0", "0.0 (LAST 10 MATCHES)");
    EXPECT_THAT(figures(), areZero);

    // Starting over shows that the zeros were saved and not just drawn on the open board.
    startAtPlayMenu();
    openScreen(kScreenStatistics);
    EXPECT_THAT(figures(), areZero);
    EXPECT_THAT(state().achievementFlags, testing::Each(false));
    EXPECT_THAT(state().tenAvgRunRate, testing::Each(0));
    EXPECT_EQ(state().yourBest5Overs, 99);
    EXPECT_EQ(state().worldLevel, 4);
    EXPECT_EQ(state().WDRating[0], 3);
}

TEST_F(CareerScreensTest, TheBoardsKeyOpensAListThatScrollsToItsLastAchievementInEveryProfile)
{
    for (const Size screen : kProfileScreens) {
        SCOPED_TRACE(screen.width);
        options.screen = screen;
        startAtPlayMenu();
        state().achievementFlags.back() = true;
        // A title of 30 characters is shown whole; one of 31 is cut to its first 30 with three
        // dots added.
        state().achievementData[0].title = std::string(30, 'i');
        state().achievementData[1].title = std::string(31, 'l');
        openScreen(kScreenStatistics);

        // These points lie just left, right, below and above the key. The tap that follows, at
        // 0.33 and 0.09, is just inside its lower left corner.
        for (const Point outside : {Point{0.32f, 0.16f}, {0.755f, 0.16f}, {0.5f, 0.08f}, {0.5f, 0.25f}})
            tapUnscaledBoard(outside.x, outside.y);
        EXPECT_EQ(look::screen(), kScreenStatistics);
        tapUnscaledBoard(0.33f, 0.09f);
        waitForScene("AchievementList", 1);
        EXPECT_TRUE(shows(std::string(30, 'i')) && shows(std::string(30, 'l').append("...")));
        // Only the last achievement is earned, and it is still out of view while the list stands
        // at its top.
        EXPECT_FALSE(shows(R::EARNED_ASSET));

        for (int drag = 0; drag < 4; ++drag)
            swipe(screen.at(0.5f, 0.1f), screen.at(0.5f, 0.9f), 30);
        wait(0.2f);
        EXPECT_TRUE(shows(state().achievementData.back().title) && shows(R::EARNED_ASSET));
        EXPECT_GT(find(R::ACHIEVEMENT_TRAY).value().y, 0);
        EXPECT_LT(find(R::ACHIEVEMENT_TRAY).value().y, screen.height / 10);

        // A short, quick flick the other way is enough to bring the heading back.
        swipe(screen.at(0.5f, 0.6f), screen.at(0.5f, 0.5f), 0);
        waitFor("ACHIEVEMENTS", 0.2f);
    }
}

TEST_F(CareerScreensTest, PromptsThatAreDeclinedTakeTurnsFourTimesAndPayNothing)
{
    // Fourteen rounds give twelve prompts: each of the three comes four times, and the last two
    // rounds stay empty. The count of 3 is what a new game starts with.
    EXPECT_THAT(answerPrompts(14, false), ElementsAre(39, 41, 40, 39, 41, 40, 39, 41, 40, 39, 41, 40));
    EXPECT_EQ(settings().getInt(setting::kPowerOversCount), 3);
}

TEST_F(CareerScreensTest, EachPromptThatIsAcceptedOpensItsPageAndPaysOnce)
{
    // An accepted prompt never returns, so three of the seven rounds bring one and the other four
    // none.
    EXPECT_THAT(answerPrompts(7, true), ElementsAre(kScreenRating, kScreenBonusFollow, kScreenBonusLike));
    EXPECT_EQ(countCalls({"openWebURL", "market://details?id=com.quorrin.doraven"}), 1);
    EXPECT_EQ(countCalls({"openTwitterURL"}), 1);
    EXPECT_EQ(countCalls({"openFacebookURL"}), 1);
    startAtPlayMenu();
    // Each accepted prompt pays 5, which takes the 3 at the start to 18.
    EXPECT_EQ(settings().getInt(setting::kPowerOversCount), 3 + 3 * 5);
}

TEST_F(CareerScreensTest, APromptsRewardAddsToACountBelowZeroAsItStands)
{
    settings().setInt(setting::kPowerOversCount, -8);
    EXPECT_THAT(answerPrompts(1, true), ElementsAre(kScreenRating));
    // -8 and 5 make -3: the count is not lifted to zero before the reward is added.
    EXPECT_EQ(settings().getInt(setting::kPowerOversCount), -3);
}

TEST_F(CareerScreensTest, TheAmazonBuildAsksForARatingInItsOwnStore)
{
    // SetUp has already started the game with the default store, so it has to be started again for
    // this option to count.
    options.store = "AmazonStore";
    startAtPlayMenu();
    answerPrompts(1, true);
    EXPECT_EQ(countCalls({"openWebURL", "amzn://apps/android?asin=" + WebAddresses::sharedAddresses().amazonStoreId}),
              1);
}

} // namespace
} // namespace doraven::test
