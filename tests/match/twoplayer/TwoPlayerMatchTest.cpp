/*
 * Plays two-player matches on one device while the test stands in for the other through received
 * messages and host callbacks. When batting, the device gets a bowl code and answers with a bat
 * code; when bowling, it sends its choice and replays the shot that comes back. The tests compare
 * what is sent, shown, logged and scored. Many of them run several matches in a row: losing the
 * link and answering the box returns to the team choice, from which the next match is made, and
 * making it clears the record, so sent() and the call counts refer to the current match.
 */
#include "match/twoplayer/LinkTest.h"

#include "core/Sounds.h"
#include "engine/scene/Director.h"
#include "match/scene/GamePlay.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using R = Resolution;

constexpr char kSmallQuitButton[] = "android_quit_button.png";
constexpr char kSmallQuitButtonPressed[] = "android_quit_button_pressed.png";
constexpr char kLostByMercy[] = "iphone_mercy_loss.png";

// The role given at the link decides who starts: as "server" this device bats first, as "client"
// it bowls first.
class TwoPlayerMatchTest : public LinkTest {
protected:
    /// The next wicket then ends the innings.
    static void loseNineWickets() { TManager::sharedTManager().wickets = kWicketsPerInnings - 1; }

    /// This device is all out for 6, and bowls the second innings once the other is ready.
    void playFirstInnings()
    {
        // Nine wickets are set directly after the six, so one more ball ends the innings. The card
        // has to be closed before the notice of the break appears.
        beginBatting();
        bat(kSix);
        loseNineWickets();
        bat(kWicket);
        tap(R::SCORECARD_CONT_BUTTON);
        waitFor(kEndOfInnings);
    }

    void bowlAndReceive(const std::string& timing)
    {
        // The choice must come first, because bestShotAt looks up the best side of the delivery
        // that is current when the message is built.
        chooseDelivery();
        receive(kBatCode, bestShotAt(timing));
    }

    /// Whether calls that begin so were made since the record was forgotten, one after the other.
    bool calledInOrder(const std::vector<Call>& beginnings)
    {
        // Walks through the record once and moves on whenever a call starts with all the items of
        // the next beginning. Other calls may stand between: looking for A then B succeeds on A,
        // X, B and fails on B, A.
        auto next = beginnings.begin();
        for (const Call& call : calls()) {
            if (next != beginnings.end() && std::ranges::mismatch(*next, call).in1 == next->end())
                ++next;
        }
        return next == beginnings.end();
    }

    void expectAbandoned()
    {
        ASSERT_TRUE(dialog());
        EXPECT_EQ(dialog()->title, "CONNECTION LOST");
        answer(Answer::ok);
        expectTeamChoice();
    }

    void expectTeamChoice()
    {
        waitForScene("MultiplayerTeamSelectionMenu");
        // Gives a late box or change of scene time to appear before the state is checked again.
        wait(2);
        EXPECT_EQ(look::scene(), "MultiplayerTeamSelectionMenu");
        EXPECT_FALSE(dialog());
        EXPECT_FALSE(look::match());
        // The record is cleared when the match is made, so this is one disconnection for each
        // match, whichever side ended it.
        EXPECT_EQ(countCalls({"disconnectBT"}), 1);
    }

