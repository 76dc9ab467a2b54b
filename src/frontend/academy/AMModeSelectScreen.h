#pragma once

#include "layout/TileScreen.h"

namespace doraven {

/// The academy's hub: how to play, the skill test and practice.
class AMModeSelectScreen : public TileScreen {
public:
    AMModeSelectScreen();

    void setNextLayer(int tag) override;

protected:
    /// To the play menu if the coach there led straight here, otherwise to the mode selection.
    void goBack() override;

private:
    void howToPlaySel() { howToPlayPressed(); }
    void addLayerAssets() override;
    void addHubFrame();
    void addHubTiles();
};

} // namespace doraven
