#pragma once

#include "core/tournament/TournamentRecords.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "layout/MenuScreenId.h"

/// What the screens of all three tournaments have in common.
namespace doraven {

class TournamentManager;

/// The colour of the player's team on every board.
inline constexpr Colour kUserTeamColour{255, 255, 0};

/// The part of a picture that these fractions of its width and height mark out.
constexpr Rect partOf(const Rect& picture, const Rect& fractions)
{
    const Point corner = picture.origin() + picture.size().at(fractions.x, fractions.y);
    return {corner.x, corner.y, picture.width * fractions.width, picture.height * fractions.height};
}

/// Adds a shadowed text, in this colour, to a board.
LabelPtr writeOn(Node& board, std::string_view text, float size, const Placement& place, Colour colour = kWhite,
                 TextAlign align = TextAlign::centre);

/// The table as it is shown until the player has played, so that the matches before his first stay hidden.
std::vector<TeamRecord> withoutCounts(std::vector<TeamRecord> table);

/// Clears the tournament away, logs the analytics event of this action, and clicks through to the screen.
void resetAndLeave(TournamentManager& manager, const char* action, MenuScreenId nextScreen);

/// The buttons that lead away from the tournament, one above the other at the window's centre: to the mode selection,
/// keeping it for later, or to the team choice, giving it up.
std::shared_ptr<Menu> makeLeaveOrRetireMenu(TournamentManager& manager);

/// Clicks, and starts the player's next match at a new target.
void playFromResultsScreen(const TournamentManager& manager);

} // namespace doraven
