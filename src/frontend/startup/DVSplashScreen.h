#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The first screen of every run. Behind its two pictures it loads the data files and the player's progress.
class DVSplashScreen : public MenuLayer {
protected:
    void onEnter() override;

private:
    void showLoader();
};

} // namespace doraven
