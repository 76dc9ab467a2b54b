/*
 * Follows the card shown when a match ends, from the choice of the card through its buttons to the
 * screen after it. Some tests play or quit a real match, while others prepare one and ask the card
 * manager directly. The counters of the match and the saved settings decide which cards are on
 * offer, so the tests set them before the card is chosen.
 */
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "core/WebAddresses.h"
#include "engine/data/Settings.h"
#include "frontend/aftermatch/UpsellLayer.h"
#include "frontend/aftermatch/UpsellManager.h"
#include "frontend/promotions/PromoManager.h"
#include "match/MatchTest.h"
#include "match/scoring/UpsellCounters.h"

#include <algorithm>
#include <set>

namespace doraven::test {
namespace {

class AfterMatchCard : public MatchTest {
protected:
    static UpsellManager& cards() { return UpsellManager::sharedManager(); }

    /// Seven balls into a level no tip applies, so the promotion is the only card on offer.
    void quitAtAQuietMoment()
    {
        begin(chaseOf(200));
        batsman.waitForBall();
        upsellCounters().ballsFaced = 7;
        game().currentGamePlay->quitPMenu();
        waitFrames(2);
    }

    void tapCentre() { activity().tap(windowSize().centre()); }
};

TEST_F(AfterMatchCard, AWonLevelAwardsItsPowerOversOnceAndATapLeavesTheMatch)
{
    begin(chaseOf(5));
    batsman.play(kSix);
    // Overlays may stand between the last ball and the card, so each round dismisses one and looks
    // again. The first test comes before the dismissal, so nothing more is dismissed once the card
    // is up.
    waitUntil([&] { return game().upsellLayerShown || (batsman.dismissOverlay() && game().upsellLayerShown); });
    EXPECT_EQ(cards().getUpsellKey(), "splash3");

    // Neither the back key nor a spell in the background may pause the match or close the card.
    activity().pressKey(Key::back);
    activity().setInBackground(true);
    activity().setInBackground(false);
    wait(3);
    EXPECT_FALSE(game().isPaused);
    EXPECT_TRUE(shows("Upsell/trophy.png"));

    tapCentre();
    // The second tap comes before a frame has passed and must not award again: after the restart
    // the count is the starting number plus 2, not plus 4.
    tapCentre();
    waitFrames();
    EXPECT_EQ(look::scene(), "InterstitialLayer");
    restart();
    EXPECT_EQ(PurchaseManager::sharedHelper().getPowerOversCount(), PurchaseManager::kStartingPowerOvers + 2);
}

TEST_F(AfterMatchCard, TheSkillTestIsAnnouncedOnceAndAPromotionClosesOnlyByItsButton)
{
    quitAtAQuietMoment();
    EXPECT_TRUE(shows("Upsell/skill_test.png"));

    restart();
    // The same quiet quit now brings the promotion, so the announcement is remembered across the
    // restart.
    quitAtAQuietMoment();
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "Cross Promo - Shown", "id", "promo2"}), 1);
    // A tap beside the buttons does nothing, and PLAY opens the page but leaves the card up; only
    // NOT NOW goes on to the next scene.
    tapCentre();
    tap("PLAY");
    wait(5);
    EXPECT_EQ(countCalls({"openWebURL", WebAddresses::sharedAddresses().gamesPage + "/vellomark"}), 1);
    EXPECT_EQ(look::match().value().balls, 0) << "the ball in flight must stay where it was";
    tap("NOT NOW");
    waitFrames();
    EXPECT_EQ(look::scene(), "InterstitialLayer");
}

TEST_F(AfterMatchCard, AnInstalledGameIsNotPromotedAndWithNoCardTheMatchIsLeftAtOnce)
{
    // With the skill test marked as shown, it cannot take the place of the promotion.
    settings().setBool(setting::kIsSkillTestSplashShown, true);
    const auto entry = [](const char* name, const char* url) {
        return Value::dictionary({{"name", name}, {"customURL", url}, {"packageName", "a.package"}});
    };
    // The promoted game is listed twice with different addresses. Both entries are asked about,
    // even when the first is found installed, and OTHER is not, which makes two calls.
    PromoManager::sharedManager().setMoreGamesList(Value::array(
        {entry("VELLOMARK", "vellomark://"), entry("OTHER", "other://"), entry("VELLOMARK", "vellomark2://")}));
    activity().setResult("canOpenUrl", true);
    quitAtAQuietMoment();
    EXPECT_THAT(calls(), testing::IsSupersetOf({Call{"canOpenUrl", "vellomark://", "a.package"},
                                                Call{"canOpenUrl", "vellomark2://", "a.package"}}));
    EXPECT_EQ(countCalls({"canOpenUrl"}), 2);
    EXPECT_EQ(look::scene(), "InterstitialLayer");

    // Asked when no promotion is due too, but not in the academy, which has no promotion.
    forgetRecord();
    activity().setResult("canOpenUrl", false);
    ASSERT_TRUE(prepareMatch({kModeIPL, "Pune", "Delhi", 2, 30}));
    cards().getCurrentUpsellLayer();
    EXPECT_EQ(countCalls({"canOpenUrl"}), 2);
    forgetRecord();
    game().gameMode = kModeAcademy;
    cards().getCurrentUpsellLayer();
    EXPECT_EQ(countCalls({"canOpenUrl"}), 0);
}

TEST_F(AfterMatchCard, EveryCardOnOfferComesUp)
{
    settings().setBool(setting::kIsSkillTestSplashShown, true);
    ASSERT_TRUE(prepareMatch({kModeIPL, "Pune", "Delhi", 2, 30}));
    upsellCounters().matchQuit = true;
    std::set<std::string> chosen;
    // The choice varies from call to call. If the four cards were equally likely, sixty draws
    // would miss one of them about once in eight million runs.
    for (int i = 0; i < 60; ++i) {
        EXPECT_TRUE(cards().getCurrentUpsellLayer());
        chosen.insert(cards().getUpsellKey());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"promo2", "tip20", "tip21", "tip22"}));
}

TEST_F(AfterMatchCard, EveryCardHasAPictureAndATextThatFitsTheBubble)
{
    constexpr float kBubbleHeight = 86;
    std::vector<std::string> keys{"promo1", "promo2", "splash2", "splash3"};
    // The tips are listed by number up to 26, so a tip added beyond that is tested only if this
    // bound is raised.
    for (int tip = 1; tip <= 26; ++tip)
        keys.push_back("tip" + std::to_string(tip));

    // The smallest profile has the largest letters.
    options.screen = {480, 320};
    restart();
    for (const std::string& key : keys) {
        const Value& card = cards().getUpsellDictionaryForKey(key);
        // The card's type must be the beginning of its key.
        EXPECT_TRUE(key.starts_with(card.require("type").text()));
        show(create<UpsellLayer>(key, card));
        const std::vector<ShownNode> nodes = look::nodes();
        const auto speech = std::ranges::find(nodes, card.require("text").text(), &ShownNode::name);
        // Must stop the test here, since the next line reads through the iterator.
        ASSERT_NE(speech, nodes.end()) << key;
        EXPECT_LE(speech->rect.height, kBubbleHeight) << key;
    }
}

} // namespace
} // namespace doraven::test