    /// Each leads from any screen into one of the states in which a link can end.
    std::vector<std::pair<const char*, std::function<void()>>> states()
    {
        // The returned functions outlive this call, so they hold copies of this one; a reference
        // to it would dangle.
        const auto wicketFalls = [this] {
            beginBatting();
            bat(kWicket);
            waitFor(R::SCORECARD_CONT_BUTTON);
        };
        // clang-format off
        return {
            {"waiting for the bowler", [this] { beginBatting(); }},
            {"choosing", [this] { beginBowling(); }},
            {"waiting for the shot", [this] { beginBowling(); chooseDelivery(); }},
            {"batting", [this] { beginBatting(); receive(kBowlCode, "3122"); TestBatsman(*this).strike(kSix); }},
            {"replaying", [this] { beginBowling(); bowlAndReceive("11"); wait(2); }},
            {"paused", [this] { beginBatting(); pressMenu(); }},
            {"held", [this] { beginBowling(); receive(kPauseMenu); waitFor(kOpponentHasPaused); }},
            {"held over a card", [=, this] { wicketFalls(); receive(kPauseMenu); waitFor(kOpponentHasPaused); }},
            {"reading the card", wicketFalls},
            {"waiting for the card", [this] { beginBatting(); receive(kScoreCardBannerView); waitFor(kUmpireWaits); }},
            {"between the innings", [this] { playFirstInnings(); wait(4.95f); }},
            {"waiting for the chase", [this] { playFirstInnings(); wait(6); }},
            {"loading", [this] { link("server"); }},
        };
        // clang-format on
    }
};

TEST_F(TwoPlayerMatchTest, ThePickerOffersTheBowlersDeliveriesAndSendsOnlyTheFirstChoice)
{
    const struct {
        BowlerType style;
        Hand hand;
        const char* label;
        const char* lastCode;
    } cases[] = {
        {kBowlerFast, Hand::left, "'FAST'", "2232"},
        {kBowlerFastInSwing, Hand::right, "'FAST IN SWING'", "3223"},
        {kBowlerFastInSwing, Hand::left, "'FAST IN SWING'", "2132"},
        {kBowlerFastOutSwing, Hand::left, "'FAST OUT SWING'", "3223"},
        {kBowlerMedium, Hand::right, "'MEDIUM'", "1222"},
        {kBowlerOffSpin, Hand::left, "'OFF SPIN'", "1121"},
        {kBowlerLegSpin, Hand::left, "'LEG SPIN'", "1133"},
    };
    for (const auto& [style, hand, label, lastCode] : cases) {
        // Both are set before the match is made. The hand matters as well as the style: the same
        // tap gives 3223 for an in-swing bowler against a right-hander and 2132 against a
        // left-hander.
        game().teams.at("India")->bowlers[0]->bowlerType = style;
        game().teams.at("Australia")->players[0]->batHand = hand;
        beginBowling();
        EXPECT_TRUE(shows(std::string("Tap a delivery for this ") + label + " bowler")) << label;
        // This tap makes the choice. The chooseDelivery after it taps another place in the picker
        // and must add no second message.
        tap(resolution().at(0.83f, 0.15f));
        chooseDelivery();
        // The small button is expected not to open the pause menu at this moment.
        tap(kSmallQuitButton);
        EXPECT_THAT(sent(), ElementsAre(Message{kBowlCode, lastCode})) << label;
        EXPECT_FALSE(shows(R::RESUME_BUTTON));
        nativePeerDisconnected();
        expectAbandoned();
    }
}

