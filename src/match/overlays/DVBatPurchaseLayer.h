#pragma once

#include "layout/TileScreen.h"

#include <vector>

namespace doraven {

/// The choice of bat, which the bowling banner opens. A tap on a tile takes effect at once.
class DVBatPurchaseLayer : public TileScreen {
public:
    DVBatPurchaseLayer();

    /// `tag` is the bat's slot.
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;
    void goBack() override;

private:
    void addLayerAssets() override;
    void addBatTile(int slot);
    /// Takes SELECT off the tile of the stored bat, remembers its page, and puts SELECT on all others.
    void updateScreen();

    /// By slot.
    std::vector<NodePtr> m_selectKeys;
};

} // namespace doraven
