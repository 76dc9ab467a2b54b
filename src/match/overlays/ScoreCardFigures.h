#pragma once

#include <array>
#include <string>

/// The figures of the score card's rows, as they are printed.
namespace doraven {

struct BattingStats;
struct BowlingStats;

/// Runs, balls, strike rate, fours, sixes, and the side's total when he was out.
std::array<std::string, 6> battingFigures(const BattingStats& innings);

/// Overs, maidens, runs, wickets, strike rate, average and economy of a bowler who has bowled, with the balls of an
/// over that he has not finished.
std::array<std::string, 7> bowlingFigures(const BowlingStats& spell, int ballsInOver);

} // namespace doraven
