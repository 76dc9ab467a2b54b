/*
 * Checks the built player sheets by measuring opacity at chosen pixels, so that a bat, ball or
 * hand is tested where the match data puts it. Sheet turns a frame name and an offset from the
 * frame's middle into an alpha value. The parameterized tests feed it points that were first
 * mapped into the layout's pixels and, where the rig is drawn scaled, divided by that scale. The
 * last test instead runs the content step on a copied players folder with broken poses, and reads
 * its exit status and output.
 */
#include "content/BuiltContent.h"
#include "content/ContentBuilder.h"
#include "engine/render/Image.h"
#include "layout/Resolution.h"
#include "support/Folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace doraven::test {
namespace {

/// A built sheet, asked for the opacity of its frames.
class Sheet {
public:
    Sheet(const Resolution& layout, const std::string& list, const std::string& picture)
        : m_frames(builtPropertyList(pictureSetOf(layout) + '/' + list)["frames"]),
          m_image(builtImage(pictureSetOf(layout) + '/' + picture))
    {
    }

    /// From 0 to 1, in the pixel that lies `offset` pixels from the middle of the untrimmed frame, with y up.
    float alpha(const std::string& frame, Point offset) const
    {
        int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0, fullWidth = 0, fullHeight = 0;
        // The text holds eight numbers: the box in the sheet, the box's place in the untrimmed
        // frame, then that frame's full size. If nothing can be parsed the zeros above stay, and
        // the width test below then answers 0.
        std::sscanf(m_frames[frame].text().c_str(), "%d,%d,%d,%d,%d,%d,%d,%d", &x, &y, &width, &height, &left, &top,
                    &fullWidth, &fullHeight);
        // With a full width of 100, an offset of 10.5 and a left of 20, floor(60.5) - 20 gives
        // column 40 of the trimmed box. A bare cast rounds towards zero and would pull a position
        // of -0.5 into column 0; floor keeps it at -1, outside.
        const int column = static_cast<int>(std::floor(fullWidth / 2.0f + offset.x)) - left;
        const int row = static_cast<int>(std::floor(fullHeight / 2.0f - offset.y)) - top;
        // Pixels that were trimmed away are transparent. Without this test the index below could
        // read a neighbouring frame of the sheet.
        if (column < 0 || row < 0 || column >= width || row >= height)
            return 0;
        return m_image.pixels.at(((y + row) * m_image.width + x + column) * Image::kBytesPerPixel + 3) / 255.0f;
    }

    /// The greatest opacity within `reach` pixels each way.
    float alphaNear(const std::string& frame, Point offset, float reach) const
    {
        // Samples in whole steps from -reach, so a reach of 1 looks at 9 pixels and a reach of 3
        // at 49.
        float most = 0;
        for (float y = -reach; y <= reach; ++y) {
            for (float x = -reach; x <= reach; ++x)
                most = std::max(most, alpha(frame, offset + Point{x, y}));
        }
        return most;
    }

private:
    Value m_frames;
    Image m_image;
};

class Players : public testing::TestWithParam<Profile> {
protected:
    Point inLayout(Point design) const { return layout.design(design.x, design.y); }

    /// The profiles place the rigs up to three points from where they were drawn for.
    float slack() const { return layout.inPicture(layout.profile == Profile::k1024x600 ? 1 : 3); }

