#pragma once

#include "engine/base/Shared.h"

namespace doraven {

/// What the match records about an innings so that `UpsellManager` can choose the card that follows it.
struct UpsellCounters {
    int dotBalls = 0;
    int threes = 0;
    int fours = 0;
    int sixes = 0;
    int wickets = 0;
    int wicketsToInSwing = 0;
    int wicketsToOutSwing = 0;
    int wicketsToMedium = 0;
    int wicketsToSpin = 0;
    int ballsFaced = 0;
    int oversCompleted = 0;
    float runRate = 0;
    /// Infinite when the overs ran out before the target was passed.
    float requiredRunRate = 0;
    bool powerOverUsed = false;
    bool matchQuit = false;
    bool matchWon = false;
    bool matchLost = false;
};

/// Those of the running match, or of the last one.
inline UpsellCounters& upsellCounters()
{
    return shared<UpsellCounters>();
}

} // namespace doraven
