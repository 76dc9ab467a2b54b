#pragma once

#include "core/GameTypes.h"

namespace doraven {

/// How the player has fared, over all his matches, against one style of bowling.
struct BowlerRecord {
    /// Runs an over.
    float runRate = 0;
    /// Balls a wicket.
    float strikeRate = 0;
    int balls = 0;
    int wickets = 0;
    int runs = 0;
    /// The record is as the stored settings gave it, which no match has added to since.
    bool isAsStored = false;

    /// Adds one bowler's figures and works out the two rates anew.
    void add(int ballsBowled, int runsConceded, int wicketsTaken);
};

/// The records are stored with leg spin before off spin, the other way round from `BowlerType`.
constexpr int bowlerRecordIndex(BowlerType type)
{
    if (type == kBowlerLegSpin)
        return kBowlerOffSpin;
    return type == kBowlerOffSpin ? kBowlerLegSpin : type;
}

} // namespace doraven
