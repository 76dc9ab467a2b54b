/*
 * Tests what follows a finished match: the result picture with its margin, the sharing buttons and
 * their posts, the change to the score card, and the trophies and events of a final. The first
 * tests build an EndScreen or a post straight from an Outcome, the next ones win a real match with
 * a single six. The last part runs once for each tournament and records chases instead of playing
 * them, then reports the outcome. Events, achievements and the game state are shared, so the
 * counts in a test add up from one step to the next.
 */
#include "match/overlays/EndScreen.h"

#include "core/WebAddresses.h"
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "tournaments/TournamentTest.h"

namespace doraven::test {
namespace {

constexpr const char* kFacebookButton = "facebook-button.png";
constexpr const char* kTwitterButton = "twitter-button.png";

class MatchResultScreen : public MatchTest {
protected:
    // Waits for a node by name and hands on the caller, so that a timeout is reported at the line
    // of the test and not here.
    void waitFor(std::string_view name, Caller caller = Caller::current())
    {
        waitUntil([name] { return shows(name); }, kTimeLimit, caller);
    }
};

TEST_F(MatchResultScreen, EachResultHasItsPictureAndMarginAndOnlySomeCanBeShared)
{
    struct Case {
        Outcome outcome;
        const char* image;
        const char* margin;
        bool canShare;
    };
    // The target is the score to beat: 100 against 100 is a tie and 101 wins. A win is measured in
    // wickets left, 10 - 9 = 1, and a loss in runs short, 40 - 32 = 8. Ties and losses offer no
    // sharing. The World Cup final has a picture of its own, while the IPL final uses the common
    // one.
    const Case cases[] = {
        {{.mode = kModeDuvIrezUzud, .wickets = 10}, Resolution::GAME_OVER_ASSET, nullptr, true},
        {{.mode = kModeRadorEraroderur, .runs = 101, .wickets = 9, .target = 100},
         Resolution::WIN_ASSET,
         "... by 1 wickets",
         true},
        {{.mode = kModeRadorEraroderur, .runs = 100, .target = 100},
         Resolution::TIE_ASSET,
         "Woah! What a nail-biter!",
         false},
        {{.mode = kModeWorldCup, .runs = 32, .target = 40, .isFinal = true},
         Resolution::LOST_ASSET,
         "... by 8 runs",
         false},
        {{.mode = kModeWorldCup, .runs = 41, .target = 40, .isFinal = true},
         Resolution::WORLDCUP_YOU_WON_SCREEN,
         "... by 10 wickets",
         true},
        {{.mode = kModeIPL, .runs = 41, .wickets = 3, .target = 40, .isFinal = true},
         Resolution::WIN_ASSET,
         "... by 7 wickets",
         true},
    };
    // Set before any screen is made, as the screen asks for it to decide on its buttons. With it
    // on, a missing button comes from the result and not from the platform.
    activity().setResult("isSocialAvailable", true);
    for (const Case& c : cases) {
        show(create<EndScreen>(c.outcome));
        EXPECT_TRUE(shows(c.image)) << c.image;
        EXPECT_TRUE(!c.margin || shows(c.margin)) << c.image;
        EXPECT_FALSE(shows("result_margin.png"));
        EXPECT_EQ(shows(kFacebookButton), c.canShare) << c.image;
        EXPECT_EQ(shows(Resolution::CONTINUE_BUTTON), c.canShare) << c.image;
    }

    // Screens made from a bare chase result offer no sharing even for a win, although sharing is
    // still available here.
    for (const auto& [result, byMercy, image] : {std::tuple{ChaseResult::won, false, "iphone_you_win.png"},
                                                 {ChaseResult::won, true, "iphone_mercy_win.png"},
                                                 {ChaseResult::lost, false, "iphone_you_lost.png"},
                                                 {ChaseResult::lost, true, "iphone_mercy_loss.png"},
                                                 {ChaseResult::tied, false, "iphone_tie.png"}}) {
        show(create<EndScreen>(result, byMercy));
        EXPECT_TRUE(shows(image)) << image;
        EXPECT_FALSE(shows(kFacebookButton));
    }
}

TEST_F(MatchResultScreen, EachModeHasItsOwnPost)
{
    const auto post = [](GameMode mode, bool isFinal, SocialNetwork network = SocialNetwork::facebook) {
        // The numbers are 88 runs for 4 wickets against a target of 87, so six wickets are left,
        // as the World Cup post says. Link and tag must end every post and are cut off, which
        // leaves the part that depends on the mode.
        const std::string text = shareText({mode, "India", "Kenya", 88, 4, 87, isFinal}, network);
        const std::string ending = " " + WebAddresses::sharedAddresses().downloadLink + " #Doraven";
        EXPECT_THAT(text, testing::EndsWith(ending));
        return text.substr(0, text.size() - ending.size());
    };
    EXPECT_EQ(post(kModeDuvIrezUzud, false), "I just slogged my way to 88/4 as India in Doraven Duv Irez Uzud");
    EXPECT_EQ(post(kModeRadorEraroderur, false), "I just beat Kenya in Doraven Rador Eraroderur");
    // The network matters too: for the same win the Twitter text ends in an exclamation mark and
    // the Facebook text does not.
    EXPECT_EQ(post(kModeRadorEraroderur, false, SocialNetwork::twitter),
              "I just beat Kenya in Doraven Rador Eraroderur!");
    EXPECT_EQ(post(kModeDOD, false), "I just steered India to victory over Kenya in the Doraven World T2!");
    EXPECT_EQ(post(kModeIPL, true), "I just won the Doraven Premier League for India, beating Kenya in the final!");
    EXPECT_EQ(post(kModeWorldCup, true),
              "I just won the Doraven World Cup for  India, beating Kenya by 6 wickets in the final!");
}

TEST_F(MatchResultScreen, WithoutSharingTheScoreCardFollowsAfterTwoSeconds)
{
    begin(chaseOf(5));
    // One six passes the target of 5, so the match is won with its first ball and no wicket down.
    batsman.play(kSix);
    waitFor(Resolution::WIN_ASSET);
    EXPECT_FALSE(shows(kTwitterButton));
    // The two waits stand just before and just after the two seconds, at 1.9 and 2.1, so both a
    // hasty and a late change would fail.
    wait(1.9f);
    EXPECT_TRUE(shows("... by 10 wickets"));
    wait(0.2f);
    EXPECT_TRUE(shows(Resolution::SCORECARD_BACKGROUND));
    EXPECT_FALSE(shows("... by 10 wickets"));
    EXPECT_EQ(game().rating, 1);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Rador Eraroderur - dominated", "level", "1", "rating", "3"}),
              1);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Rador Eraroderur - finished", "quit", "no", "rating", "3"}),
              1);

