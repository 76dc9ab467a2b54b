#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The way to the credits, the disclaimer and the maker's pages on the web, with the version of the game and its teams.
class DVInfoScreen : public MenuLayer {
protected:
    void onEnter() override { addAssets(); }
    void keyBackClicked() override { backButtonPressed(); }

private:
    void addAssets();
    static void backButtonPressed();
    void addButtons();
    void addVersions();
};

} // namespace doraven
