/*
 * Bats through matches ball by ball and checks what each timing earns, how dismissals play out,
 * and when the trail, the tap marker, the score and the celebrations appear. Most tests open the
 * nets, an innings with a very high target, and fix the delivery with bowlOnly(). A ball is then
 * either played to its end with play(), which returns its result, or started with strike(), after
 * which the test steps through the frames itself. The last test sends its own touches and updates
 * the director with a step of its own, to compare whole games at three frame rates.
 */
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/MotionStreak.h"
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "match/rigs/Ball.h"
#include "match/rigs/Figures.h"
#include "match/scene/TapMarker.h"
#include "match/scoring/ShotRules.h"

#include <algorithm>
#include <set>

namespace doraven::test {
namespace {

/// Straight balls of the three paces, which can be played on both sides and bowl a batsman who misses them.
constexpr std::array kStraightBalls{"3122", "2122", "1122"};

class Batting : public MatchTest {
protected:
    /// An innings that goes on however many wickets fall.
    void beginNets()
    {
        begin(chaseOf(9999));
        for (const PlayerPtr& player : manager().battingTeam->players)
            player->batHand = Hand::right;
    }

    int play(Shot shot)
    {
        // Keeps the count away from the end of the innings before the ball is bowled. With ten
        // wickets to an innings, 9 goes back to 0 and 8 stays, so one more wicket does not reach
        // ten. A test that calls strike() directly does not get this.
        manager().wickets %= kWicketsPerInnings - 1;
        return batsman.play(shot);
    }

    void waitForRunsPictureToEnd()
    {
        // hasBall() is asked first, so that delivery() is read only while there is a ball. With no
        // ball the wait is over.
        waitUntil([] { return !game().currentGamePlay->hasBall() || !delivery().ballDone; });
    }