    const Resolution layout{Metrics(GetParam(), 0)};
};

TEST_P(Players, TheBatIsOnTheBallOnEachStrokesEleventhFrame)
{
    const Sheet sheet(layout, layout.BATSMAN_1_DATA, layout.BATSMAN_1_ASSET);
    // With no strokes the loop below would check nothing and still pass.
    ASSERT_GT(marks()["strokes"].size(), 8u);
    for (const auto& [name, stroke] : marks()["strokes"].entries()) {
        const Value& frames = gameData()["BatAnimations"][name]["Frames"];
        // Undoes the drawing: taking away the batsman's position and dividing by the entity scale
        // leaves an offset in sheet pixels from the frame's middle.
        const Point ball =
            (inLayout(seenAt(stroke["contact"])) - layout.BATSMAN_POSITION) * (1 / layout.ENTITIES_SCALE);
        // Played frames start at entry 1 of the list, so index 11 is the eleventh.
        EXPECT_GT(sheet.alphaNear("bat" + frames[11].text(), ball, slack()), 0.9f) << name;
        EXPECT_EQ(frames.items().back().text(), "Batsman_0023.png") << name;
    }
}

TEST_P(Players, TheBallLeavesEitherArmAtTheReleaseAndReachesTheFieldersHands)
{
    const Sheet sheet(layout, layout.BATSMAN_2_DATA, layout.BATSMAN_2_ASSET);
    const std::string last = playedFrame("bowl", gameData()["OtherAnimations"]["bowl"]["frameCount"].toInt());
    const Point rightArm = inLayout(seenAt(marks()["release"])) - layout.BOWLER_POSITION;
    // The left hand mirrors the right one about a line scaled(19) to the left of the bowler's
    // position: x becomes -(x + scaled(38)) and the height stays.
    const Point leftArm{-(rightArm.x + layout.scaled(38)), rightArm.y};
    for (const Point hand : {rightArm, leftArm})
        EXPECT_GT(sheet.alphaNear("ball-" + last, hand * (1 / (1.2f * layout.ENTITIES_SCALE)), slack()), 0.3f);

    for (const auto& [name, move] : marks()["fielding"].entries()) {
        const std::string frame = playedFrame(name, move["closes"].toInt());
        // The hands are stored as an offset from the fielder, not as a place on the screen, so
        // they are scaled without passing through inLayout().
        const Point hands = Point{move["hands"][0].toFloat(), move["hands"][1].toFloat()} * layout.inPicture(1);
        EXPECT_GT(
            std::max(sheet.alphaNear("lefthand-" + frame, hands, 1), sheet.alphaNear("righthand-" + frame, hands, 1)),
            0.9f)
            << name;
    }
}

TEST_P(Players, NoSeamOpensBetweenTheBatsmansPartsWhenTheyAreFiltered)
{
    const Sheet sheet(layout, layout.BATSMAN_1_DATA, layout.BATSMAN_1_ASSET);
    const Value parts = builtPropertyList("BodyPartsData.plist")["BatsmanData"];
    // How much of the ground shows through when every part is averaged over these pixels.
    const auto groundThrough = [&](std::initializer_list<Point> pixels) {
        // Each part lets through 1 minus its mean opacity, and the shares multiply: two parts of
        // mean opacity 0.5 leave 0.25.
        float through = 1;
        for (const Value& part : parts.items()) {
            float sum = 0;
            for (const Point pixel : pixels)
                sum += sheet.alpha(part["prefix"].text() + "Batsman_0023.png", pixel);
            through *= 1 - sum / static_cast<float>(pixels.size());
        }
        return through;
    };

    int solid = 0;
    for (float y = layout.inPicture(-80); y < layout.inPicture(40); y += 2) {
        for (float x = layout.inPicture(-24); x < layout.inPicture(24); ++x) {
            const Point pixel{x, y};
            // The diagonal neighbour makes the pair straddle upright and level seams alike.
            const Point beside{x + 1, y + 1};
            // Only pairs that are fully covered pixel by pixel count. On the outline of the figure
            // the ground shows anyway and would be taken for a seam.
            if (groundThrough({pixel}) > 0 || groundThrough({beside}) > 0)
                continue;
            ++solid;
            // If one part covers only the first pixel and another only the second, each pixel
            // alone is solid, yet the average lets through 0.5 * 0.5 = 0.25 and fails. Parts that
            // overlap by a pixel bring it to 0.
            ASSERT_LT(groundThrough({pixel, beside}), 0.1f) << x << ", " << y;
        }
    }
    // Shows that the test above did not skip nearly every pixel.
    EXPECT_GT(solid, 500);
}

INSTANTIATE_TEST_SUITE_P(Content, Players, testing::Values(Profile::k480x320, Profile::k854x480, Profile::k1024x600));

TEST(PlayerBuilder, StopsAtABrokenPoseWithItsFileAndTheReason)
{
    if (contentBuilder().empty())
        GTEST_SKIP() << "this build takes its content from another";
    const TemporaryFolder folder;
    // The copy makes only the last folder of its target, so the parent has to exist first.
    std::filesystem::create_directories(folder / "content");
    std::filesystem::copy(sourceFolder() + "/content/players", folder / "content/players");
    // The one pose names itself as its start, which the case with "pose": "loop" relies on.
    std::ofstream(folder / "content/players/poses.json") << R"({"loop": {"pose": "loop"}})";
    const struct {
        const char* key;
        const char* complaint;
    } cases[] = {
        {R"("at": 4, "tail": 1)", "tail: is no channel"},
        {R"("at": 4, "hips": [1, 2, 3, 4])", "more than 3 numbers"},
        {R"("at": 4, "pose": "loop")", "starts from itself"},
        {R"("at": 0)", "out of order"},
        {R"("at": "mark")", "marks.json does not give"},
        {R"("at": 4, "reach": "bat")", "no mark to reach for"},
        {R"("at": 1, "place": [9], "grip": [1], "leftHand": [1], "rightHand": [1], "hips": [0, 1])",
         "beyond the rig's frame"},
    };
    for (const auto& [key, complaint] : cases) {
        // Each case becomes the second key, after one at 0, so a case of "at": 0 repeats that time
        // and is out of order. The stream is a temporary that closes at the end of this statement,
        // so the file is complete before the builder reads it.
        std::ofstream(folder / "content/players/batsman.json")
            << R"({"stills": [], "animations": {"tap": {"keys": [{"at": 0}, {)" << key << "}]}}}";
        const BuilderRun run = runContentStep("players", folder);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, testing::AllOf(testing::HasSubstr("batsman.json"), testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace doraven::test
