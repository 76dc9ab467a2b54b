/*
 * Checks the score card by what it shows: its figures, its rows, its highlight bars and the places
 * of its texts. The helpers rebuild a table row from the nodes on screen, starting at a player's
 * name and collecting the texts level with it, so the tests address columns by their place in that
 * row. Some tests reach the card by playing deliveries until it comes up; others set the manager's
 * state and show the layer directly. What is read back is then compared with the results of the
 * balls or with fixed texts.
 */
#include "core/Text.h"
#include "layout/Resolution.h"
#include "match/MatchTest.h"
#include "match/overlays/ScoreCardFigures.h"
#include "match/overlays/ScoreCardLayer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace doraven::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// The places of the texts in a batsman's row and in a bowler's.
enum { kStatus = 1, kRunsScored, kBallsFaced, kFoursHit = 5, kSixesHit, kFall };
// Place 0 is the name in both kinds of row. A bowler's figures follow it at once, so item 2 of
// bowlingFigures stands at place 3. A batsman's status comes between, so item 0 of battingFigures
// stands at place 2.
enum { kOversBowled = 1, kRunsConceded = 3, kWicketsTaken };

class ScoreCard : public MatchTest {
protected:
    /// The player's name, and the texts that stand level with it on the right.
    static std::vector<ShownNode> cellsOf(const Player& player)
    {
        std::vector<ShownNode> cells;
        for (const ShownNode& node : look::nodes()) {
            // Until the name is found only the name can match; afterwards the height alone
            // decides, with a tolerance of 2 between the centres. A figure listed before its name
            // would therefore be missed, and a player who is not shown gives an empty list.
            const bool belongs = cells.empty() ? node.name == toupper(player.name)
                                               : std::abs(node.rect.centre().y - cells[0].rect.centre().y) < 2;
            if (node.kind == ShownNode::text && belongs)
                cells.push_back(node);
        }
        return cells;
    }

    static std::vector<std::string> rowOf(const Player& player)
    {
        std::vector<std::string> row;
        for (const ShownNode& cell : cellsOf(player))
            row.push_back(cell.name);
        return row;
    }

    static bool isHighlighted(const Player& player)
    {
        // The at(0) throws when the name is not on screen, so a missing player fails the test
        // instead of passing as not highlighted.
        const Point name = cellsOf(player).at(0).rect.centre();
        return std::ranges::any_of(look::nodes(), [name](const ShownNode& node) {
            return node.name == Resolution::SCORECARD_HIGHLIGHT_BAR && node.rect.contains(name);
        });
    }

    static int sumOf(const auto& players, size_t column)
    {
        int sum = 0;
        for (const PlayerPtr& player : players) {
            // A player without figures has only his name in the row, or no row at all, and adds
            // nothing to the sum.
            if (const std::vector<std::string> row = rowOf(*player); row.size() > 1)
                sum += std::stoi(row.at(column));
        }
        return sum;
    }

    void waitForCard()
    {
        waitUntil([] { return shows(Resolution::SCORECARD_BACKGROUND); });
    }
};

TEST(ScoreCardFigures, AreRoundedAndNeverDivideByZero)
{
    // 37 runs off 24 balls are 154.2 per hundred, shown as 154. The fall of wicket was not set,
    // which gives a dash.
    EXPECT_THAT(
        battingFigures({.runs = 37, .balls = 24, .status = "not out", .fours = 1, .sixes = 4, .fallOfWicket = {}}),
        ElementsAre("37", "24", "154", "1", "4", "-"));
    // A wicket that fell at 0 is a real value and shows as 0, not as a dash. With no balls faced
    // the rate is 0 as well.
    EXPECT_THAT(battingFigures({.status = "out", .fallOfWicket = 0}), ElementsAre("0", "0", "0", "0", "0", "0"));

    // One over and two balls make 8 balls. 10 runs off them are 7.5 an over, shown as 8, while the
    // 13 runs off 12 balls in the next case are 6.5 and shown as 6: both halves go to the even
    // number. Without a wicket the two figures per wicket are 0.
    EXPECT_THAT(bowlingFigures({.overs = 1, .wickets = 1, .runs = 10, .name = ""}, 2),
                ElementsAre("1.2", "0", "10", "1", "8", "10", "8"));
    EXPECT_THAT(bowlingFigures({.overs = 2, .maidens = 1, .runs = 13, .name = ""}, 0),
                ElementsAre("2.0", "1", "13", "0", "0", "0", "6"));
}

