#include "frontend/twoplayer/MultiplayerTeamSelectionMenu.h"

#include "core/Countries.h"
#include "core/GameState.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {

MultiplayerTeamSelectionMenu::MultiplayerTeamSelectionMenu()
    : TileScreen(kScreenMultiplayerTeamSelection, kScreenModeSelection, menuStates().teamPageWC)
{
}

void MultiplayerTeamSelectionMenu::setNextLayer(int team)
{
    GameState::sharedGameState().ownTeamName = kCountries[team];
    menuStates().returnScreen = kScreenMultiplayerTeamSelection;
    clickThroughTo(kScreenMultiplayer);
}

void MultiplayerTeamSelectionMenu::onEnter()
{
    addMenuFrame(Resolution::IPhone_2p_Title);
    for (int team = 0; team < std::ssize(kCountries); ++team)
        addTeamTile(team, kCountries[team], kCountries[team]);
    addTileList();
}

} // namespace doraven
