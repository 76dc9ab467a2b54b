#pragma once

#include "layout/TileScreen.h"

namespace doraven {

/// The three lengths of Duv Irez Uzud, each with the player's best score.
class ASSlogOversMenu : public TileScreen {
public:
    ASSlogOversMenu();

    void setNextLayer(int tag) override;

private:
    void addLayerAssets() override;
};

} // namespace doraven
