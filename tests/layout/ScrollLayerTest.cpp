/*
 * Drives a paged list with made-up touches and checks where it comes to rest, which dot is lit,
 * which sounds play and which tiles fire. The fixture shows a list of pages whose tiles note their
 * page number in taps; touch and drag feed it input, and restingPage waits for it to settle before
 * looking. Taps fire after a delay, so tests must let time pass before they judge them.
 */
#include "layout/ScrollLayer.h"

#include "core/Sounds.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScrollLayerMenuItem.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace doraven::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 1024 by 600 window, where the tile of the current page lies.
constexpr Point kOnTile{512, 300};

/// Three pages, each a window wide and with a tile in its middle, open at the second.
class ScrollLayerTest : public LoadedGame {
protected:
    void SetUp() override
    {
        LoadedGame::SetUp();
        showList(2);
    }

    void showList(int startPage, int pageCount = 3)
    {
        std::vector<NodePtr> pages;
        for (int page = 1; page <= pageCount; ++page) {
            // The page is captured by value, since the loop's variable is gone by the time a tile
            // fires.
            const auto noteTap = [this, page] { taps.push_back(page); };
            pages.emplace_back(create<Layer>())
                ->addChild(create<ScrollLayerMenuItem>(Resolution::PlayTile, Resolution::PlayTilePress, noteTap),
                           {.at = kOnTile});
        }
        screen = show(create<Layer>());
        list = screen->addChild(create<ScrollLayer>(pages, 0, startPage)).get();
        // Needs the list to have its parent already. The dots become the screen's last child,
        // which is where dots() looks for them.
        list->addPageIndicatorsToParent();
        list->enableMenuButtons();
        forgetRecord();
    }

    void TearDown() override { screen = nullptr; }

    void touch(TouchPhase phase, Point location, int finger = 0) { activity().touch(phase, {finger, location}); }

    // Moves in equal steps: -300 in 5 moves goes 60 to the left each time. With 0 moves the loop
    // is skipped and only a press and a release remain.
    void drag(Point from, float distance, int moves = 5)
    {
        touch(TouchPhase::began, from);
        for (int move = 1; move <= moves; ++move)
            touch(TouchPhase::moved, from + Point{distance * static_cast<float>(move) / static_cast<float>(moves), 0});
        touch(TouchPhase::ended, from + Point{distance, 0});
    }

    /// Once the list has come to rest, its place and its lit dot must agree with its page.
    int restingPage()
    {
        wait(0.25f);
        const int page = list->getCurrentPage();
        // Page 1 rests at 0, page 2 at -1024 and page 3 at -2048.
        EXPECT_FLOAT_EQ(list->position().x, 1024.0f * static_cast<float>(1 - page));
        for (int dot = 1; const NodePtr& node : dots())
            EXPECT_EQ(static_cast<Sprite&>(*node).frame()->name == Resolution::INDICATOR_ON, dot++ == page);
        return page;
    }

    const std::vector<NodePtr>& dots() const { return screen->children().back()->children(); }

    NodePtr screen;
    // Owned by the screen, so it is valid only until the next showList.
    ScrollLayer* list = nullptr;
    std::vector<int> taps;
};

