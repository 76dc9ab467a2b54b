#pragma once

#include "core/Countries.h"

#include <string_view>

/// What the tiles of the team screens carry.
namespace doraven {

class Node;

/// The side that plays against them, and in the academy.
inline constexpr char kAllStars[] = "All Stars";

/// How far up a tile its name stands: as a rule, and on a tile that also shows stars.
inline constexpr float kTeamNameHeight = 0.64f;
inline constexpr float kRatedTeamNameHeight = 0.72f;

/// The name in capitals.
void addTeamName(Node& tile, std::string_view name, float height);

/// A batsman at the tile's left or a bowler at its right, in a kit of `GameState::batColourData`. A kit that is
/// missing is logged as a warning and shows black.
void addBatsmanFigure(Node& tile, std::string_view kitName);
void addBowlerFigure(Node& tile, std::string_view kitName);

/// A trophy, or the outline of one that is still to be won, on the side that the figure leaves free.
void addTrophyBesideBatsman(Node& tile, std::string_view image);
void addTrophyBesideBowler(Node& tile, std::string_view image);

} // namespace doraven