    // The level won is told first, and that the match is finished only once the screen knows whether it may share.
    std::vector<std::string> order;
    for (const Call& call : calls()) {
        if (call[0] == "isSocialAvailable")
            order.push_back(call[0]);
        else if (call[0] == "logFlurryEventWithParameter" && call[1].starts_with("Rador Eraroderur"))
            order.push_back(call[1]);
    }
    // The list has to match exactly, so the platform may also be asked about sharing just once.
    EXPECT_THAT(order, testing::ElementsAre("Rador Eraroderur - dominated", "isSocialAvailable",
                                            "Rador Eraroderur - finished"));
}

TEST_F(MatchResultScreen, WithSharingItWaitsAndPostsOnlyWhenOnline)
{
    activity().setResult("isSocialAvailable", true);
    begin(chaseOf(5));
    batsman.play(kSix);
    waitFor(kFacebookButton);

    tap(kFacebookButton);
    // With sharing available but no connection, the button stays, and a tap brings a message in
    // place of a post.
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->text, "Cannot connect to Facebook");
    answer(Answer::ok);
    EXPECT_EQ(countCalls({"postToFB"}), 0);

    activity().setResult("isInternetConnected", true);
    // Far longer than the two seconds after which a screen without sharing closes; this one must
    // wait for its button.
    wait(10);
    tap(kFacebookButton);
    tap(kTwitterButton);
    tap(kTwitterButton);
    EXPECT_EQ(countCalls({"postToFB"}), 1);
    // The buttons stay in use after a post, so a second tap posts again.
    EXPECT_EQ(countCalls({"postToTwitter"}), 2);

    tap(Resolution::CONTINUE_BUTTON);
    waitFor(Resolution::SCORECARD_BACKGROUND);
    EXPECT_FALSE(shows(kFacebookButton));
}

