/*
 * Compares the last match's stars with a record; a tie uses them up too, but saves nothing.
 */
#include "frontend/modes/MatchStars.h"

#include "core/GameState.h"

#include <utility>

namespace doraven {

bool raiseToMatchStars(int& record)
{
    GameState& state = GameState::sharedGameState();
    const int stars = std::exchange(state.lastMatchStars, 0);
    if (stars <= record)
        return false;
    record = stars;
    state.saveProgress();
    return true;
}

} // namespace doraven
