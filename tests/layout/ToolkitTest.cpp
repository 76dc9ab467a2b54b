/*
 * Builds small scenes from the layout helpers and judges them by pixels read back from a
 * screenshot or by the state of the nodes. The stroke tests place a white square at a known spot,
 * add an outline, a shadow or a single print, and sample points just inside and just outside its
 * edges. The menu and button tests send touches or call the item directly, and then read
 * selection, colour, scale and caption size.
 */
#include "engine/render/DrawList.h"
#include "engine/text/Label.h"
#include "layout/CaptionedButton.h"
#include "layout/ClipLayer.h"
#include "layout/ModifiedMenuItemLabel.h"
#include "layout/RadioMenu.h"
#include "layout/ScreenKit.h"
#include "layout/Stroke.h"
#include "support/LoadedGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace doraven::test {
namespace {

constexpr Colour kBrick{178, 32, 23};

class ToolkitTest : public LoadedGame {
protected:
    /// A white square of 20 points with its lower left at (100, 100), on paper of that colour.
    SpritePtr showSquare(Colour paper = kBlack, uint8_t opacity = kOpaque)
    {
        const auto paint = [opacity](DrawList& list) { list.fill({}, {0, 0, 20, 20}, premultiply(kWhite, opacity)); };
        const auto layer = show(create<Layer>());
        layer->addChild(create<ColourLayer>(paper));
        // The sprite is placed by its centre, so 110 with a side of 20 covers the pixels 100 to
        // 119 both ways. The sample points of the stroke tests depend on this.
        return layer->addChild(create<Sprite>(paintedFrame(20, 20, paint)), {.at = Point{110, 110}});
    }

