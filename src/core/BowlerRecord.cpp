/*
 * Adds a bowler's figures to the running totals, then derives both rates from the new totals.
 */
#include "core/BowlerRecord.h"

namespace doraven {
namespace {

float ratio(int dividend, int divisor)
{
    return divisor == 0 ? 0 : static_cast<float>(dividend) / static_cast<float>(divisor);
}

} // namespace

void BowlerRecord::add(int ballsBowled, int runsConceded, int wicketsTaken)
{
    isAsStored = false;
    balls += ballsBowled;
    runs += runsConceded;
    wickets += wicketsTaken;
    runRate = ratio(runs * kBallsPerOver, balls);
    // Before the first wicket the divisor is 0 and the rate is stored as 0.
    strikeRate = ratio(balls, wickets);
}

} // namespace doraven
