#pragma once

#include "layout/MenuScreenId.h"

#include <optional>

/// What a finished match leaves in the player's records.
namespace doraven {

class TManager;
struct Innings;

/// Adds the manager's innings to the career statistics, the recent run rates and the bowler records.
void addToCareer(const TManager& manager);

/// The best score and the stars of a Duv Irez Uzud innings.
void recordSlog(const Innings& innings);

/// The stars of the Rador Eraroderur level that was being played, and the way to the next.
void recordLevelWon(const Innings& innings);

/// Every third match that is counted here may be followed by a request to rate, follow or like the game.
void countMatchForPrompts();
/// The screen of that request, if one is due.
std::optional<MenuScreenId> checkForRatingAndBonusLayer();

} // namespace doraven
