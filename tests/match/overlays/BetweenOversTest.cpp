/*
 * Walks through what the player meets before an over: the match intro, the bowling banner, and
 * from there the choice of a bat and of a power over. The fixture starts the whole game, goes to
 * one of these screens and acts by taps and keys, while the checks read shown nodes, settings and
 * logged calls. Bat and power over are saved state, so they outlive a new start within a test.
 * Several tests repeat their steps in all screen profiles, because the touch areas depend on the
 * window's size.
 */
#include "core/GameState.h"
#include "core/Player.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "engine/scene/Layer.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/overlays/BowlingBanner.h"
#include "match/scene/MatchSetup.h"
#include "support/Journey.h"
#include "support/TestBatsman.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace doraven::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kBack = Resolution::IPhone_Back_Button;
constexpr const char* kPowerOverMark = "iPad_PowerOver_indicator.png";

/// The match intro, the bowling banner and the two choices that it leads to.
class BetweenOvers : public Journey {
protected:
    /// From a new start of the game, with no power over armed.
    void goToIntro(const MatchSetup& setup = {kModeDuvIrezUzud, "India", "All Stars", 5})
    {
        startAtPlayMenu();
        settings().setBool(setting::kIsPowerOverOn, false);
        ASSERT_TRUE(startMatch(setup));
        waitFor("match_intro.png");
    }

    void goToBanner()
    {
        goToIntro();
        tap(Resolution::IPhone_Play_Button);
        waitFor("CHANGE");
    }

    // Finding a tile is not enough, since tiles of other pages may be on stage too. The page in
    // the middle is the one whose tile covers the centre of the window.
    bool isOnMiddlePage(std::string_view tile)
    {
        const std::optional<Rect> box = find(tile);
        return box && box->contains(windowSize().centre());
    }

    static bool isArmed() { return settings().getBool(setting::kIsPowerOverOn); }

    TestBatsman batsman{*this};
};

TEST(BowlerName, IsInFullWhereItFits)
{
    const auto nameOf = [](const char* first, const char* last) {
        Player bowler;
        bowler.name = "Short";
        bowler.firstname = first;
        bowler.lastname = last;
        return BowlingBanner::nameOf(bowler);
    };
    // A blank first name is left out along with its space. Two names of 12 letters make 25
    // characters with the space and fit; one letter more and the bowler's short name is used
    // instead.
    EXPECT_EQ(nameOf(" ", "Mononym"), "Mononym");
    EXPECT_EQ(nameOf("Twelve_chars", "Twelve_chars"), "Twelve_chars Twelve_chars");
    EXPECT_EQ(nameOf("Twelve_chars", "Thirteen_char"), "Short");
}

TEST_F(BetweenOvers, TheIntroNamesTheSidesAndTheTaskAndWaitsForItsButton)
{
    goToIntro({kModeDuvIrezUzud, "New Zealand", "All Stars", 10});
    EXPECT_THAT(texts(),
                IsSupersetOf({"NEW ZEALAND", "ALL STARS", "runs as you can off 10 overs. Make every ball count!"}));
    EXPECT_THAT(images(), IsSupersetOf({"Flags/New Zealand.png", "Flags/All Stars.png"}));

    goToIntro({kModeIPL, "Pune", "Delhi", 2, 31});
    EXPECT_THAT(texts(), Contains("You have 2 overs to chase Delhi's total of 31."));
    // This mode shows no flags, neither for its sides nor left over from the intro before.
    EXPECT_THAT(images(), Not(Contains(testing::StartsWith("Flags/"))));

    // Neither a tap elsewhere, nor the back key, nor time may move the intro on, and the HUD must
    // not appear before its button is pressed.
    tap(windowSize().centre());
    pressBack();
    wait(5);
    EXPECT_TRUE(shows("match_intro.png"));
    EXPECT_FALSE(shows(Resolution::HUD_ASSET_LEFT));
    tap(Resolution::IPhone_Play_Button);
    waitFor("TAP TO CONTINUE");
    EXPECT_TRUE(shows(Resolution::HUD_ASSET_LEFT));
}

