/*
 * Checks the how-to-play and back buttons of the screens that show a swiped list of tiles: whether
 * they click, whether they wait while the list is held, and which page is in the middle on return.
 * Each test starts at the mode selection with BEAT YOUR BEST swiped into view, and moves on from
 * screen to screen, so later checks depend on the pages left earlier.
 */
#include "core/Sounds.h"
#include "engine/scene/Layer.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "support/Journey.h"

#include <algorithm>

namespace doraven::test {
namespace {

using R = Resolution;

class TileScreenButtons : public Journey {
protected:
    void SetUp() override
    {
        startAtPlayMenu();
        tap(R::IPhone_Play_Button);
        waitForScene("ModeSelectionMenu");
        swipeTo("BEAT YOUR BEST");
    }

    /// Leaves by the button, and answers how often it clicked.
    long leaveBy(std::string_view button, std::string_view scene)
    {
        // The record is cleared before the tap, so that clicks made on the way here are not
        // counted.
        forgetRecord();
        tap(button);
        waitForScene(scene);
        return std::ranges::count(sounds(), sound::kClick);
    }

    bool isOnMiddlePage(std::string_view name) const
    {
        // A tile that is not found counts as not in the middle. Otherwise its centre may be less
        // than one unit off the window's, sideways only.
        const std::optional<Rect> box = find(name);
        return box && std::abs(box->centre().x - windowSize().centre().x) < 1;
    }
};

TEST_F(TileScreenButtons, WaitWhileTheListIsHeldAndRememberThePageTheyLeave)
{
    // While the lock is set, neither the button nor the back key may leave the screen.
    menuStates().scrollLock = true;
    tap(R::IPhone_How_Button);
    pressBack();
    wait(1);
    EXPECT_EQ(look::scene(), "ModeSelectionMenu");

    menuStates().scrollLock = false;
    EXPECT_EQ(leaveBy(R::IPhone_How_Button, "HowToPlay"), 0) << "the mode selection's how to play is silent";
    pressBack();
    waitForScene("ModeSelectionMenu");
    EXPECT_TRUE(isOnMiddlePage("BEAT YOUR BEST"));

    chooseTile("BEAT YOUR BEST");
    waitForScene("ASSlogOversMenu");
    EXPECT_EQ(leaveBy(R::IPhone_How_Button, "HowToPlay"), 1);
    pressBack();
    waitForScene("ASSlogOversMenu");
    EXPECT_EQ(leaveBy(R::IPhone_Back_Button, "ModeSelectionMenu"), 1);

    // The two-player team choice remembers only the page that its back button leaves.
    openScreen(kScreenMultiplayerTeamSelection);
    swipeTo("KENYA");
    EXPECT_EQ(leaveBy(R::IPhone_How_Button, "HowToPlay"), 1);
    pressBack();
    waitForScene("MultiplayerTeamSelectionMenu");
    EXPECT_TRUE(isOnMiddlePage("AUSTRALIA"));
    // The return from how to play has put the list back to AUSTRALIA, so KENYA must be swiped to
    // again before the back button can remember it.
    swipeTo("KENYA");
    EXPECT_EQ(leaveBy(R::IPhone_Back_Button, "ModeSelectionMenu"), 1);
    openScreen(kScreenMultiplayerTeamSelection);
    EXPECT_TRUE(isOnMiddlePage("KENYA"));
}

} // namespace
} // namespace doraven::test
