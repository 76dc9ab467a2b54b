#pragma once

#include "core/GameTypes.h"

#include <string>

namespace doraven {

/// The match that a mode's screen asks for.
struct MatchSetup {
    GameMode mode;
    /// By name; a DOD match takes them from the DOD's own sides.
    std::string battingTeam;
    std::string bowlingTeam;
    int overs;
    /// The runs that the batting side must pass.
    int target = 0;
};

/// Gives the set-up to the game state and the match manager. A side that is unknown, or has no kit, is logged as a
/// warning and gives false.
[[nodiscard]] bool prepareMatch(const MatchSetup& setup);

/// Prepares the match and replaces the running scene with it. Afterwards the game goes on with the screen that
/// `MenuStates::currentScreen` names.
bool startMatch(const MatchSetup& setup);

} // namespace doraven