    static void useBatThatAlwaysHelps()
    {
        PurchaseManager::sharedHelper().updateBatSelection(batSlot(kBatDominator));
        // Set after the bat is chosen, so that 100 stands whatever the selection itself sets.
        PurchaseManager::sharedHelper().selectedBatPowerup = 100;
    }
};

TEST_F(Batting, EachWindowGivesItsResultAtEveryPaceAndForBothHands)
{
    // The window runs from 7 to 15, with the six in the middle and a wicket at both ends. The
    // timings 6 and 16, tried separately, lie just outside and earn nothing.
    const std::pair<float, int> windows[] = {{7, kOut}, {8, 2},  {9, 3},  {10, 4},   {11, 6},
                                             {12, 4},   {13, 3}, {14, 2}, {15, kOut}};
    beginNets();
    for (const Hand hand : {Hand::right, Hand::left}) {
        for (const PlayerPtr& player : manager().battingTeam->players)
            player->batHand = hand;
        // Wide of the stumps, so that only the right side scores and a miss is a dot ball.
        for (const char* code : {"3132", "2132", "1132"}) {
            SCOPED_TRACE(std::string(code) + ", " + handName(hand));
            bowlOnly(code);
            EXPECT_EQ(play({6}), 0);
            for (const auto& [timing, result] : windows)
                EXPECT_EQ(play({timing}), result) << timing;
            EXPECT_EQ(delivery().deliveryCode, code);
            EXPECT_EQ(game().batHand, hand);
            EXPECT_EQ(play({16}), 0);
            EXPECT_LE(play({.timing = 11, .wrongSide = true}), 0);
            play(kTwo);
        }
    }
}

TEST_F(Batting, EveryKindOfDismissalPlaysOutAndNamesItsBowler)
{
    beginNets();
    // A set, because many deliveries end in the same way. It has to equal the six expected entries
    // at the end, so a kind that is missing and one that is new both fail.
    std::set<std::string> kinds;
    const auto dismiss = [&](Shot shot) {
        forgetRecord();
        batsman.strike(shot);
        // The ball is still in play here. The batsman and a copy of the delivery are taken now,
        // because the kind is worked out from the flags as they stood at the stroke, and the
        // striker may be another man once the ball is done.
        const Player& victim = manager().striker();
        const Delivery struck = delivery();
        manager().wickets = 0;
        waitUntil([] { return delivery().ballDone; });
        EXPECT_EQ(manager().wickets, 1);

        const std::string& status = victim.battingStats.status;
        const std::string& bowler = manager().bowler->name;
        ASSERT_TRUE(status.ends_with(bowler)) << status;
        EXPECT_EQ(shows(Resolution::STUMPS_BROKEN), status.starts_with("Bowled"));
        // The bowler's name is cut off, so that the entry does not depend on who bowled. What
        // remains, such as "Bowled by", is joined with how it came about. The flags are tried in
        // this order, and "at once" means that none of the three was set.
        const std::string kind =
            status.substr(0, status.size() - bowler.size()) + (struck.keeperCatchPending ? "behind"
                                                               : struck.bowledOffShot    ? "played on"
                                                               : struck.pendingCatch     ? "in the field"
                                                                                         : "at once");
        waitForRunsPictureToEnd();
        kinds.insert(kind + ", appeals " + std::to_string(timesHeard("Sounds/appeal.ogg")));
        // Only a stroke that breaks the stumps at once is logged so when its shot ends.
        EXPECT_EQ(std::ranges::count(logLines(), "Bowled"), struck.bowledPending ? 1 : 0) << status;
        EXPECT_FALSE(shows(Resolution::STUMPS_BROKEN));
        // The next man must not be the one who has just gone.
        manager().crease = {0, 1};
    };

    // Gives the code of the first delivery whose actions meet the condition. There has to be one,
    // as the search's result is used directly.
    const auto deliveryWhere = [](auto&& condition) {
        return std::ranges::find_if(game().battingActions, [&](const auto& entry) { return condition(entry.second); })
            ->first;
    };
    bowlOnly(kStraightBalls[0]);
    dismiss(kNoShot);
    bowlOnly(deliveryWhere([](const BattingActions& actions) { return actions.noKey.out == Dismissal::lbw; }));
    dismiss(kNoShot);
    bowlOnly("3112");
    dismiss({.timing = 11, .wrongSide = true});
    for (const auto& [code, actions] : game().battingActions) {
        bowlOnly(code);
        dismiss(kWicket);
    }
    // The fielders appeal as they celebrate; the bowled and the leg before the wicket are appealed for once more.
    EXPECT_EQ(kinds, (std::set<std::string>{"Bowled by at once, appeals 2", "Bowled by played on, appeals 2",
                                            "Caught off behind, appeals 1", "Caught off in the field, appeals 1",
                                            "LBW by at once, appeals 0", "LBW off at once, appeals 2"}));
}

TEST_F(Batting, TheBatImprovesAStrokeButCannotSaveABallThatHasPassed)
{
    useBatThatAlwaysHelps();
    beginNets();
    bowlOnly("1132");
    EXPECT_EQ(play(kWicket), 0);
    // The strokes move up one step, 2 to 3, 3 to 4 and 4 to 6, and a six stays a six. The wicket
    // tried before them becomes a dot ball.
    for (const auto& [shot, runs] : {std::pair{kTwo, 3}, {kThree, 4}, {kFour, 6}, {kSix, 6}})
        EXPECT_EQ(play(shot), runs);

    bowlOnly("1122");
    EXPECT_EQ(play({24}), kOut);
    EXPECT_GT(delivery().tapTiming, kBallAtBat);
}

TEST_F(Batting, TheTrailOfASixFollowsTheBall)
{
    const auto trail = []() -> const MotionStreak* {
        for (const NodePtr& child : game().currentGamePlay->children())
            if (const auto* streak = dynamic_cast<const MotionStreak*>(child.get()))
                return streak;
        return nullptr;
    };
    beginNets();
    bowlOnly("3132");
    for (const Hand hand : {Hand::right, Hand::left}) {
        SCOPED_TRACE(handName(hand));
        for (const PlayerPtr& player : manager().battingTeam->players)
            player->batHand = hand;
        play(kNoShot);
        batsman.strike(kSix);
        int followed = 0;
        for (int frame = 0; frame < 120 && delivery().phase != Delivery::Phase::dead; ++frame) {
            waitFrames();
            const MotionStreak* streak = trail();
            // Frames without a visible, placed trail are skipped. That is why the compared frames
            // are counted and checked at the end: a trail that never appeared would otherwise
            // pass.
            if (!streak || !streak->isVisible() || streak->head() == Point{})
                continue;
            // A right-hander's trail is drawn from the corner of the ball's picture, a left-hander's from its middle.
            const Rect ball = boxOf(Resolution::BALL_TEXTURE);
            const Point expected = hand == Hand::right ? ball.origin() : ball.centre();
            EXPECT_NEAR(streak->head().x, expected.x, 1) << frame;
            EXPECT_NEAR(streak->head().y, expected.y, 1) << frame;
            ++followed;
        }
        EXPECT_GT(followed, 5);
    }
}

TEST_F(Batting, OnlyTheFirstTapOfABallCounts)
{
    beginNets();
    bowlOnly(kStraightBalls[2]);
    const Point outsideBothAreas = resolution().at(0.5f, 0.7f);
    for (const Point first : {resolution().MATCH_CONTROLLER_TAP_RIGHT, outsideBothAreas}) {
        batsman.waitForBall();
        // This tap is made as soon as the ball is awaited, once inside and once outside the tap
        // areas. Either uses up the ball's one tap: the second, timed at 11 for a six, is ignored
        // and the straight ball takes a wicket.
        activity().tap(first);
        waitUntil([] { return delivery().deliveryClock >= static_cast<float>(game().timingStartFrame) + 11; });
        activity().tap(resolution().MATCH_CONTROLLER_TAP_RIGHT);
        EXPECT_EQ(play(kNoShot), kOut);
    }

    // A tap during the run-up costs nothing.
    waitUntil([this] { return !batsman.dismissOverlay() && delivery().phase == Delivery::Phase::runUp; });
    activity().tap(resolution().MATCH_CONTROLLER_TAP_RIGHT);
    EXPECT_EQ(play(kSix), 6);
}

TEST_F(Batting, AHintKeepsTheMarkersPictureAndOnlyAResetTurnsItBack)
{
    const auto marker = show(create<TapMarker>());
    marker->showTap(ShotSide::left);
    EXPECT_EQ(look::nameOf(*marker), Resolution::BACK_BUTTON_PRESSED);
    EXPECT_EQ(marker->position(), resolution().MATCH_CONTROLLER_TAP_LEFT);
    EXPECT_FALSE(marker->isFlippedX());

    for (const ShotSide side : {ShotSide::left, ShotSide::right}) {
        // A hint leaves the tap's picture in place but turns it, so the picture's name alone
        // cannot tell a hint from a tap.
        marker->showHint(side);
        EXPECT_EQ(look::nameOf(*marker), Resolution::BACK_BUTTON_PRESSED);
        EXPECT_EQ(marker->position(), side == ShotSide::left ? resolution().MATCH_CONTROLLER_TAP_LEFT
                                                             : resolution().MATCH_CONTROLLER_TAP_RIGHT);
        EXPECT_TRUE(marker->isFlippedX());
    }
    for (const bool armed : {false, true}) {
        marker->resetTapButtonImage(armed);
        EXPECT_EQ(look::nameOf(*marker), armed ? "iphone_buttons_red.png" : Resolution::BACK_BUTTON_PRESSED);
        EXPECT_FALSE(marker->isFlippedX());
    }
}

TEST_F(Batting, AHintSoonAfterATapFadesInWithTheTapsPictureUntilTheTapsReset)
{
    constexpr const char* kHint = "iphone_buttons_red.png";
    settings().setBool(setting::kIsPowerOverOn, true);
    beginNets();
    bowlOnly("3132");
    // Late, for a dot ball that is soon over.
    batsman.strike({16});
    int frames = 0;
    // The waits share one count, so frames measures the time since strike() returned, and 180
    // bounds them together. A condition that never comes true ends the wait and is caught by the
    // checks after it.
    const auto waitFor = [&](auto&& condition) {
        for (; frames < 180 && !condition(); ++frames)
            waitFrames();
    };
    waitFor([] { return delivery().phase == Delivery::Phase::hint; });
    waitFor([] { return shows(Resolution::BACK_BUTTON_PRESSED); });
    EXPECT_LT(frames, 80);
    EXPECT_FALSE(shows(kHint));
    waitFor([] { return shows(kHint); });
    // With a frame of 1/60 second, 1.5 seconds is the 90th frame.
    EXPECT_NEAR(static_cast<float>(frames) * HeadlessActivity::kFrameSeconds, 1.5f, 0.05f);
    EXPECT_FALSE(shows(Resolution::BACK_BUTTON_PRESSED));
}

TEST_F(Batting, TheHudAndTheAcclaimOfABallWaitForTheEndOfItsRunsPicture)
{
    const auto earned = [](AchievementIndex index) { return game().achievementFlags[index]; };
    begin();
    manager().striker().battingStats.runs = 96;
    batsman.play(kFour);
    // The four's own cheer has come with its picture; the hundred's waits.
    forgetRecord();
    const std::string side = manager().battingTeam->shortName;
    // The picture has to end between 2.2 and 2.35 seconds after play() returns. Here the score and
    // the achievements must still be as they were; the shorter wait below goes just past that
    // moment, when all of them change.
    wait(2.2f);
    EXPECT_TRUE(shows("iphone_shotScore_4.png") && shows(side + "  0/0"));
    EXPECT_EQ(timesHeard("Sounds/cheer_2.ogg"), 0);
    EXPECT_FALSE(earned(ACH_CENTURY) || earned(ACH_SLOG_CENTURY));
    wait(0.15f);
    EXPECT_TRUE(!shows("iphone_shotScore_4.png") && shows(side + "  4/0"));
    EXPECT_EQ(timesHeard("Sounds/cheer_2.ogg"), 1);
    EXPECT_TRUE(earned(ACH_CENTURY) && earned(ACH_SLOG_CENTURY));
    EXPECT_TRUE(happensWithin(1, [] { return shows("Achievement Unlocked"); }));
}

TEST_F(Batting, AMilestoneIsCelebratedAtThePaceOfTheStrokeThatReachedItUnlessAFielderLeapt)
{
    beginNets();
    bowlOnly("3132");
    // Holds whether a fielder leapt at a six, so it has two entries once both kinds have come. The
    // loop gives up after 20 balls, and the size check at the end then fails.
    std::set<bool> sixes;
    for (int ball = 0; ball < 20 && sixes.size() < 2; ++ball) {
        const Shot shot = ball == 0 ? kTwo : kSix;
        // On the last ball of an over, so that no run-up cuts the celebration short.
        while (manager().ballsInOver < kBallsPerOver - 1)
            play(kNoShot);
        // From 48 the two brings up exactly 50, and a six passes it with 54.
        manager().striker().battingStats.runs = 48;
        batsman.strike(shot);
        // One of the three paths of a six goes to a fielder, who leaps at it.
        const bool leapt = delivery().pendingJump.has_value();
        if (shot.timing == kSix.timing)
            sixes.insert(leapt);
        SCOPED_TRACE(std::to_string(*shot.timing) + (leapt ? ", a leap" : ""));
        const std::string picture = "iphone_shotScore_" + std::to_string(delivery().lastBallRuns) + ".png";
        // Waiting just for the picture to be gone could end at once, before it had come up.
        waitUntil([&picture] { return shows(picture); });
        waitUntil([&picture] { return !shows(picture); });

        const Batsman& celebrating = *game().currentBatsman;
        const float pace = leapt ? 1 : strokeFrameLength(game().shotTiming);
        // Frames times pace times GAME_FPS gives seconds, so GAME_FPS is used as the length of one
        // frame. The checks below stand 0.05 seconds on either side of the end of the celebration.
        const float seconds = static_cast<float>(celebrating.lengthOf("fifty")) * pace * Resolution::GAME_FPS;
        wait(seconds - 0.05f);
        EXPECT_TRUE(celebrating.hasActions());
        wait(0.1f);
        EXPECT_FALSE(celebrating.hasActions());
    }
    EXPECT_EQ(sixes.size(), 2);
}

TEST_F(Batting, DucksAndHatTricksAreShown)
{
    begin();
    for (const Shot shot : {kTwo, kTwo, kTwo, kTwo, kWicket})
        batsman.play(shot);
    EXPECT_FALSE(shows(Resolution::DUCK_ASSET));

    // The count starts again with the over.
    for (int wicket = 2; wicket <= 5; ++wicket) {
        forgetRecord();
        batsman.play(kWicket);
        EXPECT_TRUE(shows(Resolution::DUCK_ASSET));
        // With six balls to the over, the first two wickets end one over and the next three open
        // another. The hat-trick is therefore due at the fifth wicket and not at the third, where
        // three have fallen in a row across two overs.
        EXPECT_EQ(happensWithin(1, [] { return shows(Resolution::HATRICK_ASSET); }), wicket == 5) << wicket;
        wait(0.5f);
        EXPECT_EQ(timesHeard("Sounds/quack.ogg"), 2);
    }
}

TEST_F(Batting, TheSameTapsGiveTheSameGameAtAnyFrameRate)
{
    /// What one ball came to.
    struct BallOutcome {
        float timing;
        int total;
        float seconds;
    };
    const auto playAt = [this](int rate) {
        restart();
        beginNets();
        std::vector<BallOutcome> outcomes;
        const float step = 1.0f / static_cast<float>(rate);
        for (int ball = 0; ball < 12; ++ball) {
            bowlOnly(kStraightBalls[static_cast<size_t>(ball) % 3]);
            while (delivery().phase != Delivery::Phase::runUp) {
                if (!batsman.dismissOverlay())
                    Director::sharedDirector().update(step);
            }
            // Counted in thirtieths of a second from the start of the run-up, so that every rate has a frame there.
            const float tapFrame = delivery().countdown + static_cast<float>(game().timingStartFrame + 6 + ball);
            // The time is cut to whole thirtieths of a second before it is multiplied by the rate.
            // A tapFrame of 76 gives 60 thirtieths, which is frame 60 at a rate of 30, 120 at 60
            // and 240 at 120: two seconds in each case.
            const int tapAt = static_cast<int>(tapFrame * 30 / 38) * rate / 30;
            const int counted = manager().ballsBowled();
            int frames = 0;
            for (; manager().ballsBowled() == counted; ++frames) {
                if (frames == tapAt) {
                    const Touch finger{.location = TestBatsman::placeFor({}, look::match().value())};
                    activity().touch(TouchPhase::began, finger);
                    activity().touch(TouchPhase::ended, finger);
                }
                Director::sharedDirector().update(step);
            }
            outcomes.push_back({game().shotTiming, manager().runs, static_cast<float>(frames) * step});
        }
        return outcomes;
    };

    const std::vector<BallOutcome> usual = playAt(60);
    // Guards against games that agree because hardly a tap scored.
    EXPECT_GT(usual.back().total, 12);
    for (const int rate : {30, 120}) {
        const std::vector<BallOutcome> other = playAt(rate);
        for (size_t ball = 0; ball < usual.size(); ++ball) {
            SCOPED_TRACE(std::to_string(rate) + " frames a second, ball " + std::to_string(ball));
            EXPECT_NEAR(other[ball].timing, usual[ball].timing, 0.001f);
            EXPECT_EQ(other[ball].total, usual[ball].total);
            // The end of a ball is noticed at a frame, so the lengths may differ by one frame of
            // the slower of the two rates: 1/30 second for 30, and 1/60 for 120.
            EXPECT_NEAR(other[ball].seconds, usual[ball].seconds, 1.0f / static_cast<float>(std::min(rate, 60)));
        }
    }
}

} // namespace
} // namespace doraven::test
