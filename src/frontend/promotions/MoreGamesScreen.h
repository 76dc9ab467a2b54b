#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The maker's other games, one row each, in a list that scrolls.
class MoreGamesScreen : public MenuLayer {
protected:
    void keyBackClicked() override { backButtonPressed(); }

private:
    void addLayerAssets() override;
    void addRows();
    void backButtonPressed();
};

} // namespace doraven
