#pragma once

#include "core/GameTypes.h"
#include "engine/base/Colour.h"

#include <memory>
#include <optional>
#include <string>

namespace doraven {

/// A batsman's innings.
struct BattingStats {
    int runs = 0;
    int balls = 0;
    /// "not out" or how he was dismissed; empty until he comes in.
    std::string status;
    int fours = 0;
    int sixes = 0;
    /// The side's total when he was out.
    std::optional<int> fallOfWicket;
};

/// A bowler's figures in one innings.
struct BowlingStats {
    /// Completed ones.
    int overs = 0;
    int wickets = 0;
    int maidens = 0;
    int runs = 0;
    std::string name;
    /// Conceded in the present over.
    int overRuns = 0;
    /// His bowling slot, from 1, once he has started an over.
    int orderPosition = 0;
};

/// One member of a side. He serves every match of the run, so the match manager clears his two records.
struct Player {
    std::string name;
    std::string firstname;
    std::string lastname;
    Hand batHand = Hand::right;
    Hand bowlHand = Hand::right;
    /// As the team file writes it, whether or not he bowls.
    std::string bowlStyle;
    BowlerType bowlerType = kBowlerNone;
    /// Where he has none, the kit's is used.
    std::optional<Colour> skin;
    BattingStats battingStats;
    BowlingStats bowlingStats;
};

using PlayerPtr = std::shared_ptr<Player>;

} // namespace doraven