TEST_F(TwoPlayerMatchTest, EachStepOfTheExchangeIsLoggedAsItHappens)
{
    constexpr char kReset[] = "RESET MULTIPLAYER DATA CALLED";
    constexpr char kResumed[] = "removeBlurredBg() in kMPSGameResumed";
    constexpr char kCardClosed[] = "ScoreCardLayer::removeScoreCard() called from gameplayScene";
    constexpr char kFieldUncovered[] = "removeBlurredBg() in removeScoreCard";
    // Builds only the beginning of the log line, up to the type, which is enough because lines are
    // compared by how they start.
    const auto sending = [](const std::string& type) {
        return "MultiplayerHelper_android::sendMessage ({\"msg\":\"" + type + '"';
    };
    const auto pauseAndResume = [this] {
        receive(kPauseMenu);
        // The pause has to be on screen before the resume arrives, or the lines of the waiting
        // screen would not be covered.
        waitFor(kOpponentHasPaused);
        receive(kResumePause);
        wait(1);
    };
    // Played on the left it scores.
    const BattingActions actions = game().battingActions.at("3112");
    // The steps are not independent. Each goes on from where the one before it stopped, through a
    // first match and then a second, so moving or dropping one changes what the later ones find.
    // Only the record is cleared between them.
    struct Step {
        std::function<void()> play;
        /// Each as often as it stands here.
        std::vector<std::string> lines;
        // The empty default lets a step leave this list out.
        std::vector<std::string> absent = {};
    };
    // clang-format off
    const std::vector<Step> steps{
        {[this] {
             // Repeats what link does except for clearing the record afterwards, as the lines
             // written while connecting are the ones wanted here.
             enterLobby();
             nativeConnectedToPeer("peer", "server");
             receive(kTeamSelected, "FAustralia");
             waitFor(kBowlerIsChoosing);
         },
         {"MULTIPLAYER : PEER TYPE IS = server", "In CONNECTED TO PEER METHOD",
          "----DEVICE IS SERVER. CALL GAME LOOP----", "kTeamSelected", "opponent game version is F",
          "extracted team name is : Australia", "START LOOP FOR SERVER"},
         {kReset}},
        {[this] { bat(kSix); waitFor(kBowlerIsChoosing); },
         {"current bowl 3122", "send bat code", "string BatRight,11.", kReset}},
        // A dot ball is led on from at once, and its shot is sent after that.
        {[this] { game().battingActions.at("3122").noKey = {}; bat(kNoShot); },
         {"current bowl 3122", kReset, "send bat code"}},
        // A screen that stays as it is writes nothing.
        {[this] { wait(1); }, {}, {"addBlurredBg called", "removeBlurredBg() called", kReset}},
        // The wait for the bowler comes back over the field after this device's own pause.
        {[this] {
             pressMenu();
             waitFrames();
             tap(R::RESUME_BUTTON);
             waitFor(kBowlerIsChoosing);
         },
         {sending("pauseMenu"), sending("resumePause")}, {"removeBlurredBg in resumePMenu"}},
        {pauseAndResume,
         {"Peer paused the game", "showing pause menu waiting screen as peer paused the game",
          "Peer resumed the game from pause menu", kResumed, kReset}},
        {[this] {
             bat(kWicket);
             // The other device opens its card too but has not closed it yet. Closing this one
             // therefore leads into the umpire's wait, and only the resume message brings the next
             // delivery.
             receive(kScoreCardBannerView);
             tap(R::SCORECARD_CONT_BUTTON);
             waitFor(kUmpireWaits);
             receive(kGameResumed);
             waitFor(kBowlerIsChoosing);
         },
         {kReset, kCardClosed, kFieldUncovered, sending("gameResumed"), "kGameResumed, peer removed Score Card",
          "kMPState = kMPSWaitingScoreCard, changing it to kMPSResumeFromScoreCard", "kMPSResumeFromScoreCard", kReset}},
        // The card that ends the innings leads into the break, which can be paused like any other moment.
        {[this] {
             loseNineWickets();
             bat(kWicket);
             tap(R::SCORECARD_CONT_BUTTON);
             waitFor(kEndOfInnings);
             pressMenu();
             waitFrames();
             // The trip to the background happens with the menu open. The list expects a second
             // "menu clicked" line, but only one pauseMenu message to the other device.
             toBackground();
             toForeground();
             wait(1);
             tap(R::RESUME_BUTTON);
             // Long enough for the break to run out, which brings the last reset in the list.
             wait(6);
         },
         {kReset, kCardClosed, kFieldUncovered, sending("gameResumed"), "reset innings Called", "pause  menu clicked",
          "pause  menu fade out complete", sending("pauseMenu"), "pause  menu clicked",
          "removeBlurredBg in resumePMenu", sending("resumePause"), kReset},
         {"kMPSResumeFromScoreCard"}},
        {[&, this] {
             // Ends the first match, in which this device batted first, and starts one in which it
             // bowls first.
             nativePeerDisconnected();
             expectAbandoned();
             beginBowling();
             chooseDelivery();
             // Possible only now, since the choice decides which delivery is current. The known
             // actions make the stroke in the log predictable.
             game().battingActions.at(game().currentBowl) = actions;
             receive(kBatCode, "Left,11.000000,2");
             waitForCount();
             waitUntil([this] { return showsPicker(); });
         },
         {"Shot direction was Left", "Shot timing was 11.000000", "random value is 2",
          "removing bowling options layer in kMPSBatsmanAnimationReceived",
          "kMPSBatsmanAnimationReceived in bowling team", "LEFT BUTTON PRESSED", "batAction assigned", "stroke : 1",
          kReset}},
        // The next delivery is being chosen, and is not asked for again.
        {pauseAndResume,
         {kResumed}, {kReset}},
        // This device has bowled first. A chase of more than six sixes an over ends with its first ball.
        {[this] {
             loseNineWickets();
             // With five overs to an innings, 200 asks for 40 an over, more than the 36 that six
             // sixes bring. After a six off the first ball at least 194 are missing, and the 29
             // balls left can bring 174.
             TManager::sharedTManager().runs = 200;
             bowlAndReceive("7");
             tap(R::SCORECARD_CONT_BUTTON);
             waitFor(kBowlerIsChoosing, 8);
             bat(kSix);
             waitFor(kLostByMercy);
             // The match is reported as completed before a message goes out. The log list likewise
             // puts the mercy win before the sending of the shot.
             EXPECT_TRUE(calledInOrder({{"logFlurryEvent", "2P unique games completed"}, {"sendMessage"}}));
         },
         {kReset, kCardClosed, "reset innings Called", "Sending Second innings to Peer", kReset, "MERCY WIN",
          "send bat code"},
         {"kMPSResumeFromScoreCard"}},
        // The last card is closed once the match has been recorded.
        {[this] {
             // Closing the card earlier would be too soon for the order checked below, in which
             // the report of the match comes before the message.
             waitUntil([] { return game().scoreCardShown; });
             tap(R::SCORECARD_CONT_BUTTON);
             waitForScene("MultiplayerTeamSelectionMenu");
             EXPECT_TRUE(calledInOrder({{"logFlurryEventWithParameter", "Bat - Used"},
                                        {"sendMessage", R"({"msg":"gameResumed","val":"1"})"}}));
         },
         {kCardClosed, kFieldUncovered, sending("gameResumed")}, {"kMPSResumeFromScoreCard"}},
    };
    // clang-format on
    for (size_t index = 0; index < steps.size(); ++index) {
        const auto& [step, lines, absent] = steps[index];
        SCOPED_TRACE("step " + std::to_string(index));
        forgetRecord();
        step();
        // Checks the order only; further lines may stand between those listed. The loop after it
        // checks how often each occurs.
        EXPECT_THAT(notLoggedInOrder(lines), testing::IsEmpty());
        for (const std::string& line : lines) {
            const auto begins = [&](const std::string& logged) { return logged.starts_with(line); };
            // A listed line must be logged exactly as often as it is listed: a step that names the
            // reset twice fails on one reset and on three.
            EXPECT_EQ(std::ranges::count_if(logLines(), begins), std::ranges::count(lines, line)) << line;
        }
        for (const std::string& line : absent)
            EXPECT_THAT(logLines(), Not(Contains(StartsWith(line))));
    }
}

