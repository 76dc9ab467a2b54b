/*
 * Checks the pixels of the grounds, pitches and stumps once for each profile. The fixture builds
 * the layout of the profile under test, picks the picture set that goes with it and names the nine
 * grounds. pixelAt then turns a point of the window into a pixel of a picture, so that the tests
 * can ask what is seen where the game places things.
 */
#include "content/BuiltContent.h"
#include "engine/render/Image.h"
#include "layout/Resolution.h"

#include <gtest/gtest.h>

#include <set>

namespace doraven::test {
namespace {

class Grounds : public testing::TestWithParam<Profile> {
protected:
    Image picture(const std::string& name) const { return builtImage(pictureSetOf(layout) + '/' + name); }

    std::vector<std::string> grounds() const
    {
        return {layout.STADIUM_END_1,          layout.STADIUM_END_2,     layout.WORLDCUP_STADIUM_END_1,
                layout.WORLDCUP_STADIUM_END_2, layout.IPL_STADIUM_END_1, layout.IPL_STADIUM_END_2,
                layout.DOD_STADIUM_END_1,      layout.DOD_STADIUM_END_2, layout.ACADEMY_STADIUM_END_1};
    }

    const Resolution layout{Metrics(GetParam(), 0)};
};

/// Red, green, blue and alpha of an unscaled picture centred on `centre`, at a point of the window.
std::array<int, 4> pixelAt(const Image& image, Point centre, Point point)
{
    // floor matters left of or above the picture: a plain cast would turn -0.5 into 0 and take an
    // outside point for the first pixel.
    const auto x = static_cast<int>(std::floor(image.width / 2.0f + point.x - centre.x));
    // The window counts upwards and the picture downwards. For a picture 50 high centred at y =
    // 160, the point 159.5 falls in row floor(25 - 159.5 + 160) = 25.
    const auto y = static_cast<int>(std::floor(image.height / 2.0f - point.y + centre.y));
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {};
    const uint8_t* pixel = &image.pixels[(y * image.width + x) * Image::kBytesPerPixel];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_P(Grounds, EachEndIsItsOwnPictureOfTheWindowsSize)
{
    std::set<std::vector<uint8_t>> different;
    for (const std::string& name : grounds()) {
        const Image ground = picture(name);
        EXPECT_EQ(ground.width, layout.WINDOW_WIDTH) << name;
        EXPECT_EQ(ground.height, layout.WINDOW_HEIGHT) << name;
        different.insert(ground.pixels);
    }
    // Grounds with the same pixels fall together in the set, so a repeated picture makes the count
    // too small.
    EXPECT_EQ(different.size(), grounds().size());
}

TEST_P(Grounds, TheWhiteBallLeavesTheHandAgainstTheDarkForBothHands)
{
    constexpr int kDark = 80;
    for (const std::string& name : grounds()) {
        const Image ground = picture(name);
        // The two hands mirror each other about the middle of the 480 points: 278 and 202.
        for (const float x : {278.0f, 480 - 278.0f}) {
            const auto [red, green, blue, alpha] = pixelAt(ground, layout.centre(), layout.design(x, 197));
            EXPECT_LT((red + green + blue) / 3, kDark) << name << " at " << x;
        }
    }
}

TEST_P(Grounds, ThePitchLiesUnderBothWicketsAndIsNotCutOffAtItsSides)
{
    for (const char* name : {layout.PITCH, layout.PITCH_INDOOR}) {
        const Image pitch = picture(name);
        const auto opacityAt = [&](Point point) { return pixelAt(pitch, layout.PITCH_POSITION, point)[3]; };
        // Half a point up is the middle of the window's lowest row.
        EXPECT_EQ(opacityAt({layout.STUMPS_POSITION.x, 0.5f}), 255) << name;
        EXPECT_EQ(opacityAt(layout.design(267, 167)), 255) << name;
        // The offset reaches the middle of the outermost columns: for a width of 101 it is 50 each
        // way, which gives columns 0 and 100. Half of the full width would land outside on the
        // right, where the answer is 0 whatever the picture holds.
        for (const float side : {-0.5f, 0.5f})
            EXPECT_EQ(opacityAt({layout.PITCH_POSITION.x + side * (pitch.width - 1), 0.5f}), 0) << name;
    }
}

TEST_P(Grounds, BrokenStumpsFitTheWholeOnesRectangle)
{
    const Image whole = picture(layout.FIELD_STUMPS);
    const Image broken = picture(layout.STUMPS_BROKEN);
    EXPECT_EQ(broken.width, whole.width);
    EXPECT_EQ(broken.height, whole.height);
    EXPECT_TRUE(broken.pixels != whole.pixels);
}

INSTANTIATE_TEST_SUITE_P(Content, Grounds, testing::ValuesIn(kProfiles));

} // namespace
} // namespace doraven::test
