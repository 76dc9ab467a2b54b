/*
 * Draws real frames into an offscreen context and judges them by their pixels. The fixture writes
 * a small two-coloured picture to disk; a test puts nodes on the stage, and `colourAt()` draws a
 * frame and reads one point of it. Since every call draws anew, changes to a node show in the next
 * reading without running the director, while actions and scene changes need `run()`. `Text` at
 * the end measures labels and decodes UTF-8 without a context of its own.
 */
#include "engine/EngineTest.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MotionStreak.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ScrollView.h"
#include "host/headless/OffscreenContext.h"

namespace doraven::test {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr const char* kFont = "Roboto-Bold.ttf";

class Drawing : public EngineTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context);
        // 20x20, red above green.
        Image image(20, 20);
        for (size_t index = 0; index < image.pixels.size(); index += Image::kBytesPerPixel)
            image.pixels[index + (index < image.pixels.size() / 2 ? 0 : 1)] = 255;
        const std::vector<char> png = encodePng(image).value();
        ASSERT_TRUE(files::write(flag, {png.data(), png.size()}));
    }

    static Image picture()
    {
        director().draw();
        return Renderer::readPixels(director().view());
    }

    static Colour colourAt(size_t x, size_t y)
    {
        const Image image = picture();
        // Points count up from the bottom while picture rows count down from the top: y = 15 in a
        // frame 100 high is row 84.
        const uint8_t* pixel = &image.pixels[((image.height - 1 - y) * image.width + x) * Image::kBytesPerPixel];
        return {pixel[0], pixel[1], pixel[2]};
    }

    static constexpr Placement kInTheCorner{.anchor = anchor::kBottomLeft};
    const std::string flag = home / "flag.png";
    std::unique_ptr<OffscreenContext> context = OffscreenContext::open(kWindow);
};

TEST_F(Drawing, SpritesStandUprightAndColourAndOpacityMultiply)
{
    stage().addChild(create<ColourLayer>(Colour{0, 0, 255}));
    const auto sprite = stage().addChild(create<Sprite>(flag), kInTheCorner);
    EXPECT_EQ(colourAt(5, 15), kRed);
    EXPECT_EQ(colourAt(5, 5), kGreen);

    sprite->setColour({100, 255, 255});
    sprite->setOpacity(51);
    // Opacity 51 is 51 / 255 = 0.2. Red gives 100 * 0.2 = 20, and the blue behind keeps 255 * 0.8
    // = 204.
    EXPECT_EQ(colourAt(5, 15), (Colour{20, 0, 204}));
}

TEST_F(Drawing, TrimmedFramesKeepTheirPlaceAndMirrorItAndAnimate)
{
    // The eight numbers are the region in the picture, the offset from the top left of the
    // untrimmed frame, and that frame's size. Green thus sits 30 below the top of a 40x40 frame,
    // in its lowest quarter.
    ASSERT_TRUE(files::write(home / "sheet.plist", "<plist><dict><key>frames</key><dict>"
                                                   "<key>red</key><string>0,0,10,10,0,0,40,40</string>"
                                                   "<key>green</key><string>0,10,10,10,0,30,40,40</string>"
                                                   "</dict></dict></plist>"));
    SpriteFrameCache& frames = SpriteFrameCache::sharedSpriteFrameCache();
    frames.addSpriteFrames(home / "sheet.plist", flag);
    const auto sprite = stage().addChild(create<Sprite>(), kInTheCorner);
    sprite->runAction(act::animate(
        std::make_shared<Animation>(Animation{{frames.spriteFrame("red"), frames.spriteFrame("green")}, 0.5f})));

    run(0.45f);
    EXPECT_EQ(sprite->contentSize(), (Size{40, 40}));
    EXPECT_EQ(colourAt(5, 35), kRed);
    sprite->setFlippedX(true);
    EXPECT_EQ(colourAt(5, 35), kBlack);
    EXPECT_EQ(colourAt(35, 35), kRed);
    // The animation lasts 2 * 0.5 = 1 second and its last frame stays; the mirroring holds for it
    // too.
    run(2);
    EXPECT_EQ(colourAt(35, 5), kGreen);
}