TEST_F(TwoPlayerMatchTest, AnUntouchedBallIsSentWithoutATimingAndAnEarlyTapAsATap)
{
    beginBatting();
    // Takes the newest message and requires it to be a readable bat code, so it may be called only
    // after a shot has been sent.
    const auto lastSent = [this] { return parseBatCode(sent().back().value).value(); };
    bat(kSix, "3132");
    const BatCode six = lastSent();
    EXPECT_EQ(timingWindow(six.timing), 4);
    bat(kNoShot, "3132");
    // The direction and the variant of the six are still sent for the untouched ball. Only the
    // timing of 0 tells that nobody tapped.
    EXPECT_EQ(lastSent(), (BatCode{six.direction, 0, six.variant}));

    // Only a ball that is hit has a variant of its own.
    for (int ball = 0; ball < 3; ++ball) {
        // Done three times because a variant drawn afresh could equal the old one by chance once,
        // but hardly three times in a row.
        receive(kBowlCode, "3132");
        TestBatsman(*this).waitForBall();
        // A tap here belongs to neither side, so it goes out without a direction and with a timing
        // of 0.
        tap(resolution().at(0.5f, 0.7f));
        waitForCount();
        EXPECT_EQ(lastSent(), (BatCode{ShotSide::none, 0, six.variant}));
    }

    // Before the timing clock has started, and on the side that is out LBW.
    game().ballAnimations.at("1122").bestShot = ShotSide::left;
    // Borrows actions in which the wrong side is out LBW, so that a counted tap shows as a wicket.
    game().battingActions.at("1122") = game().battingActions.at("3112");
    EXPECT_EQ(bat({.timing = 0, .wrongSide = true}, "1122"), kOut);
    // Six decimals are sent, so 0.000001 is the smallest timing that still differs from 0. Sent as
    // 0, the tap would look like an untouched ball, and the other device would not replay the
    // wicket.
    EXPECT_THAT(sent().back().value, testing::StartsWith("Right,0.000001,"));
}

