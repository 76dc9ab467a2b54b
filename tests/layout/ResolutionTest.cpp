/*
 * Checks how a screen's width picks one of four layouts, with sizes on both sides of each limit,
 * and how a background is scaled to fill the window.
 */
#include "layout/Resolution.h"

#include "support/LoadedGame.h"

#include "engine/scene/Sprite.h"

namespace doraven::test {
namespace {

using ResolutionTest = LoadedGame;

TEST_F(ResolutionTest, TheWindowsWidthAloneChoosesTheProfileAndTheWindowTakesItsSize)
{
    constexpr Size kSmall{480, 320}, kMedium{800, 480}, kWide{854, 480}, kTablet{1024, 600};
    // The limits lie at 550, 830 and 1024. Tall screens such as 540 by 960 show that height plays
    // no part.
    const std::pair<Size, Size> cases[] = {
        {{480, 320}, kSmall},   {{540, 960}, kSmall},  {{549, 400}, kSmall},   {{550, 400}, kMedium},
        {{768, 1024}, kMedium}, {{800, 600}, kMedium}, {{829, 480}, kMedium},  {{830, 480}, kWide},
        {{960, 540}, kWide},    {{1023, 600}, kWide},  {{1024, 768}, kTablet}, {{1280, 720}, kTablet},
    };
    for (const auto& [screen, layout] : cases) {
        SCOPED_TRACE(screen.width);
        options.screen = screen;
        restart();
        EXPECT_EQ((Size{resolution().WINDOW_WIDTH, resolution().WINDOW_HEIGHT}), layout);
        EXPECT_EQ(windowSize(), layout);
    }
}

TEST_F(ResolutionTest, ABackgroundIsScaledToCoverTheWindow)
{
    Sprite picture;
    // A picture without a size gets 1, as there is nothing to divide by.
    EXPECT_EQ(bgScale(picture), 1);
    picture.setContentSize({480, 320});
    EXPECT_FLOAT_EQ(bgScale(picture), 1024.0f / 480);
    picture.setContentSize({2048, 300});
    // The larger ratio wins: 600 / 300 = 2 against 1024 / 2048 = 0.5.
    EXPECT_FLOAT_EQ(bgScale(picture), 2);
}

} // namespace
} // namespace doraven::test
