#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The main menu.
class PlayMenuLayer : public MenuLayer {
protected:
    void onEnter() override;
    void keyBackClicked() override;

private:
    void addButtons();
};

} // namespace doraven
