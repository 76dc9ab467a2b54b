/*
 * Walks through the menus by buttons, tiles and the back key, and checks the scene, the page in
 * the middle, the sounds and the outside calls that result. SetUp puts each test on the play menu;
 * a test that then changes options calls startAtPlayMenu again, so that the app starts with them.
 * Several tests write straight into state that the menus share, such as menuStates or the
 * promotions, before they open the screen that uses it.
 */
#include "core/GameState.h"
#include "core/Sounds.h"
#include "core/Text.h"
#include "core/WebAddresses.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "frontend/navigation/InterstitialLayer.h"
#include "frontend/promotions/PromoTiles.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace doraven::test {
namespace {

using R = Resolution;

class MenusTest : public Journey {
protected:
    void SetUp() override { startAtPlayMenu(); }

    // The default for caller is evaluated where backTo is called. Handing it on gives waitForScene
    // the line of the test instead of a line in this helper.
    void backTo(std::string_view scene, Caller caller = Caller::current())
    {
        pressBack();
        waitForScene(scene, 1, caller);
    }

    // A name that isn't on stage gives false. The tolerance of less than one unit allows for
    // rounding in the layout.
    bool isOnMiddlePage(std::string_view name) const
    {
        const std::optional<Rect> box = find(name);
        return box && std::abs(box->centre().x - windowSize().centre().x) < 1;
    }

    // The current page has a different indicator, hence the one added: six that are off mean seven
    // pages. Without any indicators the result is still 1, not 0.
    static auto pageCount() { return std::ranges::count(look::nodes(), R::INDICATOR_OFF, &ShownNode::name) + 1; }
};

TEST_F(MenusTest, EveryMenuIsReachedByItsButtonAndLeftByBackInEveryProfile)
{
    for (const Size screen : kProfileScreens) {
        SCOPED_TRACE(screen.width);
        options.screen = screen;
        // SetUp has already started the app with the earlier size, so each profile needs a start
        // of its own.
        startAtPlayMenu();
        const auto visit = [this](std::string_view button, std::string_view scene) {
            tap(button);
            waitForScene(scene, 1);
        };

        visit(R::IPhone_Info_Button, "DVInfoScreen");
        visit("CREDITS", "DVCreditScreen");
        visit(R::IPhone_Back_Button, "DVInfoScreen");
        visit("DISCLAIMER", "DVDisclaimerScreen");
        backTo("DVInfoScreen");
        backTo("PlayMenuLayer");
        visit(R::IPhone_Stats_Button, "Statistics");
        visit(R::IPhone_Back_Button, "PlayMenuLayer");

        openModeSelection();
        chooseTile("BEAT YOUR BEST");
        chooseTile("PLAY 10 OVERS");
        waitForScene("ASSlogBattingTeamMenu");
        visit(R::IPhone_How_Button, "HowToPlay");
        visit(R::IPhone_Back_Button, "ASSlogBattingTeamMenu");
        visit(R::IPhone_Back_Button, "ASSlogOversMenu");
        EXPECT_TRUE(isOnMiddlePage("PLAY 10 OVERS"));
        backTo("ModeSelectionMenu");
        EXPECT_TRUE(isOnMiddlePage("BEAT YOUR BEST"));
        chooseTile("BEAT THEM ALL");
        waitForScene("WDBowlingTeamMenu");
        backTo("ModeSelectionMenu");
        backTo("PlayMenuLayer");
    }
}

TEST_F(MenusTest, BackOnThePlayMenuSavesAndAsksBeforeQuitting)
{
    state().careerRuns = 77;
    pressBack();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->title, "QUIT");
    // The dialog is left unanswered, so the runs must have been saved by the key press itself and
    // not by a confirmed quit.
    startAtPlayMenu();
    EXPECT_EQ(state().careerRuns, 77);
}

TEST_F(MenusTest, AnIdWithoutAScreenIsReportedAndChangesNothing)
{
    expectProblem("id 8");
    goToScreen(static_cast<MenuScreenId>(8));
    // A wrong change of scene could take a moment to show. Without the wait the check below might
    // pass too early.
    wait(1);
    EXPECT_EQ(look::scene(), "PlayMenuLayer");
}

TEST_F(MenusTest, BackIsIgnoredWhileATilesTapIsPending)
{
    openModeSelection();
    chooseTile("BEAT THEM ALL");
    // Comes straight after the tap, before the tile has opened its scene. The tile has to win: the
    // list stays for now and the teams follow within a second.
    pressBack();
    EXPECT_EQ(look::screen(), kScreenModeSelection);
    waitForScene("WDBowlingTeamMenu", 1);
}

