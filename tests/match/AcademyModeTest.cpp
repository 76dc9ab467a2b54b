/*
 * Plays free practice and the skill test of the academy and checks the timing meter, the bounce
 * hint, the graph, the pause and the test's result. Practice starts with a chosen bowler and hand,
 * while a skill test starts by rewriting the first level in the levels file and loading it again.
 * The tests then bat through the shared batsman helper and read the outcome from the shown nodes,
 * the ladder's counters and the recorded sounds and log lines.
 */
#include "match/academy/AcademyMode.h"
#include "core/Documents.h"
#include "core/Sounds.h"
#include "engine/data/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "match/academy/SMManager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace doraven::test {
namespace {

using R = Resolution;

constexpr char kDial[] = "timing_meter_dial.png";

class AcademyMatch : public MatchTest {
protected:
    static SMManager& ladder() { return SMManager::sharedManager(); }

    void beginPractice(Hand hand = Hand::right, int bowler = 0)
    {
        manager().academyBowlerIndex = bowler;
        AcademyMode::startPractice(hand);
        awaitField();
    }

    /// As the first level of the ladder, without the meter.
    void beginTest(const char* task, int target, int overs)
    {
        const Value document = parseJson(getDataFromJson(SMManager::kFileName)).root;
        const Value& level = document["levels"]["1"];
        level.set("type", task);
        level.set("target", target);
        level.set("overs", overs);
        level.set("praco", false);
        ASSERT_TRUE(saveDataToJson(document, SMManager::kFileName));
        // The changed level is saved and loaded again before the test starts, so that
        // startSkillTest(1) finds the new values.
        ladder().loadLevelsData();
        AcademyMode::startSkillTest(1);
        awaitField();
    }