TEST_F(BetweenOvers, EveryBatCanBeChosenAndTheLastOneOutlivesARestart)
{
    goToBanner();
    EXPECT_TRUE(shows("Bat: DV Standard"));
    // Slots count from 1, while kBatsBySlot and the banner's pictures count from 0. Slot 4 comes
    // last because the checks after the loop, for the logged event, the better strokes and the
    // restart, expect that bat.
    for (const int slot : {2, 3, 5, 1, 4}) {
        const std::string name = batName(kBatsBySlot[static_cast<size_t>(slot - 1)]);
        const std::string tile = "bat_" + std::to_string(slot) + ".png";
        tap("CHANGE");
        EXPECT_FALSE(shows("TAP TO CONTINUE"));
        chooseTile(tile);
        wait(0.5f);
        // The tile keeps the look of the tap.
        const Rect box = find("bat_sel_" + std::to_string(slot) + ".png").value();
        EXPECT_FALSE(isOnMiddlePage(tile)) << name;
        // The chosen tile has lost its SELECT label, but the other tiles keep theirs, so the label
        // is looked for inside the chosen tile's box and then anywhere.
        for (const ShownNode& node : look::nodes())
            EXPECT_FALSE(node.name == "SELECT" && box.contains(node.rect.centre())) << name;
        EXPECT_TRUE(shows("SELECT"));
        tap(kBack);

        EXPECT_TRUE(shows("Bat: DV " + name));
        EXPECT_TRUE(shows("bat_" + std::to_string(slot - 1) + "_bowler_intro.png"));
        const PurchaseManager& purchases = PurchaseManager::sharedHelper();
        EXPECT_EQ(purchases.selectedBatPowerup, purchases.getBatPowerup(name));
    }
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Bowler Intro - Bat changed", "bat", "DV ELITE: DOMINATOR"}),
              1);

    // It is enough that one of 18 strokes played for four becomes a six, which shows that the
    // chosen bat takes part in the match.
    int improved = 0;
    for (int ball = 0; ball < 18; ++ball)
        improved += batsman.play(kFour) == 6;
    EXPECT_GT(improved, 0);

    goToBanner();
    EXPECT_TRUE(shows("Bat: DV Elite"));
    tap("CHANGE");
    // The choice opens on the page of the bat in use and not on the first page.
    EXPECT_TRUE(isOnMiddlePage("bat_4.png"));
}

TEST_F(BetweenOvers, YesArmsAPowerOverNoDisarmsItAndBackLeavesItAlone)
{
    goToBanner();
    // Opens the dialog, presses one button and reports whether a power over is armed. The count
    // must stay at 3 through all of it: arming spends nothing, and one is used up when the over is
    // played.
    const auto answer = [&](const char* button) {
        tap("USE ONE");
        tap(button);
        EXPECT_TRUE(shows("You have 3 Power Overs"));
        return isArmed();
    };
    EXPECT_FALSE(answer(kBack));
    EXPECT_TRUE(answer("YES"));
    // Back after YES leaves it armed, and back before any YES left it unarmed, so both directions
    // are covered.
    EXPECT_TRUE(answer(kBack));
    EXPECT_FALSE(answer("NO"));
    EXPECT_TRUE(answer("YES"));
    waitFrames();

    startAtPlayMenu();
    // Starts the match directly, because goToIntro would switch the armed power over off again.
    ASSERT_TRUE(startMatch({kModeDuvIrezUzud, "India", "All Stars", 5}));
    settings().setBool(setting::kPowerOverSplashOnUpdate, true);
    for (int ball = 0; ball < kBallsPerOver; ++ball) {
        batsman.waitForBall();
        EXPECT_TRUE(shows(kPowerOverMark));
        batsman.play(kTwo);
    }
    tap(Resolution::SCORECARD_CONT_BUTTON);
    waitFor("You have 2 Power Overs");
    EXPECT_FALSE(shows(kPowerOverMark));
}

TEST_F(BetweenOvers, WithNoneLeftYesArmsNothingAndTheDialogStays)
{
    goToIntro();
    // The count is emptied before the banner opens, since the banner then offers GET SOME in place
    // of USE ONE.
    settings().setInt(setting::kPowerOversCount, 0);
    tap(Resolution::IPhone_Play_Button);
    tap("GET SOME");
    tap("YES");
    EXPECT_FALSE(isArmed());
    // The refused YES keeps its normal look while NO is drawn pressed, the sign that nothing is
    // armed.
    EXPECT_THAT(images(), IsSupersetOf({"button_red_sml.png", "button_black_sml_pressed.png"}));

    // YES is still the menu's choice, so a finger on it leaves NO pressed too.
    const Point yes = find("YES").value().centre();
    // Touch down and touch up are sent apart, because a full tap would not let the look under the
    // finger be checked.
    activity().touch(TouchPhase::began, {0, yes});
    waitFrames();
    EXPECT_THAT(images(), IsSupersetOf({"button_red_sml_pressed.png", "button_black_sml_pressed.png"}));
    activity().touch(TouchPhase::ended, {0, yes});
    waitFrames();
    EXPECT_THAT(images(), IsSupersetOf({"button_red_sml.png", "button_black_sml_pressed.png"}));
}