TEST_F(MenusTest, TheTilesOfTwoPlayersAndMoreGamesDependOnTheStoreAndTheSavedList)
{
    openModeSelection();
    EXPECT_EQ(pageCount(), 7);

    ASSERT_TRUE(files::write(home / "MoreGames.json", "[]"));
    options.store = "AmazonStore";
    startAtPlayMenu();
    openModeSelection();
    swipeTo("DV_PANEL_MoreGames.png");
    // Still seven, because one tile has come and one has gone: 7 + 1 for more games, even with an
    // empty list, and - 1 for BEAT YOUR FRIENDS.
    EXPECT_EQ(pageCount(), 7);
    EXPECT_FALSE(shows("BEAT YOUR FRIENDS"));
}

TEST_F(MenusTest, OnlyThePromotionsThatAreShownCountForThePageOnWhichTheListOpens)
{
    const std::string picture = FileUtils::sharedFileUtils().readResource(R::EARNED_ASSET).value();
    // Both pictures exist, so the dates alone decide about promotions 2 to 4. Nothing writes
    // absent.png, which leaves the fifth without a picture though its dates fit.
    ASSERT_TRUE(files::write(home / "offer.png", picture) && files::write(home / "later.png", picture));
    const std::string today = today_ymd();
    std::vector<PromoTile>& promotions = PromoTiles::sharedTiles().promoTiles;
    // Only the first is shown. Its opening day is today, which counts, while the second ends
    // today, which is already too late. The third hasn't begun and the fourth has an empty end
    // date.
    promotions = {
        {1, "offer.png", "https://offer.example", today, "2999-01-01"},
        {2, "later.png", "", "2000-01-01", today},
        {3, "later.png", "", "2998-01-01", "2999-01-01"},
        {4, "later.png", "", "2000-01-01", ""},
        {5, "absent.png", "", "2000-01-01", "2999-01-01"},
    };

    openModeSelection();
    // The usual seven pages and one promotion.
    EXPECT_EQ(pageCount(), 8);
    // The page to open on moves along by the promotions shown. Counting the four hidden ones too
    // would open the list beyond its first mode.
    EXPECT_TRUE(isOnMiddlePage("BECOME THE BEST"));
    chooseTile("offer.png");
    wait(1);
    EXPECT_EQ(countCalls({"openWebURL", "https://offer.example"}), 1);
    EXPECT_FALSE(shows(R::IPhone_Pressed_Tile));

    // The remembered page is that of a promotion which has gone since.
    backTo("PlayMenuLayer");
    // This is a reference to the shared vector, so clearing it takes the promotion away from the
    // list itself.
    promotions.clear();
    openModeSelection();
    EXPECT_TRUE(isOnMiddlePage("BECOME THE BEST"));
}

TEST_F(MenusTest, AfterTheCoachsButtonTheListOpensOnItsFirstMode)
{
    // Page 3 would be another tile. As long as the play menu is the screen to return to, the
    // remembered page has to be disregarded.
    menuStates().modeSelectionPage = 3;
    menuStates().returnScreen = kScreenPlayMenu;
    openModeSelection();
    EXPECT_TRUE(isOnMiddlePage("BECOME THE BEST"));

    // Only some tiles make this list the screen to return to.
    const std::tuple<const char*, const char*, const char*> visits[] = {
        {"BEAT THEM ALL", "WDBowlingTeamMenu", "BECOME THE BEST"},
        {"BEAT YOUR BEST", "ASSlogOversMenu", "BECOME THE BEST"},
        {"BEAT YOUR FRIENDS", "MultiplayerTeamSelectionMenu", "BEAT YOUR FRIENDS"},
        {"BEAT THEM ALL", "WDBowlingTeamMenu", "BEAT THEM ALL"},
    };
    // The order of the rows matters, as BEAT THEM ALL stands first and last with different
    // results. At first the way back leads to BECOME THE BEST. The visit to BEAT YOUR FRIENDS
    // makes this list the screen to return to, and from then on the same tile is found in the
    // middle again.
    for (const auto& [tile, scene, pageAfter] : visits) {
        SCOPED_TRACE(tile);
        chooseTile(tile);
        waitForScene(scene);
        backTo("ModeSelectionMenu");
        EXPECT_TRUE(isOnMiddlePage(pageAfter));
    }
}