TEST_F(ScrollLayerTest, TurnsAPageAfterAFlickOrALongDrag)
{
    struct Case {
        int startPage;
        float y, distance;
        int moves, endPage;
        bool whoosh;
    };
    // The rows come in pairs around a limit. A drag of 10 whooshes but does not turn; a turn takes
    // more than 128, an eighth of the window, or more than 1024 when there were 30 moves. Only
    // touches with y from 51 to 799 count. At either end the page stays put though the sound
    // plays, and start pages 9 and -2 are brought back to 3 and 1.
    const Case cases[] = {
        {2, 550, -9, 1, 2, false},    {2, 550, -10, 1, 2, true},  {2, 550, -128, 5, 2, true},
        {2, 550, -129, 5, 3, true},   {2, 550, 129, 29, 1, true}, {2, 550, -1024, 30, 2, true},
        {2, 550, -1025, 30, 3, true}, {3, 550, -300, 5, 3, true}, {1, 550, 300, 5, 1, true},
        {2, 50, -300, 5, 2, false},   {2, 51, -300, 5, 3, true},  {2, 799, -300, 5, 3, true},
        {2, 800, -300, 5, 2, false},  {9, 550, 0, 0, 3, false},   {-2, 550, 0, 0, 1, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        showList(each.startPage);
        drag({500, each.y}, each.distance, each.moves);
        EXPECT_EQ(restingPage(), each.endPage);
        EXPECT_EQ(std::ranges::count(sounds(), sound::kWhoosh), each.whoosh ? 1 : 0);
    }
}

TEST_F(ScrollLayerTest, ItsDotsStandThirteenDesignPointsApartHoweverManyPages)
{
    const float scale = resolution().SCALE_FACTOR;
    const auto expectSpacing = [&](float spacing) {
        const auto count = static_cast<float>(dots().size());
        for (int index = 0; const NodePtr& dot : dots()) {
            // The row starts half its length left of the centre. Three dots at scale 1.875 are
            // 24.375 apart and stand at 475.4375, 499.8125 and 524.1875.
            const float x = 512 - spacing * scale * count / 2 + spacing * scale * static_cast<float>(index++);
            EXPECT_NEAR(dot->position().x, x, 1e-3);
            EXPECT_FLOAT_EQ(dot->position().y, 30 * scale);
        }
    };
    for (const int pages : {3, 20}) {
        showList(1, pages);
        expectSpacing(13);
    }
}

TEST_F(ScrollLayerTest, FollowsOneFingerAtHalfItsSpeedAndOutlastsItsCancellation)
{
    touch(TouchPhase::began, kOnTile);
    touch(TouchPhase::began, {100, 550}, 1);
    touch(TouchPhase::moved, kOnTile - Point{300, 0});
    touch(TouchPhase::moved, {900, 550}, 1);
    touch(TouchPhase::ended, {900, 550}, 1);
    // The first finger's 300 counts for 150; the second finger's 800 the other way counts for
    // nothing.
    EXPECT_FLOAT_EQ(list->position().x, -1024 - 150);

    // A cancelled drag goes back to its page although 300 would have been enough to turn. The drag
    // after it proves that the list still listens.
    touch(TouchPhase::cancelled, kOnTile - Point{300, 0});
    EXPECT_EQ(restingPage(), 2);
    drag(kOnTile, -300);
    EXPECT_EQ(restingPage(), 3);
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(ScrollLayerTest, ATapFiresOnceAfterAMomentInWhichTheListIsHeld)
{
    // A slip of 10 still makes a tap. The swipe and the second tap that follow come while it is
    // pending and must both be ignored.
    drag(kOnTile, 10, 1);
    drag({500, 550}, -300);
    drag(kOnTile, 0, 0);
    wait(0.15f);
    EXPECT_THAT(taps, IsEmpty());
    wait(1);
    EXPECT_THAT(taps, ElementsAre(2));
    EXPECT_EQ(restingPage(), 2);
}

TEST_F(ScrollLayerTest, ATileIgnoresWhatIsNoTapOnIt)
{
    touch(TouchPhase::began, kOnTile);
    touch(TouchPhase::moved, kOnTile + Point{0, 11});
    // Coming back does not mend it: once the finger has strayed by 11, the tap is forfeited.
    touch(TouchPhase::moved, kOnTile);
    touch(TouchPhase::ended, kOnTile);

    touch(TouchPhase::began, kOnTile);
    touch(TouchPhase::cancelled, kOnTile);

    const float halfWidth = Sprite(Resolution::PlayTile).contentSize().width / 2;
    // A tile answers to less than its picture's width, by half of SCROLL_LAYER_OFFSET on each
    // side. This touch lands one point beyond that, still on the picture.
    drag(kOnTile + Point{halfWidth - resolution().SCROLL_LAYER_OFFSET / 2 + 1, 0}, 0, 0);
    wait(1);
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(ScrollLayerTest, TheScrollLockStopsTapsAndDragsButNotTheListsOwnTurn)
{
    menuStates().scrollLock = true;
    drag(kOnTile, 0, 0);
    drag(kOnTile, -300);
    EXPECT_EQ(restingPage(), 2);
    EXPECT_THAT(taps, IsEmpty());

    // The list may turn itself under the lock, but the drag that follows must not bring it back to
    // page 2.
    list->scrollToNextPage();
    wait(0.5f);
    drag(kOnTile, 300);
    wait(0.5f);
    EXPECT_EQ(restingPage(), 3);
}

TEST_F(ScrollLayerTest, ATileThatLeavesWithItsTapPendingDoesNotFreezeTheNextList)
{
    drag(kOnTile, 0, 0);
    // The pressed state is static and so shared by all lists. If the tile left without clearing
    // it, the new list would ignore the drag below, and its own pending tap must never fire.
    ASSERT_TRUE(ScrollLayerMenuItem::isButtonPressed());
    showList(1);
    drag(kOnTile, -300);
    EXPECT_EQ(restingPage(), 2);
    EXPECT_THAT(taps, IsEmpty());
}

} // namespace
} // namespace doraven::test
