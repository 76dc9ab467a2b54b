/*
 * Plays matches in two modes from the play menu to their result and back to the list of teams they
 * were chosen from. Both tests come in through openMode and leave the hitting to batsman, so the
 * scores they check follow from the shots they hand over.
 */
#include "core/GameState.h"
#include "layout/Resolution.h"
#include "support/Journey.h"
#include "support/TestBatsman.h"

namespace doraven::test {
namespace {

using R = Resolution;

class MatchesTest : public Journey {
protected:
    void openMode(std::string_view tile)
    {
        startAtPlayMenu();
        tap(R::IPhone_Play_Button);
        chooseTile(tile);
    }

    TestBatsman batsman{*this};
};

TEST_F(MatchesTest, AFreshInstallPlaysFiveOversAndGetsItsStarsInEveryProfile)
{
    for (const Size screen : kProfileScreens) {
        SCOPED_TRACE(screen.width);
        const TemporaryFolder freshHome;
        options.home = freshHome.path();
        options.screen = screen;
        openMode(R::IPhone_Ass_Title);
        chooseTile("PLAY 5 OVERS");
        chooseTile("INDIA");

        // These six balls bring 28 runs and a wicket. Repeated for five overs they make the 140 /
        // 5 awaited below.
        batsman.playInnings({kSix, kSix, kFour, kSix, kSix, kWicket});
        waitFor(R::GAME_OVER_ASSET);
        waitFor("140 / 5");
        EXPECT_TRUE(shows("Over 5.0 (5 Overs)"));
        batsman.leaveMatch();

        waitForScene("ASSlogBattingTeamMenu");
        wait(3);
        EXPECT_EQ(countOnMiddlePage("INDIA"), 1);
        EXPECT_EQ(countOnMiddlePage(R::IPhone_Flaming_Ball), 3);
        pressBack();
        waitFor("140");
        kill();
    }
}

TEST_F(MatchesTest, ALevelThatIsWonOpensTheNextForGood)
{
    openMode(R::IPhone_Wd_Title);
    chooseTile("NETHERLANDS");
    EXPECT_FALSE(happensWithin(2, [] { return look::match().has_value(); }));

    chooseTile("CANADA");
    batsman.playInnings({kSix, kFour});
    const MatchView end = look::match().value();
    EXPECT_GT(end.runs, end.target);
    // The innings ends on the ball that passes the target, and no ball here brings more than six.
    EXPECT_LE(end.runs, end.target + 6);
    waitFor(R::WIN_ASSET);
    batsman.leaveMatch();
    waitForScene("WDBowlingTeamMenu");
    waitFor(R::IPhone_Wd_Dominated_Stamp);

    // openMode goes back through the start, so the level just opened has to outlast it.
    openMode(R::IPhone_Wd_Title);
    chooseTile("NETHERLANDS");
    EXPECT_EQ(batsman.play(kFour), 4);
    EXPECT_GT(look::match().value().target, end.target);
}

} // namespace
} // namespace doraven::test
