/*
 * Derives the measures of a profile in a fixed order: the window's size gives the scale, and the
 * scale gives the margins and picture scales, so a line may use only what stands above it.
 */
#include "layout/profile/Metrics.h"

namespace doraven {
namespace {

constexpr Size kDesignSize{480, 320};
constexpr float kWidenedWidth = 568;

} // namespace

Metrics::Metrics(Profile chosen, float windowWidth) : profile(chosen)
{
    WINDOW_WIDTH = pick<float>(windowWidth > kDesignSize.width ? kWidenedWidth : 480, 800, 854, 1024);
    WINDOW_HEIGHT = pick<float>(320, 480, 480, 600);
    SCALE_FACTOR = WINDOW_HEIGHT / kDesignSize.height;
    // At 854x480 the scale is 1.5 and the design area 720 wide, which leaves a margin of 67 on
    // each side.
    SCREEN_OFFSET_X = (WINDOW_WIDTH - scaled(kDesignSize.width)) / 2;
    SCREEN_OFFSET_Y = 0;

    ASSETS_SCALE_FACTOR = SCALE_FACTOR / inPicture(1);
    ASSETS_SCALE_FACTOR_X = ASSETS_SCALE_FACTOR;
    ASSETS_SCALE_FACTOR_Y = ASSETS_SCALE_FACTOR;
    ASSETS_SCALE_FACTOR_X_TEMP = isSmallest() ? 1 : WINDOW_WIDTH / inPicture(kDesignSize.width);

    FONT_SIZE_1 = pick<float>(10, 18, 18, 18.75f);
    FONT_SIZE_2 = 2 * FONT_SIZE_1;
}

} // namespace doraven
