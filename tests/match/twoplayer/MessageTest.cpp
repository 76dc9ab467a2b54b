/*
 * Pins down the text form of the messages that two devices exchange. Writing and reading are
 * checked against fixed texts as well as against each other, so a change made to both sides at
 * once still fails. Unreadable input has to give no value, while an unknown type name is still
 * read as a message.
 */
#include "match/twoplayer/Message.h"

#include "match/scoring/ShotRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace doraven::test {
namespace {

TEST(MessageTest, EveryTypeIsWrittenAndReadUnderItsAgreedName)
{
    // The numbers are spelled out, with 5 left out, so that moving an enumerator is noticed.
    const std::pair<int, std::string> types[] = {
        {0, "teamSelected"},  {1, "gameStart"},      {2, "toss"},       {3, "batBowlOption"},
        {4, "tossResult"},    {6, "batCode"},        {7, "bowlCode"},   {8, "scoreCardBannerView"},
        {9, "gamePlayStart"}, {10, "gameResumed"},   {11, "pauseMenu"}, {12, "resumePause"},
        {13, "disconnect"},   {14, "secondInnings"},
    };
    for (const auto& [number, name] : types) {
        const Message message{static_cast<MultiplayerMessageType>(number)};
        const std::string text = R"({"msg":")" + name + R"(","val":"1"})";
        EXPECT_EQ(getFormattedJson(message), text);
        EXPECT_EQ(parseMessage(text), message);
    }
}

TEST(MessageTest, AnyObjectThatNamesATypeIsReadAndNothingElse)
{
    EXPECT_EQ(parseMessage(R"({"val": 3122, /* a number */ "msg": "bowlCode"})"), (Message{kBowlCode, "3122"}));
    EXPECT_EQ(parseMessage(R"({"msg":"wave"})"), (Message{kUnknownMessage, ""}));
    EXPECT_EQ(parseMessage(R"({"msg":"batCode","val":[1]})"), (Message{kBatCode, ""}));
    for (const char* text : {"", "gameStart", "[]", "7", "{}", R"({"msg":{}})", R"({"msg":"gameStart")"})
        EXPECT_EQ(parseMessage(text), std::nullopt) << text;
    EXPECT_EQ(parseMessage(std::string(4000, '[')), std::nullopt);

    EXPECT_EQ(formatTeam("New Zealand"), "FNew Zealand");
    // The first character is dropped whatever it is, and an empty text stays empty.
    EXPECT_EQ(parseTeam("PIndia"), "India");
    EXPECT_EQ(parseTeam(""), "");
}

TEST(MessageTest, ABatCodeNeedsAFiniteTimingAndAVariant)
{
    EXPECT_EQ(formatBatCode({ShotSide::left, 0.5f, 2}), "Left,0.500000,2");
    EXPECT_EQ(formatBatCode({}), "None,0.000000,0");
    EXPECT_EQ(parseBatCode("Left,0.500000,2"), (BatCode{ShotSide::left, 0.5f, 2}));
    // Empty fields are dropped before the places are counted. Here Right, 11 and 0 remain, and the
    // rest is ignored; "Left,,1" below keeps only two fields and is refused.
    EXPECT_EQ(parseBatCode(",Right,,11,0,extra"), (BatCode{ShotSide::right, 11, 0}));
    EXPECT_EQ(parseBatCode("Up,11,1"), (BatCode{ShotSide::none, 11, 1}));
    // 1e99 does not fit a float, and 4294967296 would wrap to variant 0 in 32 bits. Variants run
    // from 0 to 2.
    for (const char* value : {"", "Left,11", "Left,,1", "Left,nan,1", "Left,inf,1", "Left,-inf,1", "Left,1e99,1",
                              "Left,soon,1", "Left,11,3", "Left,11,-1", "Left,11,x", "Left,11,4294967296"})
        EXPECT_EQ(parseBatCode(value), std::nullopt) << value;
}

TEST(MessageTest, ATimingAsSentArrivesUnchangedEvenAtTheEdgeOfAWindow)
{
    for (int edge = 0; edge <= kBallAtBat; ++edge) {
        auto below = static_cast<float>(edge);
        float above = below;
        // Steps through the nearest floats on either side of the edge. At edge 0 the lower one
        // stays 0, yet must be sent as more than 0, because 0 stands for no tap.
        for (int step = 0; step < 8; ++step) {
            for (const float tap : {below, above}) {
                const float played = timingAsSent(tap, false);
                EXPECT_GT(played, 0);
                EXPECT_NEAR(played, tap, 0.000002f);
                EXPECT_EQ(played <= kBallAtBat, tap <= kBallAtBat) << tap;
                // A tap flagged as late is sent beyond the bat whatever its own timing was.
                EXPECT_GT(timingAsSent(tap, true), kBallAtBat);
                EXPECT_EQ(parseBatCode(formatBatCode({ShotSide::left, played, 0})).value().timing, played);
            }
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, 100.0f);
        }
    }
}

} // namespace
} // namespace doraven::test