TEST_F(MenusTest, HowToPlayGoesRoundItsPagesAndBackToThePageItCameFrom)
{
    openModeSelection();
    swipeTo("BEAT THEM ALL");
    tap(R::IPhone_How_Button);
    waitForScene("HowToPlay");
    // The fourth row repeats the first because a tap on 3/3 goes round to 1/3. One more tap
    // follows that check, so back is pressed on the second page. The first row spells out
    // std::pair to give the braced rows after it their type.
    for (const auto& [picture, counter] : {std::pair{R::HOW_TO_PLAY1, "1/3"},
                                           {R::HOW_TO_PLAY2, "2/3"},
                                           {R::HOW_TO_PLAY3, "3/3"},
                                           {R::HOW_TO_PLAY1, "1/3"}}) {
        EXPECT_TRUE(shows(picture) && shows(counter)) << counter;
        tap(windowSize().centre());
    }
    backTo("ModeSelectionMenu");
    EXPECT_TRUE(isOnMiddlePage("BEAT THEM ALL"));
}

TEST_F(MenusTest, TheInfoScreensLinksOpenTheirPagesAndLeaveItUp)
{
    tap(R::IPhone_Info_Button);
    waitFor("Teams last updated: " + state().lastTeamUpdateDate);
    const WebAddresses& web = WebAddresses::sharedAddresses();
    const std::array<std::string, 3> links[] = {
        {"FEEDBACK", web.supportPage, "Menu - info - feedback clicked"},
        {R::FACEBOOK_ICON, web.facebookPage, "Menu - info - Facebook clicked"},
        {R::TWITTER_ICON, web.twitterPage, "Menu - info - Twitter clicked"},
        {R::QUORRIN_ICON, web.gamesPage, "Menu - info - Quorrin clicked"},
    };
    for (const auto& [button, page, event] : links) {
        // With a new record for each button, ElementsAre can demand the exact calls in order:
        // first the page, then the event. A single tap is heard as two clicks.
        forgetRecord();
        tap(button);
        EXPECT_THAT(calls(), testing::ElementsAre(Call{"openWebURL", page}, Call{"logFlurryEvent", event}));
        EXPECT_THAT(sounds(), testing::ElementsAre(sound::kClick, sound::kClick));
    }
    EXPECT_EQ(look::screen(), kScreenInfo);
}

TEST_F(MenusTest, TheCreditsOpenAtTheirTopAndScrollToTheirEnd)
{
    tap(R::IPhone_Info_Button);
    tap("CREDITS");
    waitFor("THIS RELEASE \n");
    // Stops as soon as the last heading shows. The limit of twelve drags, 500 units each, makes
    // credits that don't scroll fail below instead of keeping the loop running for ever.
    for (int drag = 0; drag < 12 && !shows("PREVIOUS RELEASES \n"); ++drag)
        swipe({512, 50}, {512, 550}, 20);
    EXPECT_TRUE(shows("PREVIOUS RELEASES \n"));
    EXPECT_FALSE(shows("THIS RELEASE \n"));
}

TEST_F(MenusTest, TheDisclaimerGivesTheSupportAddressToWriteTo)
{
    // Changed before the screen opens, so the sentence below can only come out right if it is
    // built with the current address.
    WebAddresses::sharedAddresses().supportEmail = "objections@publisher.example";
    tap(R::IPhone_Info_Button);
    tap("DISCLAIMER");
    waitFor("\n DISCLAIMER \n \n");
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr(
                             "please write to us at objections@publisher.example and we will look into it.")));
}

TEST_F(MenusTest, TheWaitAfterAMatchShowsItsModeAndLeadsToTheScreenStoredLast)
{
    struct Case {
        GameMode mode;
        const char* title;
        bool saving;
    };
    const Case cases[] = {
        {kModeRadorEraroderur, R::IPhone_DV_Title, false},
        {kModeWorldCup, R::IPhone_Wc_Title, true},
        {kModeIPL, R::IPhone_Ipl_Title, true},
        {kModeDOD, R::IPhone_Dod_Title, true},
        {kModeTwoPlayer, R::IPhone_2p_Title, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        state().gameMode = each.mode;
        // The layer comes up with one screen stored and finds another 1.4 seconds later. It must
        // therefore read currentScreen when it leaves, not when it is created. The two waits put
        // that moment between 1.4 and 2.1 seconds after the start.
        menuStates().currentScreen = kScreenInfo;
        Director::sharedDirector().replaceScene(create<InterstitialLayer>()->scene());
        wait(1.4f);
        EXPECT_TRUE(shows(each.title));
        EXPECT_EQ(shows("SAVING..."), each.saving);
        menuStates().currentScreen = kScreenStatistics;
        waitForScene("Statistics", 0.7f);
    }
}

} // namespace
} // namespace doraven::test