class FinalScreen : public TournamentTest {
protected:
    /// Plays a tournament that starts and ends with these two results and has only wins between, and reports its final.
    void finish(const Chase& opening, const Chase& last)
    {
        begin();
        play(opening);
        winUntil(kFinal);
        playFinal(last);
    }

    // Puts the final's result in place without playing it. Outcome::ofFinishedMatch takes no
    // arguments, so the match setup, the runs and the recorded chase must all be in the shared
    // state before the outcome is reported.
    void playFinal(const Chase& last)
    {
        ASSERT_TRUE(prepareMatch({GetParam(), records().userTeam, records().opponent()->name, 2, last.target}));
        TManager::sharedTManager().runs = last.runs;
        tournament().recordChase(last);
        reportOutcome(Outcome::ofFinishedMatch());
    }

    // Counts the events for a won tournament since the start of the test, over all tournaments
    // played in it.
    int wonEvents(const char* undefeated)
    {
        return countCalls({"logFlurryEventWithParameter", pick("World Cup - won", "IPL - won", "DOD - won"),
                           "undefeated", undefeated});
    }

    static std::vector<AchievementIndex> trophiesEarned()
    {
        // The order of this list is kept by the erasing, so the expected lists have to name their
        // trophies in the same order.
        std::vector<AchievementIndex> earned{ACH_WORLD_CUP, ACH_WORLD_CUP_PERFECT, ACH_IPL, ACH_IPL_PERFECT};
        std::erase_if(earned, [](AchievementIndex index) { return !game().achievementFlags[index]; });
        return earned;
    }

    static GameState& game() { return GameState::sharedGameState(); }
};

TEST_P(FinalScreen, OnlyAWinWithEveryMatchWonIsUndefeated)
{
    using Earned = std::vector<AchievementIndex>;

    finish(kWin, kLoss);
    EXPECT_FALSE(game().finalJustWon);
    // A level final sets finalJustWon but earns no trophy. It logs no win either, or the counts of
    // 1 further down would be higher.
    finish(kWin, kLevel);
    EXPECT_TRUE(game().finalJustWon);
    EXPECT_EQ(trophiesEarned(), Earned{});

    finish(kLoss, kWin);
    EXPECT_EQ(wonEvents("no"), 1);
    // The opening loss costs the perfect trophy and marks the event with "no". The third
    // tournament has no trophy among the four. Earned is named because pick could not deduce a
    // type from bare braces.
    EXPECT_EQ(trophiesEarned(), pick<Earned>({ACH_WORLD_CUP}, {ACH_IPL}, {}));

    if (GetParam() != kModeWorldCup) {
        // A league's champion may have lost the first qualifier and won the second, with as many wins.
        begin();
        winUntil(kPlayOffs);
        play(kLoss);
        winUntil(kFinal);
        playFinal(kWin);
        // As many wins as the undefeated champion below, which is why the number of wins cannot
        // tell the two apart and the defeat itself has to count.
        EXPECT_EQ(records().userRecord()->won, pick(9, 10, 11));
        EXPECT_EQ(wonEvents("no"), 2);
        EXPECT_EQ(trophiesEarned(), pick<Earned>({}, {ACH_IPL}, {}));
    }

    finish(kWin, kWin);
    EXPECT_EQ(records().userRecord()->won, pick(9, 10, 11));
    EXPECT_EQ(wonEvents("yes"), 1);
    EXPECT_EQ(trophiesEarned(), pick<Earned>({ACH_WORLD_CUP, ACH_WORLD_CUP_PERFECT}, {ACH_IPL, ACH_IPL_PERFECT}, {}));
}

// Runs the test above once for each tournament and names each run after it.
INSTANTIATE_TEST_SUITE_P(Each, FinalScreen, allTournaments(), tournamentName);

} // namespace
} // namespace doraven::test
