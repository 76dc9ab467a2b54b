#pragma once

#include "engine/ui/MenuItem.h"
#include "layout/MenuLayer.h"

namespace doraven {

/// Asks whether the coming over is to be a power over. It only arms one: the match uses it up when the over ends.
class DVPowerOverToggleLayer : public MenuLayer {
protected:
    void onEnter() override;
    void keyBackClicked() override { backButtonCallback(); }

private:
    void addLayerAssets() override;
    void addOverlayAssets();

    void onButtonPressed();
    void offButtonPressed();
    static void backButtonCallback();

    NodePtr panel;
    MenuItemPtr yesItem;
    MenuItemPtr noItem;
};

} // namespace doraven