TEST_F(BetweenOvers, OnlyATapInTheContinueAreaClosesTheBannerInAnyProfile)
{
    // Places in the window, and then on the card, among them the score panels in the upper corners.
    constexpr std::array<Point, 6> kInWindow{
        {{0.01f, 0.5f}, {0.03f, 0.05f}, {0.97f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}, {0.5f, 0.985f}}};
    constexpr std::array<Point, 2> kOnCard{{{0.97f, 0.5f}, {0.8f, 0.08f}}};
    for (const Size screen : kProfileScreens) {
        // The screen size has to be set before the game starts, which goToBanner does; the card
        // and the places are then measured anew for this profile.
        options.screen = screen;
        goToBanner();
        const Rect card = find("bowler_intro.png").value();
        // A window's size on the card's scale, from its lower-left corner.
        const Size size = windowSize() * resolution().ASSETS_SCALE_FACTOR;
        const Rect area{card.x, card.y, size.width, size.height};
        std::vector<Point> places;
        for (const Point place : kInWindow)
            places.push_back(windowSize().at(place.x, place.y));
        for (const Point place : kOnCard)
            places.push_back(card.origin() + card.size().at(place.x, place.y));
        // Guards the test itself: if all places lay inside the area, the half about taps that do
        // nothing would never run.
        ASSERT_TRUE(std::ranges::any_of(places, [&](Point place) { return !area.contains(place); }));

        for (const Point place : places) {
            SCOPED_TRACE(testing::Message()
                         << screen.width << "x" << screen.height << " at " << place.x << ", " << place.y);
            // A tap inside the area has closed the banner, so the next place needs a new one.
            // After a tap outside, the same banner serves on.
            if (!shows("TAP TO CONTINUE"))
                goToBanner();
            tap(place);
            // Both outcomes are checked: inside, a ball comes within three seconds and the banner
            // goes; outside, no ball comes and the banner stays.
            EXPECT_EQ(happensWithin(3, [] { return look::match()->ballInPlay; }), area.contains(place));
            EXPECT_EQ(shows("TAP TO CONTINUE"), !area.contains(place));
            EXPECT_FALSE(state().isPaused);
        }
    }
}

TEST_F(BetweenOvers, ThePanelsPauseOnceTheBannerHasGoneAndTheFirstOnlyOnceItsBallComes)
{
    goToBanner();
    tap("TAP TO CONTINUE");
    wait(0.3f);
    // The banner has gone but the first ball has not come, so neither panel may pause yet. In the
    // next over the left panel pauses as soon as the banner is closed.
    tap(Resolution::HUD_ASSET_LEFT);
    tap(Resolution::HUD_ASSET_RIGHT);
    EXPECT_FALSE(state().isPaused);
    batsman.waitForBall();
    tap(Resolution::HUD_ASSET_LEFT);
    EXPECT_TRUE(state().isPaused);
    // Leaves the pause, without which the six balls below could not be played.
    pressBack();

    for (int ball = 0; ball < kBallsPerOver; ++ball)
        batsman.play(kTwo);
    tap(Resolution::SCORECARD_CONT_BUTTON);
    tap("TAP TO CONTINUE");
    tap(Resolution::HUD_ASSET_LEFT);
    EXPECT_TRUE(state().isPaused);
}

TEST_F(BetweenOvers, EachChoiceAlsoWorksAsAScreenOfItsOwn)
{
    startAtPlayMenu();
    // Without a banner beneath them, both choices must lead back to the menu they were opened from
    // when they close.
    goToScreen(kScreenBatSelect);
    waitForScene("DVBatPurchaseLayer");
    chooseTile("bat_2.png");
    wait(0.5f);
    tap(kBack);
    waitForScene("ModeSelectionMenu");
    EXPECT_EQ(PurchaseManager::sharedHelper().getSelectedBatType(), kBatClub);

    goToScreen(kScreenPowerOverToggle);
    waitForScene("DVPowerOverToggleLayer");
    tap("YES");
    waitForScene("ModeSelectionMenu");
    EXPECT_TRUE(isArmed());
}

TEST_F(BetweenOvers, NeitherChoiceLetsATapOrAKeyThroughToTheMatchInAnyProfile)
{
    for (const Size screen : kProfileScreens) {
        options.screen = screen;
        goToBanner();
        // The bat choice leaves the back key to the match, and only its own button closes it.
        for (const auto& [button, backKeyCloses] : {std::pair{"CHANGE", false}, {"USE ONE", true}}) {
            tap(button);
            // Tries what could slip through to the match below: taps near two corners, the menu
            // key, and a trip to the background. The choice must still be open after them and the
            // match not paused.
            tap(windowSize().at(0.8f, 0.1f));
            tap(windowSize().at(0.1f, 0.9f));
            pressMenu();
            toBackground();
            toForeground();
            wait(2);
            EXPECT_TRUE(shows(kBack));
            pressBack();
            wait(1);
            EXPECT_EQ(shows("TAP TO CONTINUE"), backKeyCloses) << button;
            if (!backKeyCloses)
                tap(kBack);
            EXPECT_TRUE(shows("TAP TO CONTINUE"));
            EXPECT_FALSE(GameState::sharedGameState().isPaused);
        }
        tap("TAP TO CONTINUE");
        // A ball has to come at the end, which proves that the detour left the match able to go
        // on.
        waitUntil([] { return look::match()->ballInPlay; });
    }
}

} // namespace
} // namespace doraven::test
