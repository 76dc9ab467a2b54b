/*
 * Checks the game without a window, in the test's own process: what a look reports, what survives
 * a restart, how clock and random numbers behave, and how dialogs queue. The fixtures hold the
 * options with which a restart begins anew, so a test changes an option first and restarts
 * afterwards. The last test travels through the menus by the names of images and tiles.
 */
#include "engine/data/Settings.h"
#include "engine/platform/Entropy.h"
#include "engine/platform/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "layout/Resolution.h"
#include "support/Journey.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

using testing::ElementsAre;

using HeadlessActivityTest = LoadedGame;

TEST_F(HeadlessActivityTest, LookGivesWhatCanBeSeenInDrawingOrder)
{
    const auto label = [](std::string_view text) { return create<Label>(text, "Roboto-Bold.ttf", 20); };
    auto parent = show(create<Layer>())->addChild(label("parent"), {.at = Point{100, 100}, .scale = 2});
    parent->addChild(label("front"), {.at = Point{10, 5}, .anchor = anchor::kBottomLeft});
    parent->addChild(label("behind"), {.z = -1});
    parent->addChild(label("off the window"), {.at = Point{-200, 0}});
    parent->addChild(label("transparent"))->setOpacity(0);
    auto hidden = parent->addChild(label("hidden"));
    hidden->addChild(label("child of the hidden"));
    hidden->setVisible(false);
    auto window = parent->addChild(create<ScrollView>(Size{50, 50}, 50));
    // Lies at x 200 in a view 50 wide, so it is cut away entirely although it would fit into the
    // window.
    window->container().addChild(label("clipped"), {.at = Point{200, 25}});

    const std::vector<ShownNode> nodes = look::nodes();
    const auto named = [](const char* name) { return testing::Field(&ShownNode::name, name); };
    ASSERT_THAT(nodes, ElementsAre(named("behind"), named("parent"), named("front")));
    EXPECT_EQ(nodes[1].rect.size(), parent->contentSize() * 2);
    // The parent's scale of 2 also applies to its children's positions, so the offset 10, 5
    // becomes 20, 10.
    EXPECT_EQ(nodes[2].rect.origin(), nodes[1].rect.origin() + (Point{20, 10}));
}

TEST_F(HeadlessActivityTest, ARestartKeepsWhatAFrameSavedAndLosesTheRest)
{
    // Saves and even flushes as its scene is left, so "late" would be kept if a restart let the
    // old scene leave in good order.
    struct SavesOnExit : Layer {
        void onExit() override
        {
            settings().setBool("late", true);
            settings().flush();
        }
    };
    settings().setBool("early", true);
    show(create<SavesOnExit>());
    restart();
    EXPECT_TRUE(settings().has("early"));
    EXPECT_FALSE(settings().has("late"));
}

TEST_F(HeadlessActivityTest, TheClockFollowsTheFramesAndTheSeedRepeatsARun)
{
    // Braces fix the order of the two draws, from left to right, so both pairs are drawn alike.
    const std::pair numbers{nextLrand48(), nextArc4random()};
    wait(90);
    EXPECT_EQ(wallClock(), options.startTime + 90);
    restart();
    EXPECT_EQ(wallClock(), options.startTime);
    EXPECT_EQ((std::pair{nextLrand48(), nextArc4random()}), numbers);
}

TEST_F(HeadlessActivityTest, DialogsWaitTheirTurn)
{
    showMessageBox("first", "Error");
    showMessageBox("second", "Error");
    for (const char* text : {"first", "second"}) {
        // Ends the test before a missing dialog is dereferenced. Each answer has to bring up the
        // next one in the order of the calls.
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->text, text);
        answer(Answer::ok);
    }
    EXPECT_EQ(dialog(), nullptr);
}

using JourneyTest = Journey;

TEST_F(JourneyTest, SwipesFindATileInEitherDirectionInEveryProfile)
{
    start();
    // Gets the first-run splash out of the way once, so that the restarts below lead to the play
    // menu.
    tap("firstrun_splash.jpg");
    settle();
    for (const Size screen : kProfileScreens) {
        options.screen = screen;
        // The new screen size takes effect only with the restart, which also leaves the mode menu
        // of the previous round.
        restart();
        tap(Resolution::IPhone_Play_Button);
        for (const char* tile : {"BEAT YOUR FRIENDS", "BEAT YOUR BEST"}) {
            swipeTo(tile);
            // The tile has to rest in the middle, give or take 2: on a screen 480 wide, between
            // 238 and 242.
            EXPECT_NEAR(find(tile)->centre().x, screen.width / 2, 2) << tile;
        }
        EXPECT_EQ(screenshot().width, screen.width);
    }
}

} // namespace
} // namespace doraven::test
