#pragma once

#include "layout/TileScreen.h"

namespace doraven {

/// The countries that a player can take into a two-player match.
class MultiplayerTeamSelectionMenu : public TileScreen {
public:
    MultiplayerTeamSelectionMenu();

    /// Goes to the lobby with the side.
    void setNextLayer(int team) override;

private:
    void addLayerAssets() override;
};

} // namespace doraven
