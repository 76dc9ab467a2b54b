#pragma once

#include "layout/TileScreen.h"

namespace doraven {

/// The countries that a player can take into a two-player match.
class MultiplayerTeamSelectionMenu : public TileScreen {
public:
    MultiplayerTeamSelectionMenu();

    /// Goes to the lobby with the side.
    void setNextLayer(int team) override;

protected:
    void onEnter() override { addLayerAssets(); }

private:
    void addLayerAssets();
};

} // namespace doraven
