/*
 * Runs the picture step on small sources written by each test into a temporary folder, then
 * inspects the files or the messages that come out. The fixture supplies the real palette and
 * definitions, and a simple box drawing that the tests reuse or overwrite. Each test writes its
 * JSON entries, calls build() and reads the results from the same folder, so a second build in one
 * test sees what the first one left.
 */
#include "content/ContentBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace doraven::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the builder's picture step on sources of the test's own.
class PictureBuilderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here keeps the test's body from running, so build() is not reached without a
        // builder.
        if (contentBuilder().empty())
            GTEST_SKIP() << "this build takes its content from another";
        fs::create_directories(m_folder / "content/pictures/shared");
        for (const std::string file : {"shared/palette.json", "shared/definitions.svg"})
            fs::copy(sourceFolder() + "/content/pictures/" + file, m_folder / ("content/pictures/" + file));
        // The height takes `pressed` away from `h`, so that the pressed form differs from the
        // plain one.
        write("box.svg", R"(<svg colour="{red}"><rect width="{w}" height="{h - pressed}" fill="{colour}"/></svg>)");
    }

    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_folder / ("content/pictures/" + name)) << text;
    }

    // Replaces m_errors on each call, so check the messages before building again.
    bool build()
    {
        const BuilderRun run = runContentStep("pictures", m_folder);
        m_errors = run.output;
        return run.status == 0;
    }

    // Gives an empty text for a file that is missing, so two missing files compare as equal.
    std::string read(const std::string& name)
    {
        std::ostringstream bytes;
        bytes << std::ifstream(m_folder / name).rdbuf();
        return bytes.str();
    }

    /// The lowest bytes of the width and the height in the file's header.
    std::pair<int, int> sizeOf(const std::string& png)
    {
        const std::string bytes = read(png);
        // A PNG holds its width in bytes 16 to 19 and its height in 20 to 23, highest byte first.
        // Sizes up to 127 come back right whether char is signed or not, and a file that is too
        // short makes at() throw.
        return {bytes.at(19), bytes.at(23)};
    }

    TemporaryFolder m_folder;
    std::string m_errors; ///< What the last build said.
};

TEST_F(PictureBuilderTest, MakesEveryMemberOfAFamilyInBothSetsAndBothForms)
{
    // Two items, two sets and two forms make eight files, of which the checks below sample a few.
    write("a.json", R"({"box{item}.png": {"source": "box", "size": [30, 10], "each": [1, 2], "pressed": true}})");
    ASSERT_TRUE(build()) << m_errors;

    EXPECT_EQ(sizeOf("resources/iphone/box1.png"), std::pair(30, 10));
    EXPECT_EQ(sizeOf("resources/iphonehd/box2_pressed.png"), std::pair(60, 20));
    EXPECT_NE(read("resources/iphone/box1.png"), read("resources/iphone/box1_pressed.png"));
}

TEST_F(PictureBuilderTest, RendersAgainOnlyWhatChangedAndRemovesWhatIsGone)
{
    const std::string family = R"({"{name}.png": {"source": "box", "size": [8, 8], "each": [{"name": "same"}, )";
    write("a.json", family + R"({"name": "changed"}, {"name": "gone"}]}})");
    ASSERT_TRUE(build());
    const std::string before = read("resources/iphone/changed.png");
    // Stands in for the rendered picture: if the second build rendered it again, this text would
    // be lost.
    std::ofstream(m_folder / "resources/iphone/same.png") << "untouched";

    // The entry for "same" is unchanged, "changed" gets another colour and "gone" is dropped.
    write("a.json", family + R"({"name": "changed", "colour": "{gold}"}]}})");
    ASSERT_TRUE(build());
    EXPECT_EQ(read("resources/iphone/same.png"), "untouched");
    EXPECT_NE(read("resources/iphone/changed.png"), before);
    EXPECT_FALSE(fs::exists(m_folder / "resources/iphone/gone.png"));
}

TEST_F(PictureBuilderTest, SetsALongCaptionWholeWithinItsRoom)
{
    // The mask hides everything outside the room, so it changes nothing only if the words fit.
    write("words.svg", R"(<svg><caption x="50" y="10" size="30" room="60" fill="#FFFFFF">{text}</caption>
        <path if="{masked}" d="M0 0H19V20H0ZM81 0H100V20H81Z" fill="#000000"/></svg>)");
    write("a.json", R"({"{name}.jpg": {"source": "words", "size": [100, 20], "each": [
        {"name": "plain", "text": "A RATHER LONG CAPTION THAT ENDS IN A", "masked": false},
        {"name": "masked", "text": "A RATHER LONG CAPTION THAT ENDS IN A", "masked": true},
        {"name": "other", "text": "A RATHER LONG CAPTION THAT ENDS IN O", "masked": false}]}})");
    ASSERT_TRUE(build()) << m_errors;

    EXPECT_EQ(read("resources/iphonehd/plain.jpg"), read("resources/iphonehd/masked.jpg"));
    // Only the last letter differs, so unlike pictures show that the caption is drawn to its end.
    // It also fails if no pictures were made, when the comparison above would pass on empty texts.
    EXPECT_NE(read("resources/iphonehd/plain.jpg"), read("resources/iphonehd/other.jpg"));
}

TEST_F(PictureBuilderTest, StopsAtABrokenSourceWithItsFileAndTheReason)
{
    const struct {
        const char* svg;
        const char* complaint;
    } cases[] = {
        {"<svg>\n<rect width='{wide}'/></svg>", "box.svg:2: {wide}: \"wide\" has no value"},
        {"<svg><rect width='{red * 2}'/></svg>", "is not a number"},
        {"<svg><part src='#lid'/></svg>", "box.svg has no symbol \"lid\""},
        {"<svg><part src='box'/></svg>", "\"box\" contains itself"},
        {"<svg><caption font='No Such Face'>A</caption></svg>", "is not installed"},
        {"<svg><image href='none.png'/></svg>", "there is no image \"none.png\""},
        {"<svg><g></svg>", "box.svg:1"},
    };
    write("a.json", R"({"box.png": {"source": "box", "size": [8, 8]}})");
    for (const auto& [svg, complaint] : cases) {
        write("box.svg", svg);
        EXPECT_FALSE(build()) << svg;
        // The message must lead from the entry that asked for the picture to the fault in its
        // drawing.
        EXPECT_THAT(m_errors, testing::AllOf(HasSubstr("a.json: /box.png"), HasSubstr(complaint)));
    }

    // box.svg still holds the last broken drawing, so it is the message, not the status, that
    // shows the clash of names was found.
    write("b.json", R"({"box.png": {"source": "box", "size": [9, 9]}})");
    EXPECT_FALSE(build());
    EXPECT_THAT(m_errors, HasSubstr("box.png is already made by"));
}

} // namespace
} // namespace doraven::test