TEST_F(ScoreCard, TheLastCardOfAnInningsAddsUpToTheBallsThatWerePlayed)
{
    begin();
    // With seven shots in the cycle, a wicket is asked for at balls 4, 11, 18 and 25. That is too
    // few to be all out, so the overs end the innings after 30 balls.
    const std::vector<Shot> shots{kSix, kThree, kFour, kWicket, kTwo, kSix, kFour};
    std::map<int, int> results;
    int runs = 0;
    for (size_t ball = 0; ball < 30; ++ball) {
        const int result = batsman.play(shots[ball % shots.size()]);
        ++results[result];
        // A wicket returns -1, which is counted under that key and must not lower the total.
        runs += std::max(result, 0);
    }
    waitForCard();

    const auto& batsmen = manager().battingTeam->players;
    const auto& bowlers = manager().bowlingTeam->bowlers;
    EXPECT_TRUE(shows("Over 5.0 (5 Overs)"));
    EXPECT_TRUE(shows(FormattedString("%d / %d", runs, results[-1])));
    EXPECT_EQ(sumOf(batsmen, kRunsScored), runs);
    EXPECT_EQ(sumOf(batsmen, kBallsFaced), 30);
    EXPECT_EQ(sumOf(batsmen, kFoursHit), results[4]);
    EXPECT_EQ(sumOf(batsmen, kSixesHit), results[6]);
    EXPECT_EQ(sumOf(bowlers, kRunsConceded), runs);
    EXPECT_EQ(sumOf(bowlers, kWicketsTaken), results[-1]);
    for (const PlayerPtr& bowler : bowlers) {
        EXPECT_EQ(rowOf(*bowler).at(kOversBowled), "1.0");
        EXPECT_FALSE(isHighlighted(*bowler)) << "no over is left for " << bowler->name;
    }
}

TEST_F(ScoreCard, EachWicketBringsUpTheCardWithItsKindItsBowlerAndTheTotal)
{
    begin();
    const auto dismiss = [&](const DeliveryCode& code, Shot shot) {
        bowlOnly(code);
        batsman.waitForBall();
        // Taken before the shot, because after the wicket striker() is already the next man, who
        // is the one expected to be highlighted.
        const Player& victim = manager().striker();
        EXPECT_EQ(batsman.play(shot), -1);
        waitForCard();

        const std::vector<std::string> row = rowOf(victim);
        const std::string& status = row.at(kStatus);
        EXPECT_THAT(status, testing::EndsWith(" " + manager().bowler->name));
        EXPECT_EQ(row.at(kFall), std::to_string(manager().runs));
        EXPECT_FALSE(isHighlighted(victim));
        EXPECT_TRUE(isHighlighted(manager().striker()));
        // The first word is the kind of dismissal: "Caught off" and a name gives "Caught".
        return status.substr(0, status.find(' '));
    };

    EXPECT_EQ(dismiss("3122", kNoShot), "Bowled");
    // Adds runs between the wickets, so that the second fall of wicket is not compared with the
    // same total as the first.
    batsman.play(kFour);
    EXPECT_EQ(dismiss("3112", {.timing = 11, .wrongSide = true}), "LBW");
    std::set<std::string> edges;
    // This shot does not bring the same kind of dismissal each time, so it is repeated until a
    // catch comes. The limit of nine wickets leaves a next striker for the check inside dismiss.
    while (!edges.contains("Caught") && manager().wickets < 9)
        edges.insert(dismiss("3132", kWicket));
    EXPECT_TRUE(edges.contains("Caught"));
}

