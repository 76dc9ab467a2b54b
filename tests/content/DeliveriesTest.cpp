/*
 * Checks the built deliveries against the frames at which the ball reaches the bat and the stumps.
 * The code's first digit gives the pace, and the pace gives both frames. The tests follow each
 * path from the hand past the bounce to the bat or wicket, and compare it with the marks and with
 * the outcome that the batting actions record. The last test looks at the order of the bowlers
 * instead.
 */
#include "content/BuiltContent.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace doraven::test {
namespace {

/// The first digit of the codes that each style bowls.
const std::map<std::string, char> kPaceOfStyle = {{"fast", '3'},   {"fastInSwing", '3'}, {"fastOutSwing", '3'},
                                                  {"medium", '2'}, {"legSpin", '1'},     {"offSpin", '1'}};

size_t batFrame(const std::string& code)
{
    // Slower balls arrive later: "1..." at frame 36, "2..." at 30 and "3..." at 23. A code with
    // another first character makes at() throw.
    return std::array{36, 30, 23}.at(code[0] - '1');
}

size_t stumpsFrame(const std::string& code)
{
    return std::array{47, 37, 25}.at(code[0] - '1');
}

const Value& pathOf(const std::string& code)
{
    return gameData()["BallAnimations"][code];
}

const Value::Dictionary& allActions()
{
    // Without this, the loops over the actions would pass on an empty dictionary without checking
    // anything.
    EXPECT_GT(gameData()["BattingActions"].size(), 0u);
    return gameData()["BattingActions"].entries();
}

bool scores(const std::string& code, const char* side)
{
    return gameData()["BattingActions"][code][side]["stroke"].toInt() == 1;
}

void expectPlayable(const std::string& code)
{
    SCOPED_TRACE(code);
    // Leaves at least one frame after the stumps: a fast code needs 27 positions, as its stumps
    // frame is 25.
    EXPECT_GT(pathOf(code)["Position"].size(), stumpsFrame(code) + 1);
    EXPECT_TRUE(scores(code, pathOf(code)["BestShot"].text().c_str()));
    for (const char* side : {"Right", "Left", "NoKey"}) {
        const Value& action = gameData()["BattingActions"][code][side];
        EXPECT_TRUE(gameData()["BatAnimations"][action["batAnimation"].text()]) << side;
        // Only these outcomes need a ball animation of their own that exists in the data.
        if (action["stroke"].toInt() == 2 || action["out"].text() == "LBW") {
            EXPECT_TRUE(pathOf(action["ballAnimation"].text())) << side;
        }
    }
}

TEST(BuiltDeliveries, EachStyleBowlsEightPlayableCodesOfItsOwnPace)
{
    for (const char* hand : {"Bowling", "BowlingLeft"}) {
        for (const auto& [style, pace] : kPaceOfStyle) {
            SCOPED_TRACE(std::string(hand) + " " + style);
            std::set<std::string> different;
            for (const Value& code : codes()[hand][style].items()) {
                // A code listed twice counts once towards the eight.
                different.insert(code.text());
                EXPECT_EQ(code.text()[0], pace);
                expectPlayable(code.text());
            }
            EXPECT_GE(different.size(), 8u);
        }
    }
}

TEST(BuiltDeliveries, EveryCodeOfThePickerIsPlayable)
{
    for (const int code : {3121, 3122, 3123, 3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322,
                           2122, 2132, 2222, 2232, 1121, 1122, 1123, 1133, 1221, 1222, 1232, 1233}) {
        // 3121 / 1000 - 1 = 2 picks "fast".
        const char* pace = std::array{"spin", "medium", "fast"}[code / 1000 - 1];
        EXPECT_THAT(codes()["Multiplayer"][pace].items(), testing::Contains(Value(code))) << code;
        expectPlayable(std::to_string(code));
    }
}

TEST(BuiltDeliveries, LeaveTheHandBounceOnTheirHitPointAndMeetTheBat)
{
    for (const auto& [code, actions] : allActions()) {
        SCOPED_TRACE(code);
        const Value& path = pathOf(code);
        EXPECT_LT((deliveryPoint(path, 0) - seenAt(marks()["release"])).length(), 0.5f);

        const Point hitPoint = pointFromString(path["HitPoint"].text());
        // The bounce may fall on any frame up to the bat, so the closest one is measured. HitPoint
        // is held against the path's own positions, without the sprite's offset.
        float nearest = 1000;
        for (size_t frame = 0; frame <= batFrame(code); ++frame)
            nearest = std::min(nearest, (shotPoint(path, frame) - hitPoint).length());
        EXPECT_LT(nearest, 5);

        for (const char* side : {"Right", "Left"}) {
            if (!scores(code, side))
                continue;
            const Point bat = seenAt(marks()["strokes"][actions[side]["batAnimation"].text()]["contact"]);
            EXPECT_LT((deliveryPoint(path, batFrame(code)) - bat).length(), 4.5f) << side;
        }
    }
}

TEST(BuiltDeliveries, AreBowledExactlyWhenTheyAreSeenToHitTheStumps)
{
    constexpr Rect kWicketAndBall{233, 8, 24, 47};
    for (const auto& [code, actions] : allActions()) {
        // A ball that ends on the body is stopped before the stumps, so it is measured at the bat
        // frame against the first point of the "body" path.
        if (actions["NoKey"]["ballAnimation"].text() == "body") {
            const Point pad = shotPoint(pathOf("body"), 0);
            EXPECT_LT((deliveryPoint(pathOf(code), batFrame(code)) - pad).length(), 8.5f) << code;
        } else {
            const bool hits = kWicketAndBall.contains(deliveryPoint(pathOf(code), stumpsFrame(code)));
            EXPECT_EQ(actions["NoKey"]["out"].text() == "bowled", hits) << code;
            // A ball at the stumps can be played to both sides, while one that misses them scores
            // on one side at most.
            EXPECT_EQ(scores(code, "Right") && scores(code, "Left"), hits) << code;
        }
    }
}

TEST(BuiltDeliveries, ShowTheirSideBeforeTheTapIsDue)
{
    // A perfect tap comes ten frames before the bat, and the side must show four frames before that.
    constexpr size_t kFramesBeforeBat = 14;
    for (const auto& [style, list] : codes()["Bowling"].entries()) {
        std::set<float> offSide, legSide;
        for (const Value& entry : list.items()) {
            const std::string& code = entry.text();
            // A fast ball is judged at frame 23 - 14 = 9. The smallest bat frame is 23, so the
            // unsigned difference cannot wrap.
            const float x = deliveryPoint(pathOf(code), batFrame(code) - kFramesBeforeBat).x;
            if (!scores(code, "Left"))
                offSide.insert(x);
            if (!scores(code, "Right"))
                legSide.insert(x);
        }
        // The sets merge equal positions, so each side needs two different ones. Stopping here
        // also keeps begin() and rbegin() below off an empty set.
        ASSERT_GE(std::min(offSide.size(), legSide.size()), 2u) << style;
        // The leftmost off-side ball must lie more than 5 points right of the rightmost leg-side
        // ball. A code that scores on neither side would be in both sets and fail.
        EXPECT_GT(*offSide.begin() - *legSide.rbegin(), 5) << style;
    }
}

TEST(BuiltDeliveries, BowlersComeOnInSlotOrderAndNeverBowlTwoOversRunning)
{
    const Value::Array& overs = codes()["BowlingIndex"].items();
    ASSERT_EQ(overs.size(), 20u);
    int bowlersUsed = 0;
    for (size_t over = 0; over < overs.size(); ++over) {
        // A new bowler must take the next free number: 0, 1, 0, 2 passes, but 0, 2 fails because
        // only number 1 may follow.
        EXPECT_LE(overs[over].toInt(), bowlersUsed) << over;
        EXPECT_TRUE(over == 0 || overs[over] != overs[over - 1]) << over;
        // Four overs each in twenty makes five bowlers.
        EXPECT_EQ(std::ranges::count(overs, overs[over]), 4) << over;
        bowlersUsed = std::max(bowlersUsed, overs[over].toInt() + 1);
    }
}

} // namespace
} // namespace doraven::test