TEST_F(Drawing, AClipHoldsForItsNodeAndNoLonger)
{
    const auto view = stage().addChild(create<ScrollView>(Size{50, 30}, 100), {.at = Point{10, 20}});
    view->container().addChild(create<ColourLayer>(kWhite), {.at = Point{-10, -20}});
    stage().addChild(create<Sprite>(flag), {.at = Point{150, 50}});
    // The view covers x from 10 to 59 and y from 20 to 49, so these four readings lie just inside
    // and just outside its corners.
    EXPECT_EQ(colourAt(10, 20), kWhite);
    EXPECT_EQ(colourAt(59, 49), kWhite);
    EXPECT_EQ(colourAt(9, 20), kBlack);
    EXPECT_EQ(colourAt(59, 50), kBlack);
    EXPECT_EQ(colourAt(150, 55), kRed);
}

TEST_F(Drawing, ManyTexturesShareDrawCallsAndKeepTheirOrder)
{
    const auto square = [](Colour colour) {
        return create<Sprite>(wholeFrame(std::make_shared<Texture>(10, 10, [colour] {
            Image image(10, 10);
            for (size_t index = 0; index < image.pixels.size(); index += Image::kBytesPerPixel)
                std::ranges::copy(std::array{colour.red, colour.green, colour.blue, kOpaque}, &image.pixels[index]);
            return image;
        })));
    };
    // Two rows of squares, each a little over the one before it: red, blue, green and greys.
    std::vector<Colour> colours{kRed, {0, 0, 255}, kGreen};
    while (colours.size() < 40) {
        const auto grey = static_cast<uint8_t>(5 * colours.size());
        colours.push_back({grey, grey, grey});
    }
    std::vector<SpritePtr> squares;
    for (size_t index = 0; index < colours.size(); ++index) {
        const size_t row = index / 20;
        // Squares are 10 wide and 8 apart, so neighbours in a row overlap by 2 points and a wrong
        // order shows there.
        const Point at{8.0f * static_cast<float>(index % 20), 20.0f * static_cast<float>(row)};
        squares.push_back(stage().addChild(square(colours[index]), {.at = at, .anchor = anchor::kBottomLeft}));
    }
    // The first texture again, in front of the third square and of the fourth.
    const auto again =
        stage().addChild(create<Sprite>(squares[0]->frame()), {.at = Point{20, 0}, .anchor = anchor::kBottomLeft});
    // Forty squares and this one make 41 textures, and `again` brings no new one: 41 / 8 rounded
    // up is the 6 calls expected below.
    stage().addChild(square(kWhite), {.at = Point{4, 0}, .anchor = anchor::kBottomLeft, .z = -1});

    EXPECT_EQ(colourAt(5, 5), kRed);
    EXPECT_EQ(colourAt(9, 5), (Colour{0, 0, 255}));
    EXPECT_EQ(colourAt(22, 5), kRed);
    EXPECT_EQ(colourAt(153, 25), colours[39]);
    // Eight textures to a call.
    EXPECT_EQ(Renderer::sharedRenderer().drawCalls(), 6);
    again->setOpacity(51);
    // A fifth of red over green gives 51 and 204. Over the fourth square's grey of 15 it gives 51
    // + 12 = 63 and 12.
    EXPECT_EQ(colourAt(22, 5), (Colour{51, 204, 0}));
    EXPECT_EQ(colourAt(29, 5), (Colour{63, 12, 12}));
}

TEST_F(Drawing, PicturesLabelsAndRenderTexturesComeBackAfterALostContext)
{
    const auto snapshot = [](const NodePtr& node) {
        node->place(kInTheCorner);
        return create<Sprite>(paintedFrame(20, 20, [&](DrawList& list) { node->visit(list, {}); }));
    };
    // A snapshot of a snapshot: the outer picture is painted from the inner one, so after the loss
    // both have to come back, the inner one first.
    stage().addChild(snapshot(snapshot(create<Sprite>(flag))), kInTheCorner);
    const Image withoutLabel = picture();
    stage().addChild(create<Label>("Howzat", kFont, 20), {.at = kWindow.centre()});
    const Image before = picture();
    EXPECT_NE(before.pixels, withoutLabel.pixels);
    EXPECT_EQ(colourAt(5, 15), kRed);

    // Everything the old context held dies with it, and `contextLost()` tells the renderer so
    // after the new one is open.
    context.reset();
    context = OffscreenContext::open(kWindow);
    Renderer::sharedRenderer().contextLost();
    EXPECT_EQ(picture().pixels, before.pixels);
}