TEST_F(ScoreCard, InMidOverItShowsOnlyThoseWhoHaveBattedOrBowled)
{
    ASSERT_TRUE(prepareMatch(kSlog));
    manager().resetInnings();
    for (int ball = 0; ball < 8; ++ball) {
        if (ball % kBallsPerOver == 0)
            manager().startOver();
        // Two runs never change the strike within an over. The first batsman faces the first six
        // balls and the second the last two, which gives him 4 off 2.
        manager().bowlCompleted(2);
    }
    show(create<ScoreCardLayer>());

    const auto& batsmen = manager().battingTeam->players;
    const auto& bowlers = manager().bowlingTeam->bowlers;
    EXPECT_TRUE(shows("Over 1.2 (5 Overs)"));
    EXPECT_THAT(rowOf(*batsmen[1]), ElementsAre(testing::_, "not out", "4", "2", "200", "0", "0", "-"));
    EXPECT_THAT(rowOf(*batsmen[2]), SizeIs(1));
    EXPECT_EQ(rowOf(*bowlers[0]).at(kOversBowled), "1.0");
    EXPECT_EQ(rowOf(*bowlers[1]).at(kOversBowled), "0.2");
    EXPECT_THAT(rowOf(*bowlers[2]), SizeIs(1));
    EXPECT_FALSE(isHighlighted(*bowlers[0]));
    EXPECT_TRUE(isHighlighted(*bowlers[1]));
}

TEST_F(ScoreCard, NoTextsOfARowTouchInAnyProfileHoweverLongTheNames)
{
    for (const Size screen : kProfileScreens) {
        options.screen = screen;
        restart();
        ASSERT_TRUE(prepareMatch(chaseOf(300)));
        manager().resetInnings();
        Player& opener = manager().striker();
        opener.name = "WW Wickramasinghe-Mohammadzai";
        // Puts three digits into each figure, the rate included: 720 off 120 balls is 600.
        opener.battingStats = {720, 120, "Caught off " + opener.name, 120, 120, 720};

        Player& bowler = *manager().bowlingTeam->bowlers[1];
        bowler.name = "Bartholomew Fetherstone";
        bowler.bowlingStats.overs = 1;
        show(create<ScoreCardLayer>());

        const std::vector<ShownNode> cells = cellsOf(opener);
        ASSERT_THAT(cells, SizeIs(8));
        for (size_t i = 1; i < cells.size(); ++i)
            EXPECT_LE(cells[i - 1].rect.right(), cells[i].rect.x) << cells[i].name << " at width " << screen.width;

        // Only a text that would run into the next one is set smaller than the figures.
        const std::vector<ShownNode> partner = cellsOf(manager().getNonStriker());
        const std::vector<ShownNode> figures = cellsOf(bowler);
        ASSERT_THAT(partner, SizeIs(8));
        ASSERT_THAT(figures, SizeIs(8));
        // The opener's overlong name had to shrink; the shorter texts checked next keep the full
        // height.
        EXPECT_LT(cells[0].rect.height, cells[kRunsScored].rect.height);
        for (const ShownNode& text : {partner[0], partner[kStatus], figures[0]})
            EXPECT_EQ(text.rect.height, partner[kRunsScored].rect.height) << text.name << " at width " << screen.width;
        EXPECT_LE(figures[0].rect.right(), figures[kOversBowled].rect.x);

        // CONTINUE stands where the layout puts it, above the card.
        const Resolution& r = resolution();
        const Point centre = windowSize().centre();
        // The layout's point is scaled about the middle of the window: at a factor of 0.5, a place
        // 100 to the right of it is expected 50 to the right.
        const Point button = centre + (r.SCORECARD_CONTINUE_IMAGE - centre) * r.ASSETS_SCALE_FACTOR;
        // Kept in a variable because the iterator found below points into it.
        const std::vector<ShownNode> shown = look::nodes();
        const auto continueButton = std::ranges::find(shown, Resolution::SCORECARD_CONT_BUTTON, &ShownNode::name);
        ASSERT_NE(continueButton, shown.end());
        EXPECT_LT((continueButton->rect.centre() - button).length(), 0.5f) << screen.width;
    }
}

} // namespace
} // namespace doraven::test
