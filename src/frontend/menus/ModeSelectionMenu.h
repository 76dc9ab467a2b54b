#pragma once

#include "layout/TileScreen.h"

namespace doraven {

struct ModeTile;
struct PromoTile;

/// The choice of the game mode. Promotion tiles stand before the modes, and the more-games tile after them.
class ModeSelectionMenu : public TileScreen {
public:
    ModeSelectionMenu();

    void setNextLayer(int tag) override;

private:
    void addLayerAssets() override;
    void addBackgroundAndLabels();
    void addHelperButtons();
    void addPromoTiles();
    void addPromoTile(const PromoTile& promotion);
    void addMenuButtons();
    void createTileButton(const ModeTile& mode);
    void createMoreGamesTile();
};

} // namespace doraven