TEST_F(TwoPlayerMatchTest, TheReplayJudgesTheTimingThatWasSentAndNotItsOwnClock)
{
    // The pairs stand close to the edges of the windows: 6.999999 does nothing while 7 is out, and
    // 10.999999 scores 4 while 11 scores 6. A timing of 21 still counts and 21.000002 is too late.
    // Zero, negative and huge timings, and a shot without a side, leave the ball untouched.
    const std::pair<const char*, int> cases[] = {
        {"Left,6.999999,0", 0},     {"Left,7.000000,1", kOut},   {"Left,10.999999,2", 4},     {"Left,11.000000,0", 6},
        {"Right,0.000001,0", kOut}, {"Right,20.999998,0", kOut}, {"Right,21.000000,0", kOut}, {"Right,0.000000,0", 0},
        {"None,11.000000,0", 0},    {"Right,-3.000000,0", 0},    {"Right,1e30,0", 0},         {"Right,21.000002,0", 0},
    };
    // Played on the left it scores, on the right it is LBW, and left alone it is harmless.
    BattingActions actions = game().battingActions.at("3112");
    actions.noKey = {};
    for (const auto& [shot, result] : cases) {
        // Each case gets a match of its own, so the totals after one ball are the result of that
        // ball.
        beginBowling();
        chooseDelivery();
        // The current delivery is known only after the choice, and the replay must find these
        // actions when the shot arrives.
        game().battingActions.at(game().currentBowl) = actions;
        receive(kBatCode, shot);
        waitForCount();
        EXPECT_EQ(match().wickets == 1 ? kOut : match().runs, result) << shot;
        nativePeerDisconnected();
        expectAbandoned();
    }
}

TEST_F(TwoPlayerMatchTest, ASlowerBallIsTimedByItsOwnPaceOnBothDevices)
{
    // Both first bowlers are fast, because this device meets one of them when it bowls and the
    // other when it bats.
    for (const char* team : {"India", "Australia"})
        game().teams.at(team)->bowlers[0]->bowlerType = kBowlerFast;
    const auto expectMediumPace = [] {
        // The frames must follow the delivery and not the bowler's style. They are read after the
        // ball on each side, so that both devices are held to the same three numbers.
        EXPECT_EQ(game().timingStartFrame, 9);
        EXPECT_EQ(game().timingBatFrame, 30);
        EXPECT_EQ(game().timingBehindFrame, 37);
    };

    // The sixth delivery that a fast bowler offers is the first of his slower balls.
    beginBowling();
    tap(resolution().at(0.83f, 0.44f));
    EXPECT_THAT(sent(), ElementsAre(Message{kBowlCode, "2122"}));
    receive(kBatCode, bestShotAt("11"));
    waitForCount();
    expectMediumPace();
    EXPECT_EQ(match().runs, 6);
    nativePeerDisconnected();
    expectAbandoned();

    beginBatting();
    // Here the code comes in as a message and the tap is timed on this device's own clock; the six
    // shows that the clock runs at the slower pace too.
    EXPECT_EQ(bat(kSix, "2122"), 6);
    expectMediumPace();
}

