#pragma once

/// The promotion tiles and the more-games list, which are loaded and refreshed together.
namespace doraven {

void loadSavedPromotions();
/// Starts both downloads. The saved ones serve until the new ones have come, and if they never do: otherwise a failed
/// download would leave no promotion tiles, and an empty more-games list, for the rest of the session.
void refreshPromotions();

} // namespace doraven
