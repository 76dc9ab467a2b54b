/*
 * Checks the ball paths in the built game data against what the match does with them.
 * formableShots() joins each scoring stroke with run counts and variants into names and looks up
 * their paths. Most tests walk that list and compare points of a path with the bat, the fielder's
 * hands, the stumps, the rope or the screen, all in design points. Two tests read the data
 * directly, for hidden frames and for the ball's size.
 */
#include "content/BuiltContent.h"
#include "layout/Resolution.h"
#include "match/scoring/ShotRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace doraven::test {
namespace {

// The frame of a path, counted from 0, from which the fielder's animation is counted.
constexpr size_t kFielderMovesFrame = 8;
constexpr Rect kWicket{236, 8, 18, 42};
constexpr Rect kScreen{0, 0, 480, 320};

struct Shot {
    std::string name;
    std::string stroke;
    // -1 stands for a wicket: exactly those shots must have `out` in their path.
    int runs;
    Value path;

    size_t length() const { return path["Position"].size(); }
    // Needs a path of at least one frame, because the unsigned length() - 1 wraps round on an
    // empty one.
    Point end() const { return shotPoint(path, length() - 1); }
    // A point at the origin marks a hidden ball, so it counts as gone although it is a corner of
    // the screen.
    bool leavesTheScreen() const { return end() == Point{} || !kScreen.contains(end()); }
};

/// Every shot whose name the match can form from a stroke that scores.
std::vector<Shot> formableShots()
{
    // Several actions can share a stroke; the set keeps each stroke once, so that no shot is
    // listed twice.
    std::set<std::string> strokes;
    for (const auto& [code, actions] : gameData()["BattingActions"].entries()) {
        for (const char* side : {"Right", "Left"}) {
            if (actions[side]["stroke"].toInt() == 1)
                strokes.insert(actions[side]["batAnimation"].text());
        }
    }
    EXPECT_GE(strokes.size(), 8u);

    std::vector<Shot> shots;
    for (const std::string& stroke : strokes) {
        for (const int runs : {-1, 2, 3, 4, 6}) {
            for (int variant = 0; variant < kShotVariants; ++variant) {
                const std::string name = shotName(stroke, runs, variant);
                // The name is not checked here. A name without a path shows up in the first test,
                // through its minimum length.
                shots.push_back({name, stroke, runs, gameData()["BallAnimations"][name]});
            }
        }
    }
    return shots;
}

// Of use only for a shot whose path names a fielder's animation, so the test that calls it first
// picks out catches and stops.
const Value& moveOf(const Shot& shot)
{
    return marks()["fielding"][shot.path["Fielder"]["Animation"].text()];
}

/// Where the hands of the fielder that a shot names close, in design points.
Point handsOf(const Shot& shot, const Resolution& layout)
{
    const int index = shot.path["Fielder"]["Index"].toInt();
    const Point fielder = std::array{layout.MATCH_CONTROLLER_FIELDER0, layout.MATCH_CONTROLLER_FIELDER1,
                                     layout.MATCH_CONTROLLER_FIELDER2, layout.MATCH_CONTROLLER_FIELDER3}
                              .at(index);
    const Point hands{moveOf(shot)["hands"][0].toFloat(), moveOf(shot)["hands"][1].toFloat()};
    // Removing the layout's origin and scale brings the fielder back to design points. For index 2
    // the hands' offset is taken at 0.7 size, so 10 points become 7.
    return (fielder - layout.design(0, 0)) * (1 / layout.SCALE_FACTOR) + hands * (index == 2 ? 0.7f : 1);
}

TEST(BuiltShots, EveryFormableNameHasAPathThatStartsAtTheBat)
{
    for (const Shot& shot : formableShots()) {
        ASSERT_GE(shot.length(), 8u) << shot.name;
        // This is the same contact mark that PlayersTest holds the bat's picture to, so bat and
        // ball meet only while both tests agree on it.
        EXPECT_LT((shotPoint(shot.path, 0) - seenAt(marks()["strokes"][shot.stroke]["contact"])).length(), 0.5f)
            << shot.name;
        EXPECT_EQ(static_cast<bool>(shot.path["out"]), shot.runs == -1) << shot.name;
    }
}

TEST(BuiltShots, OnlyHiddenFramesHaveACoordinateOfZero)
{
    for (const auto& [name, path] : gameData()["BallAnimations"].entries()) {
        for (const auto& [points, scales] : {std::pair{"Position", "Scale"}, {"Shadow", "ShadowScale"}}) {
            // The lists are read with one frame index below, so they must be equally long.
            ASSERT_EQ(path[points].size(), path["Position"].size()) << name;
            ASSERT_EQ(path[scales].size(), path["Position"].size()) << name;
            for (size_t frame = 0; frame < path[points].size(); ++frame) {
                const Point point = pointFromString(path[points][frame].text());
                // Works both ways: a hidden frame needs a zero coordinate, and a visible one may
                // have none. A point of 0, 120 with a scale of 1 fails.
                EXPECT_EQ(point.x == 0 || point.y == 0, path[scales][frame].toFloat() == 0) << name << ' ' << frame;
            }
        }
    }
}

TEST(BuiltShots, TheBallKeepsItsSizeFromDeliveryToShot)
{
    const Value& paths = gameData()["BallAnimations"];
    const std::string stroke = gameData()["BattingActions"]["3132"]["Right"]["batAnimation"].text();
    // A delivery scale of 0.2 in frame 23 requires the shot to start at 0.5.
    EXPECT_NEAR(paths["3132"]["Scale"][23].toFloat() * 2.5f, paths[stroke + "40"]["Scale"][0].toFloat(), 0.01f);
}

TEST(BuiltShots, CatchesAndStopsReachTheHandsAsTheyCloseInEveryProfile)
{
    for (const Profile profile : kProfiles) {
        const Resolution layout(Metrics(profile, 0));
        for (const Shot& shot : formableShots()) {
            const bool caught = shot.path["out"].text() == "catch";
            if (!caught && shot.path["Field"].text() != "YES")
                continue;
            SCOPED_TRACE(shot.name);
            const Value& animation = gameData()["OtherAnimations"][shot.path["Fielder"]["Animation"].text()];
            ASSERT_TRUE(animation);
            // `closes` counts from 1 and the path from 0. With a value of 5 the hands close 4
            // frames after the fielder starts, so a catch is checked at frame 8 + 4 = 12.
            const int framesToClose = moveOf(shot)["closes"].toInt() - 1;
            if (caught) {
                const Point ball = shotPoint(shot.path, kFielderMovesFrame + framesToClose);
                EXPECT_LT((ball - handsOf(shot, layout)).length(), 1.5f);
                // The path of a catch ends with the fielder's animation: 20 frames of it need a
                // path of 28.
                EXPECT_EQ(shot.length(), kFielderMovesFrame + animation["frameCount"].toInt());
            } else {
                // A stop plays at the stroke's speed, a little faster than normal.
                const Point ball = shotPoint(shot.path, kFielderMovesFrame + framesToClose * 6 / 7);
                // Whole division drops the fraction, as in 4 * 6 / 7 = 3, so the point can be a
                // little early; this limit is wider than that of a catch.
                EXPECT_LT((ball - handsOf(shot, layout)).length(), 7);
            }
        }
    }
}

TEST(BuiltShots, BowledShotsAreAtTheStumpsWhenTheMatchBreaksThem)
{
    for (const Shot& shot : formableShots()) {
        if (shot.path["out"].text() != "bowled")
            continue;
        const size_t frame = shot.path["Delay"].toInt() != 0 ? 58 : 3;
        // Leaves at least one frame of the path after the one in which the stumps break.
        EXPECT_GT(shot.length(), frame + 1) << shot.name;
        EXPECT_TRUE(kWicket.contains(shotPoint(shot.path, frame))) << shot.name;
    }
}

TEST(BuiltShots, BoundariesReachTheRopeAndOtherRunsStopShortOfIt)
{
    // The rope is seen between these heights from the screen's edge to its middle.
    constexpr float kRopeAtEdge = 183;
    constexpr float kRopeInMiddle = 193;
    for (const Shot& shot : formableShots()) {
        if (shot.path["Jump"].text() == "YES") {
            EXPECT_GT(shot.length(), 40u) << shot.name;
        }
        if (shot.runs == -1 || shot.leavesTheScreen())
            continue;
        // A shadow at the origin is hidden, which here means that the ball came down beyond the
        // rope.
        const bool overRope = pointFromString(shot.path["Shadow"][shot.length() - 1].text()) == Point{};
        EXPECT_EQ(overRope, shot.runs >= 4) << shot.name;
        EXPECT_TRUE(shot.runs < 4 || shot.end().y > kRopeAtEdge) << shot.name;
        // The limit is 197: a six has to end above it, a four between 183 and 197, and fewer runs
        // not above it.
        EXPECT_EQ(shot.end().y > kRopeInMiddle + 4, shot.runs == 6) << shot.name;
    }
}

TEST(BuiltShots, ThoseBehindTheWicketEndInALineTowardsTheLeftEdge)
{
    int behind = 0;
    for (const Shot& shot : formableShots()) {
        if (!goesBehindWicket(shot.name))
            continue;
        ++behind;
        // The final point is off the screen, so the last one in view is the one before it. It must
        // lie more than one point to the left of its predecessor.
        const Point last = shotPoint(shot.path, shot.length() - 2);
        EXPECT_LT(last.x, shotPoint(shot.path, shot.length() - 3).x - 1) << shot.name;
        EXPECT_FALSE(last == Point{} || kScreen.contains(shot.end())) << shot.name;
    }
    EXPECT_EQ(behind, 4);
}

} // namespace
} // namespace doraven::test