TEST_F(TwoPlayerMatchTest, ATapAsTheBallReachesTheBatIsSentAsInTimeOnlyIfItCounted)
{
    // Played on the right it is LBW, and left alone it is harmless.
    game().battingActions.at("3112").noKey = {};
    // The offsets are in frames: one tap comes just before the frame at which the ball meets the
    // bat, the other just after it.
    for (const auto& [offset, result] : {std::pair{-0.003f, kOut}, std::pair{0.003f, 0}}) {
        beginBatting();
        receive(kBowlCode, "3112");
        // Stops short of the bat, so that a single computed step can cover the rest exactly.
        waitUntil([] { return match().timingClock > kBallAtBat - 1; });
        // Measured on the delivery's own clock. For the first case the step ends 0.003 of a frame
        // before the bat, whatever fraction the frames so far have left.
        const float framesLeft =
            static_cast<float>(game().timingBatFrame) + offset - game().currentGamePlay->delivery().deliveryClock;
        // The product turns frames into the time that update expects, so the whole rest passes in
        // one step.
        Director::sharedDirector().update(framesLeft * R::GAME_FPS);
        // The timing clock reads the same in both cases, so it cannot tell them apart; the sent
        // timing has to carry the difference.
        ASSERT_EQ(match().timingClock, kBallAtBat);
        tap(resolution().at(match().batHand == "right" ? 0.9f : 0.1f, 0.1f));
        waitForCount();
        EXPECT_EQ(match().wickets == 1 ? kOut : 0, result);
        // If the two disagreed, the other device would replay a wicket that did not fall here, or
        // miss one that did.
        EXPECT_EQ(isInTime(parseBatCode(sent().back().value).value().timing), result == kOut);
        nativePeerDisconnected();
        expectAbandoned();
    }
}

TEST_F(TwoPlayerMatchTest, TheOtherPlayersPauseHoldsTheBallAndOutlastsOnesOwn)
{
    // After it, the HUD waits under the layer that it leaves behind until the delivery comes.
    beginBatting();
    EXPECT_TRUE(shows(R::HUD_ASSET_RIGHT));
    receive(kPauseMenu);
    waitFor(kOpponentHasPaused);
    receive(kResumePause);
    waitFor(kBowlerIsChoosing);
    wait(1);
    EXPECT_FALSE(shows(R::HUD_ASSET_RIGHT));
    receive(kBowlCode, "3122");
    TestBatsman(*this).waitForBall();
    EXPECT_TRUE(shows(R::HUD_ASSET_RIGHT));
    nativePeerDisconnected();
    expectAbandoned();

    link("server");
    receive(kBowlCode, "3122");
    // The ball must be on its way already, so that the pause has a running clock to stop.
    waitUntil([] { return look::match() && match().timingClock > 0; });
    receive(kPauseMenu);
    waitFor(kOpponentHasPaused);
    const float clock = match().timingClock;
    // A tap at the place for a six while the ball is held. It must not count as a shot, which the
    // unchanged clock, the list of sent messages and the six at the end confirm.
    tap(TestBatsman::placeFor(kSix, match()));

    // The key asks for the pause, which the next frame brings.
    pressBack();
    waitFrames();
    EXPECT_FALSE(shows(kOpponentHasPaused));
    // Opens the card from the pause menu and closes it again before resuming. Neither sends
    // anything, as the list of messages below shows.
    tap(R::SCORECARD_BUTTON);
    tap(R::SCORECARD_CONT_BUTTON);
    tap(R::RESUME_BUTTON);
    wait(3);
    // Resuming ends this player's pause only; the other's still holds the ball until his own
    // resume arrives.
    EXPECT_TRUE(shows(kOpponentHasPaused));
    EXPECT_EQ(match().timingClock, clock);
    EXPECT_THAT(sent(), ElementsAre(Message{kPauseMenu}, Message{kResumePause}));

    receive(kResumePause);
    EXPECT_EQ(TestBatsman(*this).play(kSix), 6);
}

