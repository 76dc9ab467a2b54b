/*
 * Pins down how the text helpers treat awkward input: overlong formatting, non-ASCII bytes, empty
 * pieces and colours that cannot be read.
 */
#include "core/Text.h"

#include <gmock/gmock.h>

namespace doraven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextUtilities, FormattingIsCutRatherThanOverrun)
{
    EXPECT_EQ(FormattedString("%s_%02d", "WDRating", 7), "WDRating_07");
    // Of 2000 characters the first 1023 come back and the rest are dropped.
    EXPECT_EQ(FormattedString("%s", std::string(2000, 'x').c_str()), std::string(1023, 'x'));
}

TEST(TextUtilities, OnlyAsciiLettersBecomeCapitals)
{
    EXPECT_EQ(toupper("az `{ 9-\xc3\xa9"), "AZ `{ 9-\xc3\xa9");
}

TEST(TextUtilities, SplittingKeepsOrDropsEmptyPieces)
{
    // A separator at the end adds no empty piece, though one at the start or in the middle does.
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(split(",a", ','), ElementsAre("", "a"));
    EXPECT_THAT(split("", ','), IsEmpty());
    EXPECT_THAT(getArrayFromString("a,,b,", ','), ElementsAre("a", "b"));

    EXPECT_EQ(getPromoPngName("http://host/tiles/one.png"), "one.png");
    EXPECT_EQ(getPromoPngName("http://host/tiles/"), "tiles");
    EXPECT_EQ(getPromoPngName("//"), "");
}

TEST(TextUtilities, ColoursSurviveBadTexts)
{
    EXPECT_EQ(convertToColorFromHEX("B22017"), (Colour{0xB2, 0x20, 0x17}));
    EXPECT_EQ(convertToColorFromHEX("#FFFFFF"), kBlack);
    EXPECT_EQ(convertToColorFromString("178, 32, 23"), (Colour{178, 32, 23}));
    EXPECT_EQ(convertToColorFromString("255,128"), (Colour{255, 128, 0}));
    // Channels wrap at a byte, so 300 becomes 300 - 256 = 44, and a piece that is no number counts
    // as 0.
    EXPECT_EQ(convertToColorFromString("300,red,1"), (Colour{44, 0, 1}));
    EXPECT_EQ(convertToColorFromString(""), kBlack);
}

} // namespace
} // namespace doraven
