/*
 * Offers one tile for each country and takes the chosen one to the lobby. A tile is known by its
 * index in `kCountries`, which `addLayerAssets` hands out and `setNextLayer` turns back into a
 * name.
 */
#include "frontend/twoplayer/MultiplayerTeamSelectionMenu.h"

#include "core/Countries.h"
#include "core/GameState.h"
#include "frontend/twoplayer/TwoPlayerFrame.h"
#include "layout/MenuStates.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

void moveToMultiplayerScreen()
{
    // Names this screen as the one to return to from the lobby.
    menuStates().returnScreen = kScreenMultiplayerTeamSelection;
    goToScreen(kScreenMultiplayer);
}

} // namespace

MultiplayerTeamSelectionMenu::MultiplayerTeamSelectionMenu()
    : TileScreen(kScreenMultiplayerTeamSelection, kScreenModeSelection, menuStates().teamPageWC)
{
}

// `team` must be a valid index into `kCountries`, as it is used unchecked.
void MultiplayerTeamSelectionMenu::setNextLayer(int team)
{
    playClick();
    // Stored before the lobby opens, so the side is already settled when the search begins.
    GameState::sharedGameState().ownTeamName = kCountries[team];
    moveToMultiplayerScreen();
}

void MultiplayerTeamSelectionMenu::addLayerAssets()
{
    addTwoPlayerFrame(*this, [this] { backButtonPressed(); });
    // Only back remembers the page, which the World Cup's team choice shares.
    addHowToPlayButton(
        *this, [this] { leaveThrough(&MultiplayerTeamSelectionMenu::goToHowToPlay, Click::play, Page::forget); });
    for (int team = 0; team < std::ssize(kCountries); ++team)
        addTeamTile(team, kCountries[team], kCountries[team]);
    addTileList();
}

} // namespace doraven