TEST_F(TwoPlayerMatchTest, WhoeverClosesHisCardFirstWaitsForTheOther)
{
    beginBowling();
    bowlAndReceive("7");
    receive(kScoreCardBannerView);
    // This card is closed first, so no new delivery may be offered until the other device reports
    // that its card is closed.
    tap(R::SCORECARD_CONT_BUTTON);
    wait(3);
    EXPECT_TRUE(shows(kUmpireWaits));
    EXPECT_TRUE(shows(R::HUD_ASSET_RIGHT));
    EXPECT_FALSE(showsPicker());
    receive(kGameResumed);

    bowlAndReceive("7");
    receive(kScoreCardBannerView);
    waitFor(R::SCORECARD_CONT_BUTTON);
    // Cleared once the button is up, so that the list at the end holds just the notice of this
    // card and its closing.
    forgetRecord();
    // Arrives while this card is still open and must be remembered. Were it dropped, closing the
    // card would lead into a wait for a message that has already come.
    receive(kGameResumed);
    tap(R::SCORECARD_CONT_BUTTON);
    waitFrames();
    EXPECT_TRUE(showsPicker());
    EXPECT_THAT(sent(), ElementsAre(Message{kScoreCardBannerView}, Message{kGameResumed}));
}

TEST_F(TwoPlayerMatchTest, TheChaseWaitsForItsNoticeAndIsSeenToItsEndAfterTheWinnerHasLeft)
{
    playFirstInnings();
    // Much longer than the break lasts: without the notice the second innings must not start by
    // itself.
    wait(60);
    EXPECT_TRUE(shows(kEndOfInnings));
    // The break has nothing in it that the other player's pause would hold.
    receive(kPauseMenu);
    wait(1);
    EXPECT_TRUE(shows(kEndOfInnings));
    EXPECT_FALSE(shows(kOpponentHasPaused));
    receive(kResumePause);
    receive(kSecondInnings);
    bowlAndReceive("11");
    waitForCount();
    // The six draws level with the 6 of the first innings and does not end the match; the next
    // scoring shot does.
    EXPECT_EQ(match().target, 6);

    const auto cheers = [this] { return std::ranges::count(sounds(), std::string(sound::kCheer)); };
    const auto cheersBefore = cheers();
    bowlAndReceive("8");
    // These three arrive while the last shot is still being replayed. The lost link must not cut
    // it short: the replay goes on to the end screen, with no box about the connection.
    receive(kScoreCardBannerView);
    receive(kGameResumed);
    nativePeerDisconnected();
    waitFor(R::LOST_ASSET);
    wait(1);
    EXPECT_EQ(cheers(), cheersBefore) << "the end screen of two players is silent";
    EXPECT_EQ(countCalls({"logFlurryEvent", "2P unique games completed"}), 1);
    const Call cardClosed{"sendMessage", getFormattedJson({kGameResumed, "1"})};
    // The comparison below needs this earlier count, since the same message may already have been
    // sent for other cards.
    const int cardsClosed = countCalls(cardClosed);
    tap(R::SCORECARD_CONT_BUTTON);
    expectTeamChoice();
    EXPECT_EQ(countCalls(cardClosed), cardsClosed + 1) << "the activity is told although the link has ended";
}

TEST_F(TwoPlayerMatchTest, ALinkLostAfterABallThatWasNotTheLastStillAbandonsTheMatch)
{
    playFirstInnings();
    receive(kSecondInnings);
    // This ball does not complete the chase, so unlike after a winning shot the lost link must end
    // the match with the box, once the ball has been counted.
    bowlAndReceive("7");
    receive(kGameResumed);
    nativePeerDisconnected();
    waitForCount();
    expectAbandoned();
}