    /// Of the ball that is about to be bowled: where its shadow is in the frame in which it is lowest.
    Point watchBounce()
    {
        batsman.waitForBall();
        Point bounce;
        float lowest = resolution().WINDOW_HEIGHT;
        // Follows the ball frame by frame until it reaches the batsman. Height is the gap between
        // the ball's picture and the centre of its shadow; a frame without a shadow is passed over
        // but still advances the clock. If two heights are equal the earlier frame is kept, and if
        // no shadow is seen the result is a default Point.
        for (; delivery().deliveryClock < static_cast<float>(game().timingBatFrame); waitFrames()) {
            if (!shows(R::SHADOW_TEXTURE))
                continue;
            const Point ground = boxOf(R::SHADOW_TEXTURE).centre();
            if (const float height = boxOf(R::BALL_TEXTURE).y - ground.y; height < lowest) {
                lowest = height;
                bounce = ground;
            }
        }
        return bounce;
    }
};

/// The result whose colour the dial has in this column, below its figures.
int resultOnDial(const Image& dial, int column, int row)
{
    const struct {
        int result, red, green;
    } zones[] = {{-1, 215, 50}, {2, 242, 138}, {3, 255, 194}, {4, 155, 186}, {6, 54, 132}};
    const uint8_t* pixel = &dial.pixels[static_cast<size_t>(row * dial.width + column) * 4];
    const auto distance = [pixel](const auto& zone) { return std::hypot(pixel[0] - zone.red, pixel[1] - zone.green); };
    const auto* nearest = std::ranges::min_element(zones, {}, distance);
    // The nearest zone counts if it is closer than 20. A pixel of red 240 and green 140 is about
    // 2.8 from the second zone and gives 2; a pixel far from all five gives 0.
    return distance(*nearest) < 20 ? nearest->result : 0;
}

class AcademyProfile : public AcademyMatch, public testing::WithParamInterface<Size> {
protected:
    // googletest constructs the fixture before it calls SetUp, so the screen's size is already
    // chosen by then.
    AcademyProfile() { options.screen = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Every, AcademyProfile, testing::ValuesIn(kProfileScreens));

TEST_P(AcademyProfile, TheMarkerLandsInTheZoneOfTheBallsResult)
{
    beginPractice();
    EXPECT_FALSE(shows(R::HUD_PRAC_BAR));
    const Image dial = decodeImage(FileUtils::sharedFileUtils().readResource(kDial).value()).value();
    const int row = dial.height / 2 + (resolution().isSmallest() ? 5 : 9);

    // The timing goes up by one with each offset: 7 goes with -64, 11 with 0 in the middle, and 15
    // with 61.
    for (float timing = 7; const float offset : {-64, -50, -32, -14, 0, 14, 32, 50, 61}) {
        SCOPED_TRACE(timing);
        const int result = batsman.play({timing++});
        const Point marker = boxOf(R::HUD_PRAC_BAR).centre();
        EXPECT_NEAR(marker.x, resolution().ACADMEY_PRACO_MIDDLE.x + offset, 0.01f);
        // The marker's distance from the dial's left edge is used as a column of the dial's image,
        // so the colour under the marker is compared with what the ball really earned.
        EXPECT_EQ(resultOnDial(dial, static_cast<int>(marker.x - boxOf(kDial).x), row), result);
        EXPECT_TRUE(boxOf(R::AM_HUD_LEFT).contains(marker));
    }

    const Rect before = boxOf(R::HUD_PRAC_BAR);
    // A tap at 3 is well before the timings tried above, and the marker must stay where the last
    // of those balls left it.
    batsman.play({3.0f});
    EXPECT_EQ(boxOf(R::HUD_PRAC_BAR), before);
}

TEST_P(AcademyProfile, TheHintsSpotLiesWhereTheBallBounces)
{
    // A ball bounces between two frames of its path, which near the batsman lie this far apart.
    constexpr float kFrameOfFlight = 9;
    for (int bowler = 0; bowler < kBowlerStyleCount; ++bowler) {
        beginPractice(bowler % 2 == 0 ? Hand::right : Hand::left, bowler);
        for (int ball = 0; ball < 12; ++ball) {
            waitUntil([&] { return batsman.dismissOverlay(), shows(R::PRACO_SPOT); });
            // Read before watchBounce(), which lets the delivery run on while it looks for the
            // bounce.
            const Point spot = boxOf(R::PRACO_SPOT).centre();
            EXPECT_LT((watchBounce() - spot).length(), resolution().scaled(kFrameOfFlight)) << delivery().deliveryCode;
        }
    }
}

TEST_P(AcademyProfile, TheGraphsButtonIsInViewAndClosesItWithOneClick)
{
    beginPractice();
    batsman.play(kWicket);
    waitUntil([] { return shows(R::MANHATTAN_GRAPH_ASSET); });
    const Rect button = boxOf(R::SCORECARD_CONT_BUTTON);
    EXPECT_TRUE(button.y >= 0 && button.right() <= windowSize().width);

    // Every bar, the wicket's too, shows its picture as it is.
    const std::vector<NodePtr>& layers = game().currentGamePlay->children();
    const auto board =
        std::ranges::find(layers, "AMScoreBoard", [](const NodePtr& layer) { return look::className(*layer); });
    // The iterator is dereferenced below, so the test has to stop here if the board was not found.
    ASSERT_NE(board, layers.end());
    int bars = 0;
    for (const NodePtr& child : (*board)->children()) {
        if (look::nameOf(*child) == R::MANHATTAN_BAR_ASSET) {
            ++bars;
            EXPECT_EQ(child->colour(), kWhite);
        }
    }
    EXPECT_EQ(bars, GameState::kOverStatsCount);

    forgetRecord();
    tap(R::SCORECARD_CONT_BUTTON);
    EXPECT_FALSE(shows(R::MANHATTAN_GRAPH_ASSET));
    EXPECT_EQ(timesHeard(sound::kClick), 1);
}

TEST_F(AcademyMatch, TheBallPassesOverTheTapAreasHereAndUnderThemInAMatch)
{
    // The place in the list of nodes stands for the drawing order: what comes earlier lies
    // underneath.
    const auto drawnFirst = [](std::string_view first, std::string_view second) {
        const std::vector<ShownNode> nodes = look::nodes();
        const auto indexOf = [&nodes](std::string_view name) {
            return std::ranges::find(nodes, name, &ShownNode::name);
        };
        return indexOf(first) < indexOf(second);
    };
    beginPractice();
    EXPECT_TRUE(drawnFirst(R::TAP_BUTTON, resolution().PITCH_INDOOR));
    restart();
    begin();
    EXPECT_TRUE(drawnFirst(resolution().PITCH, R::TAP_BUTTON));
}

TEST_F(AcademyMatch, ThePauseKeepsTheHudSaysNothingOfTheMatchsPauseAndWaitsForTheGraph)
{
    const auto loggedAny = [this](std::initializer_list<std::string_view> lines) {
        return std::ranges::any_of(
            logLines(), [&](const std::string& line) { return std::ranges::find(lines, line) != lines.end(); });
    };
    beginPractice();
    batsman.waitForBall();
    // Cleared here so that the log lines searched below are those of the pause.
    forgetRecord();
    activity().pressKey(Key::menu);
    waitFrames();
    EXPECT_TRUE(shows(R::RESUME_BUTTON) && shows("0/0"));
    EXPECT_FALSE(loggedAny({"pause  menu clicked", "pause  menu fade out complete", "GAME PAUSED"}));
    EXPECT_THAT(logLines(), testing::Contains("Sound effect and back ground music has been faded out "));
    tap(R::RESUME_BUTTON);

    // A panel tapped while the graph is up clicks, and leaves the graph as it is.
    batsman.play(kWicket);
    waitUntil([] { return game().scoreCardShown; });
    forgetRecord();
    tap(R::AM_HUD_RIGHT);
    EXPECT_EQ(timesHeard(sound::kClick), 1);
    EXPECT_TRUE(shows(R::MANHATTAN_GRAPH_ASSET) && !shows(R::RESUME_BUTTON));
    tap(R::SCORECARD_CONT_BUTTON);
    EXPECT_FALSE(shows(R::MANHATTAN_GRAPH_ASSET));
}

TEST_F(AcademyMatch, TheLastBallCountsOnceAndCanPassTheTest)
{
    for (const auto& [target, board] : {std::pair{2, R::FAILED_ASSET}, std::pair{1, R::SUCCESS_ASSET}}) {
        beginTest("sixes", target, 1);
        // The six balls make 2 + 3 + 4 + 2 + 6 = 17 with a single six, the last ball. A last ball
        // counted twice would pass the target of 2, and one left out would fail the target of 1.
        batsman.playInnings({kTwo, kWicket, kThree, kFour, kTwo, kSix});
        waitUntil([] { return game().scoreCardShown; });
        EXPECT_TRUE(shows(board));
        EXPECT_EQ(ladder().sixCount, 1);
        EXPECT_EQ(ladder().skillTotal, 17);
        EXPECT_EQ(ladder().getLevelCompleted(1), target == 1);
    }
    // One event over both rounds, because the first round fails its test.
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Skill Test completed", "level", "1"}), 1);
}

TEST_F(AcademyMatch, ALongTestOutlastsTenWicketsAndTheGraphInASilentHall)
{
    beginTest("runs", 100, 6);
    // The four strokes repeat over 36 balls: 18 wickets, nine fours and nine sixes, which is 90
    // runs and short of the target of 100.
    batsman.playInnings({kWicket, kFour, kWicket, kSix});
    EXPECT_EQ(manager().ballsBowled(), 36);
    EXPECT_EQ(manager().wickets, 18);
    // The 30th ball was a four, and the sixes after it are not on the graph.
    EXPECT_EQ(game().overStats.back(), 4);
    waitUntil([] { return game().scoreCardShown; });
    EXPECT_TRUE(shows(R::FAILED_ASSET));
    for (const char* crowd : {sound::kAmbience, sound::kAppeal, sound::kCheer, sound::kQuack})
        EXPECT_EQ(timesHeard(crowd), 0) << crowd;
    EXPECT_FALSE(shows(kDial) || shows(R::HUD_PRAC_BAR));
}

} // namespace
} // namespace doraven::test
