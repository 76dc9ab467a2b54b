#pragma once

#include "core/tournament/TournamentRecords.h"

/// How a result enters a tournament's records.
namespace doraven {

struct MatchResult {
    enum class Unit : uint8_t { wickets, runs };

    /// A team's id, or `FixtureRecord::kTied`.
    int winner = FixtureRecord::kTied;
    int margin = 0;
    Unit unit = Unit::runs;
    /// A knock-out match that ended level, and was given to `winner`.
    bool wasLevel = false;
};

/// How far the player got in chasing a target, which he has to pass.
struct Chase {
    int runs = 0;
    int wickets = 0;
    int target = 0;
};

/// Both need the player's team to be in the next fixture. A level score is a tie in the group stage, and his win later.
MatchResult resultOfChase(const TournamentRecords& records, const Chase& chase);
MatchResult resultOfForfeit(const TournamentRecords& records, const Chase& chase);

/// Writes the result of the next fixture into it, its two teams and the ticker, and counts the match. The last match
/// of a stage also draws the next stage.
void recordResult(TournamentRecords& records, const MatchResult& result);

} // namespace doraven