TEST_F(Drawing, AStreakFollowsItsHeadAndFadesAway)
{
    const auto streak = stage().addChild(create<MotionStreak>(0.25f, 1, 12, kWhite, flag));
    streak->moveHeadTo({20, 50});
    streak->moveHeadTo({120, 50});
    EXPECT_EQ(colourAt(40, 50), kRed);
    EXPECT_EQ(colourAt(40, 60), kBlack);
    run(0.3f);
    EXPECT_EQ(colourAt(40, 50), kBlack);
}

TEST_F(Drawing, TexturesGoWithTheSceneThatUsedThem)
{
    stage().addChild(create<Sprite>(flag));
    picture();
    director().replaceScene(create<Scene>());
    run(0);
    EXPECT_THAT(TextureCache::sharedTextureCache().textures(), testing::IsEmpty());
}

TEST_F(Drawing, MissingAndDamagedFilesAreReportedAndDrawNothing)
{
    const std::string png = files::read(flag).value();
    const std::string jpeg = files::read(resourceFolder() + "/iphone/iphone_field_stadium_end1.jpg").value();
    for (const std::string& whole : {png, jpeg}) {
        EXPECT_TRUE(decodeImage(whole));
        EXPECT_FALSE(decodeImage(whole.substr(0, whole.size() * 2 / 3)));
    }
    // One pixel wider than `kLargestSide`: the picture can be encoded but is refused on decoding.
    const std::vector<char> tooWide = encodePng(Image(Image::kLargestSide + 1, 1)).value();
    EXPECT_FALSE(decodeImage({tooWide.data(), tooWide.size()}));

    stage().addChild(create<Sprite>("none.png"))->setFrameNamed("none");
    stage().addChild(create<Label>("text", "none.ttf", 10));
    EXPECT_EQ(colourAt(0, 0), kBlack);
    EXPECT_THAT(takeWarnings(),
                testing::IsSupersetOf({"missing picture none.png", "missing frame none", "missing font none.ttf"}));
}

TEST_F(Drawing, ATallPictureArrivesWholeOrNotAtAll)
{
    Image tall(200, 150);
    // Row n is filled with the value n in all its bytes, opacity included. Reading 149 back over
    // black below shows that colour is not multiplied by opacity again, which would give 149 * 149
    // / 255 = 87.
    for (size_t byte = 0; byte < tall.pixels.size(); ++byte)
        tall.pixels[byte] = static_cast<uint8_t>(byte / (200 * Image::kBytesPerPixel));
    const std::vector<char> png = encodePng(tall).value();
    ASSERT_TRUE(files::write(home / "tall.png", {png.data(), png.size()}));
    ASSERT_TRUE(files::write(home / "cut.png", {png.data(), png.size() - 30}));

    const auto sprite = stage().addChild(create<Sprite>(home / "tall.png"), {.anchor = anchor::kBottomLeft});
    EXPECT_EQ(colourAt(5, 0), (Colour{149, 149, 149}));
    // The window shows the lowest 100 of 150 rows: y = 99 is row 149 - 99 = 50.
    EXPECT_EQ(colourAt(5, 99), (Colour{50, 50, 50}));

    sprite->setImage(home / "cut.png");
    EXPECT_EQ(colourAt(5, 99), kBlack);
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::StartsWith("damaged picture")));
}

using Text = EngineTest;

TEST_F(Text, WrapsAtSpacesBreaksLongWordsAndGrowsItsBox)
{
    const Size word = Label("over", kFont, 20).contentSize();
    const auto lines = [&](const char* text) {
        // The box is 2.5 words wide and 1 high, so the width is kept, rounded up, and the height
        // grows with the lines.
        const Size size = Label(text, {kFont, 20, {word.width * 2.5f, 1}}).contentSize();
        EXPECT_EQ(size.width, std::ceil(word.width * 2.5f));
        return std::lround(size.height / word.height);
    };
    EXPECT_EQ(lines("over over"), 1);
    EXPECT_EQ(lines("over over over"), 2);
    EXPECT_EQ(lines("over\n\nover"), 3);
    EXPECT_EQ(lines("overoveroveroveroverover"), 3);
}

TEST_F(Text, MalformedUtf8GivesReplacementCharacters)
{
    EXPECT_EQ(decodeUtf8("a\u2013\U0001F3CF"), U"a\u2013\U0001F3CF");
    // The unfinished sequence gives one replacement for each of its two bytes, and the `z` after
    // it is kept.
    EXPECT_EQ(decodeUtf8("\xE2\x80z\xFF"), U"\uFFFD\uFFFDz\uFFFD");
}

} // namespace
} // namespace doraven::test
