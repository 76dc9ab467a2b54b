#pragma once

#include "layout/TileScreen.h"

namespace doraven {

struct PromoTile;

/// The choice of the game mode. Promotion tiles stand before the modes, and the more-games tile after them.
class ModeSelectionMenu : public TileScreen {
public:
    ModeSelectionMenu();

    void setNextLayer(int tag) override;

protected:
    void onEnter() override;

private:
    void addBackgroundAndLabels();
    void addPromoTiles();
    void addPromoTile(const PromoTile& promotion);
    void addModeTiles();
    void createMoreGamesTile();
};

} // namespace doraven
