#pragma once

/// The arithmetic of an innings: rates, results, stars and milestones.
namespace doraven {

struct StarThresholds;

/// Six sixes.
inline constexpr int kMostRunsInOver = 36;

/// Wickets on consecutive balls of an over.
inline constexpr int kHatTrick = 3;

/// Runs an over; 0 before the first ball.
float runRateOf(int runs, int balls);

/// The runs an over that would pass the target: 0 once it is passed, and infinite when no ball is left to do it.
/// Worked out in whole balls, so that it is exact where a chase is called off at more than 36 an over: over the
/// overs left in floats, 6 needed off the last ball of a five-over match come to 36.00003, and a chase that a six
/// could still win would be given up.
float requiredRunRate(int target, int runs, int ballsLeft);

enum class ChaseResult { undecided, won, tied, lost };

/// A chase is won the moment that the target is passed; anything else waits for the end of the innings.
ChaseResult chaseResult(int target, int runs, bool inningsComplete);

/// From 1 to 3. A rate must be above a threshold to earn its stars.
int starsFor(float runRate, const StarThresholds& thresholds);

/// The best score of an innings of this length, after one more of them.
int bestScore(int best, int runs, int overs);

/// Whether a batsman has just reached 50, 100, 150 or 200.
bool reachesMilestone(int runsBefore, int runsAfter);

} // namespace doraven
