/*
 * Turns the raw counts of one batsman or bowler into the texts of his row, in the order of the
 * card's columns.
 */
#include "match/overlays/ScoreCardFigures.h"

#include "core/Player.h"
#include "core/Text.h"

namespace doraven {
namespace {

/// To the nearest whole number, and 0 where there is nothing to divide by.
std::string ratio(int dividend, int divisor)
{
    // The other branch makes the whole expression a double, so even the 0 reaches `%0.0f` in the
    // type it expects.
    return FormattedString("%0.0f", divisor == 0 ? 0 : static_cast<double>(dividend) / divisor);
}

} // namespace

std::array<std::string, 6> battingFigures(const BattingStats& innings)
{
    // 45 runs off 30 balls give 4500 / 30, a strike rate of 150. An empty `fallOfWicket` prints a
    // dash.
    return {std::to_string(innings.runs),
            std::to_string(innings.balls),
            ratio(innings.runs * 100, innings.balls),
            std::to_string(innings.fours),
            std::to_string(innings.sixes),
            innings.fallOfWicket ? std::to_string(*innings.fallOfWicket) : "-"};
}

std::array<std::string, 7> bowlingFigures(const BowlingStats& spell, int ballsInOver)
{
    // With six balls to the over, 3 overs and 2 balls make 20 balls; 30 runs off them give an
    // economy of 30 * 6 / 20 = 9.
    const int balls = spell.overs * kBallsPerOver + ballsInOver;
    return {FormattedString("%d.%d", spell.overs, ballsInOver),
            std::to_string(spell.maidens),
            std::to_string(spell.runs),
            std::to_string(spell.wickets),
            ratio(balls, spell.wickets),
            ratio(spell.runs, spell.wickets),
            ratio(spell.runs * kBallsPerOver, balls)};
}

} // namespace doraven