    // Reads one pixel, with y counted upwards as in the scene. The image's rows run from the top,
    // so in an image 320 high y = 110 is row 209. A new screenshot is taken at each call, and the
    // point must lie inside the image.
    Colour colourAt(int x, int y)
    {
        const Image image = activity().screenshot().value();
        const uint8_t* pixel = &image.pixels[((image.height - 1 - y) * image.width + x) * Image::kBytesPerPixel];
        return {pixel[0], pixel[1], pixel[2]};
    }
};

TEST_F(ToolkitTest, AnOutlineCoversWhatIsBehindItAllRound)
{
    addOutline(*showSquare(kBrick));
    for (const auto& [x, y] : {std::pair{97, 110}, {122, 110}, {110, 97}, {110, 122}})
        EXPECT_EQ(colourAt(x, y), kBlack) << x << ", " << y;
    EXPECT_EQ(colourAt(110, 110), kWhite);
    // The samples above are the third pixels outside the square on its four sides. This one is the
    // fifth on the left and still paper, which limits how thick the outline may be.
    EXPECT_EQ(colourAt(95, 110), kBrick);
}

TEST_F(ToolkitTest, AShadowFallsToTheLowerRightAndStaysTranslucent)
{
    addDropshadow(*showSquare(kWhite));
    // An opaque black shadow would give 0 and bare paper 255, so a value well between them shows
    // that the paper shines through.
    EXPECT_THAT(colourAt(120, 105).red, testing::AllOf(testing::Gt(40), testing::Lt(120)));
    EXPECT_LT(colourAt(110, 98).red, 160);
    EXPECT_EQ(colourAt(98, 110), kWhite);
    EXPECT_EQ(colourAt(110, 121), kWhite);
}

/// One print, four points to the right, of a square with this ink, in black at this opacity, on white.
TEST_F(ToolkitTest, EachPrintCoversBehindItWithTheSquareOfItsInkTimesItsOpacity)
{
    struct Case {
        uint8_t ink, opacity;
        int red;
    };
    // Black covers white by ink times opacity, squared. With one of them at 128 that is 0.5 × 0.5
    // = 0.25, and 255 × 0.75 is 191; with both at 128 it is 0.0625, which leaves 239.
    for (const Case& each : {Case{kOpaque, kOpaque, 0}, {128, kOpaque, 191}, {kOpaque, 128, 191}, {128, 128, 239}}) {
        SCOPED_TRACE(testing::Message() << +each.ink << ", " << +each.opacity);
        createStroke(*showSquare(kWhite, each.ink), 2, kBlack, each.opacity, 90, 100, true);
        EXPECT_NEAR(colourAt(122, 110).red, each.red, 2);
    }
}

TEST_F(ToolkitTest, AStrokeGrowsWithTheScreenAndTheScaleAndLeavesItsSpriteAsItWas)
{
    struct Case {
        Size screen;
        float scale, growth;
    };
    // The growth is what the stroke adds to the square's side in the square's own units, half at
    // each edge. With 8 the box runs from -4 to 24, a side of 28.
    for (const Case& each : {Case{{480, 320}, 1, 4}, {{800, 480}, 1, 8}, {{1024, 600}, 0.5f, 4}}) {
        options.screen = each.screen;
        restart();
        const SpritePtr square = showSquare();
        // The square is given a state of its own before the strokes are added, so that a stroke
        // that changes it for the printing and does not put it back is noticed.
        square->setScale(each.scale);
        square->setColour(kBrick);
        square->setOpacity(99);
        square->setVisible(false);

        addStrokePlusDropshadow(*square);
        ASSERT_EQ(square->children().size(), 2u);
        EXPECT_EQ(square->children().back()->tag(), kTagStroke);
        EXPECT_EQ(square->children().back()->boundingBox(),
                  (Rect{-each.growth / 2, -each.growth / 2, 20 + each.growth, 20 + each.growth}));
        EXPECT_EQ(square->colour(), kBrick);
        EXPECT_EQ(square->opacity(), 99);
        EXPECT_EQ(square->blend(), Blend::over);
        EXPECT_FALSE(square->isVisible());
    }
}

/// The prints of a sprite with children are painted, and those of one without are summed: in a coloured outline and a
/// black shadow, of a text, a picture, and a text so large that its sum is shared out among the processor's cores.
TEST_F(ToolkitTest, AnEmptyChildMakesNoDifferenceToTheStrokesOfATextOrAPicture)
{
    constexpr Colour kGold{255, 200, 0};
    const std::function<SpritePtr()> sprites[] = {
        [] {
            return makeLabel("Jolly good\nquick single", 21, {300, 90}, TextAlign::right);
        },
        [] { return create<Sprite>("how_to_play_tile.png"); },
        [] {
            return makeLabel("Keep your eye on the ball\n"
                             "and your head over it.\n"
                             "Time it late, and let the bat\n"
                             "come down straight: the gaps\n"
                             "will open up on their own,\n"
                             "and the runs will come\n"
                             "in ones, twos and fours.",
                             34, {470, 300});
        },
    };
    for (size_t index = 0; index < std::size(sprites); ++index) {
        SCOPED_TRACE(index);
        const auto picture = [&](bool withChild) {
            const auto paper = show(create<Layer>())->addChild(create<ColourLayer>(kBrick));
            const SpritePtr sprite = sprites[index]();
            if (withChild)
                sprite->addChild(create<Node>());
            // The child has to be there before the strokes are added, because its presence decides
            // how the prints are made. It draws nothing itself.
            addStrokePlusDropshadow(*sprite, 1, 3, kGold, kBlack);
            paper->addChild(sprite, {.at = Point{240, 160}});
            return activity().screenshot().value().pixels;
        };
        const std::vector<uint8_t> summed = picture(false);
        // Guards against two pictures that agree because neither has strokes. The paper has no
        // zero in its red, green or blue, while the gold's blue and the shadow's black are zero.
        EXPECT_GT(std::ranges::count(summed, 0), 500);
        const std::vector<uint8_t> painted = picture(true);
        int largestDifference = 0;
        for (size_t byte = 0; byte < summed.size(); ++byte)
            largestDifference = std::max(largestDifference, std::abs(summed[byte] - painted[byte]));
        EXPECT_LE(largestDifference, 8);
    }
}

TEST_F(ToolkitTest, AClipLayerShowsItsChildrenOnlyInItsRectangle)
{
    auto clip = show(create<Layer>())->addChild(create<ClipLayer>(Rect{0, 0, 100, 50}), {.at = Point{10, 20}});
    // The child is moved back by the clip's own position, so unclipped it would start at the
    // screen's corner. The rectangle lets through columns 10 to 109 and rows 20 to 69, and the
    // samples lie on either side of those limits.
    clip->addChild(create<ColourLayer>(kWhite), {.at = Point{-10, -20}});
    EXPECT_EQ(colourAt(10, 20), kWhite);
    EXPECT_EQ(colourAt(109, 69), kWhite);
    EXPECT_EQ(colourAt(9, 20), kBlack);
    EXPECT_EQ(colourAt(109, 70), kBlack);
}

TEST_F(ToolkitTest, ARadioMenuKeepsItsChoiceUntilAnotherIsReallyMade)
{
    constexpr float kA = 100, kB = 300, kC = 500, kNothing = 800;
    struct Case {
        float down, move, up;
        TouchPhase end;
        std::string chosen, activated;
    };
    // A drag chooses the item last reached by a move, even when the finger is lifted over nothing.
    // A release over C without a move there chooses neither B nor C, and a touch that is cancelled
    // or begins beside the items leaves A.
    const Case cases[] = {
        {kB, kB, kB, TouchPhase::ended, "B", "B"},
        {kB, kC, kC, TouchPhase::ended, "C", "C"},
        {kB, kNothing, kNothing, TouchPhase::ended, "B", "B"},
        {kB, kB, kC, TouchPhase::ended, "A", ""},
        {kB, kB, kB, TouchPhase::cancelled, "A", ""},
        {kA, kA, kA, TouchPhase::cancelled, "A", ""},
        {kNothing, kB, kB, TouchPhase::ended, "A", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        std::string activated;
        auto menu = show(create<Layer>())->addChild(create<RadioMenu>(), {.at = Point{}});
        for (const auto& [x, name] : {std::pair{kA, 'A'}, {kB, 'B'}, {kC, 'C'}})
            menu->addChild(create<MenuItemLabel>(makeLabel("item", 20), [&, name = name] { activated += name; }),
                           {.at = Point{x, 100}, .tag = name});
        // A is chosen first by a full tap and its activation is then wiped, so that what is
        // recorded afterwards comes from the second touch.
        activity().touch(TouchPhase::began, {0, {kA, 100}});
        activity().touch(TouchPhase::ended, {0, {kA, 100}});
        activated.clear();

        activity().touch(TouchPhase::began, {0, {each.down, 100}});
        activity().touch(TouchPhase::moved, {0, {each.move, 100}});
        activity().touch(each.end, {0, {each.up, 100}});

        std::string chosen;
        // The letters of all selected items are joined, so two selected at once would read as two
        // letters and fail the comparison.
        for (const MenuItemPtr& item : menu->items())
            if (item->isSelected())
                chosen += static_cast<char>(item->tag());
        EXPECT_EQ(chosen, each.chosen);
        EXPECT_EQ(activated, each.activated);
    }
}

TEST_F(ToolkitTest, ATextButtonTakesItsPressedColourAndDoesNotGrow)
{
    const LabelPtr label = makeLabel("CREDITS", 20);
    label->setColour(kPressedTint);
    auto button = show(create<ModifiedMenuItemLabel>(label, nullptr));
    button->setColorSelected(kBrick);

    button->selected();
    wait(0.5f);
    EXPECT_EQ(label->colour(), kBrick);
    EXPECT_EQ(label->scale(), 1);
    button->unselected();
    EXPECT_EQ(label->colour(), kPressedTint);
}

TEST_F(ToolkitTest, ACaptionIsCentredOnItsButtonAndSetSmallerOnlyWhereItWouldBeWiderThanIt)
{
    const auto captionOf = [](const MenuItemPtr& button) {
        for (const NodePtr& child : button->children()) {
            if (const auto label = std::dynamic_pointer_cast<Label>(child))
                return label;
        }
        return LabelPtr{};
    };
    const float faceWidth = makeCaptionedButton(kBlackButton, "", 10, {})->contentSize().width;
    // At this size the caption takes nearly all of the button's width.
    const float nearlyFull = 20 * faceWidth * 0.95f / makeLabel("NOT NOW", 20)->contentSize().width;
    for (const auto& [text, size, look] : {std::tuple{"NOT NOW", nearlyFull, CaptionLook::plain},
                                           {"CHANGE", 10.0f, CaptionLook::shadowed},
                                           {"A CAPTION FAR TOO LONG FOR ANY BUTTON", 20.0f, CaptionLook::shadowed}}) {
        const MenuItemPtr button = makeCaptionedButton(kBlackButton, text, size, {}, look);
        const LabelPtr caption = captionOf(button);
        ASSERT_TRUE(caption) << text;
        EXPECT_EQ(caption->position(), button->contentSize().centre()) << text;
        EXPECT_LE(caption->contentSize().width, faceWidth) << text;
        // The size must be kept exactly when the caption stays below 96% of the face. The first
        // caption is set at about 95% and keeps its size; the long one is reduced and must still
        // fill at least 96%, which catches shrinking too far.
        EXPECT_EQ(caption->style().size == size, caption->contentSize().width < faceWidth * 0.96f) << text;
        const bool shadowed =
            std::ranges::any_of(caption->children(), [](const NodePtr& child) { return child->tag() == kTagStroke; });
        EXPECT_EQ(shadowed, look == CaptionLook::shadowed) << text;
    }
}

TEST_F(ToolkitTest, ATextIsShrunkOnlyAsFarAsItMustBe)
{
    EXPECT_EQ(fontSizeToFit("INDIA", 20, 200), 20);
    const float width = makeLabel("SOUTH AFRICA", fontSizeToFit("SOUTH AFRICA", 40, 120))->contentSize().width;
    EXPECT_LE(width, 120);
    // The lower bound catches a size that fits the 120 but is smaller than it need be.
    EXPECT_GT(width, 110);
}

} // namespace
} // namespace doraven::test
