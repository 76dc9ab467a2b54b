#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The maker's other games, one row each, in a list that scrolls.
class MoreGamesScreen : public MenuLayer {
protected:
    void onEnter() override { addLayerAssets(); }
    void keyBackClicked() override { backButtonPressed(); }

private:
    void addLayerAssets();
    void addRows();
    void backButtonPressed();
};

} // namespace doraven