TEST_F(TwoPlayerMatchTest, TheOtherPlayersGoingShowsTheBoxInEveryState)
{
    // A player who quits announces it before the link drops, while a broken link gives no warning.
    // Both must lead to the same box.
    for (const bool quits : {true, false}) {
        for (const auto& [name, enter] : states()) {
            SCOPED_TRACE(name);
            enter();
            if (quits)
                receive(kDisconnect);
            nativePeerDisconnected();
            expectAbandoned();
        }
    }
}

TEST_F(TwoPlayerMatchTest, QuittingTellsTheOtherDeviceInEveryState)
{
    for (const auto& [name, enter] : states()) {
        SCOPED_TRACE(name);
        enter();
        // One state returns while the match is still loading, when there is nothing on stage to
        // quit from.
        waitUntil([] { return game().matchRunning; });
        if (shows(R::SCORECARD_CONT_BUTTON))
            tap(R::SCORECARD_CONT_BUTTON);
        if (shows(kSmallQuitButton)) {
            tap(kSmallQuitButton);
            // Only the picker's buttons stand still under the small menu.
            const Point quit = find(kSmallQuitButton).value().centre();
            const auto clicks = [this] { return std::ranges::count(sounds(), std::string(sound::kClick)); };
            const auto clicksBefore = clicks();
            activity().touch(TouchPhase::began, {.location = quit});
            // Under the small menu the button still takes the pressed look, except while the
            // picker is shown. In neither case may it click again.
            EXPECT_EQ(shows(kSmallQuitButtonPressed), !showsPicker());
            activity().touch(TouchPhase::ended, {.location = quit});
            waitFrames();
            EXPECT_EQ(clicks(), clicksBefore) << "the small menu is open already";
        }
        // The menu cannot be opened at every moment, so it is asked for again until the quit
        // button is there. The comma makes the condition false after each request.
        waitUntil([this] { return shows(R::QUIT_BUTTON) || (pressMenu(), false); });
        tap(R::QUIT_BUTTON);
        EXPECT_EQ(sent().back(), Message{kDisconnect});
        EXPECT_EQ(countCalls({"logFlurryEvent", "2P games exited"}), 1);
        // The exit is reported before the message that ends the link for the other device.
        EXPECT_TRUE(calledInOrder({{"logFlurryEvent", "2P games exited"}, {"sendMessage"}}));
        nativePeerDisconnected();
        // The link also drops on this side, but after one's own quit no box may appear, so the
        // team choice is expected directly.
        expectTeamChoice();
    }

    // A quit leaves nothing behind that would hide the next match's loss.
    beginBatting();
    nativePeerDisconnected();
    expectAbandoned();
}

TEST_F(TwoPlayerMatchTest, MessagesThatDoNotFitTheMatchAreIgnoredWithAWarningEach)
{
    beginBatting();
    receive(kTeamSelected, "FKenya");
    receive(kBowlCode, "9999");
    receive(kBowlCode, "body");
    receive(kBatCode, "Left,11,0");
    receive(kBowlCode, "3122");
    receive(kBowlCode, "1122");
    // One problem for each misfit: a team after the match has begun, two unknown codes, a shot
    // while this device bats, and a second delivery after 3122 was accepted.
    EXPECT_EQ(takeProblems().size(), 5u);
    EXPECT_EQ(TestBatsman(*this).play(kFour), 4);
    // The refused second code must not have replaced the delivery in play.
    EXPECT_EQ(match().deliveryCode, "3122");
    nativePeerDisconnected();
    expectAbandoned();

    beginBowling();
    receive(kBatCode, "Left,7,0");
    chooseDelivery();
    receive(kBowlCode, "2232");
    receive(kBatCode, "Left,nan,0");
    receive(kBatCode, "Left,7,3");
    receive(kBatCode, bestShotAt("11"));
    receive(kBatCode, bestShotAt("7"));
    // Again one for each: a shot before the choice, a delivery while this device bowls, an
    // unreadable timing, a variant out of range, and a second shot after the first was taken. The
    // accepted shot still scores its 6.
    EXPECT_EQ(takeProblems().size(), 5u);
    waitForCount();
    EXPECT_EQ(match().runs, 6);
}

} // namespace
} // namespace doraven::test
