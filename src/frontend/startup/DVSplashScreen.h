#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The first screen of every run. Behind its two pictures it loads the data files and the player's progress.
class DVSplashScreen : public MenuLayer {
public:
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;

private:
    void showLoader();
};

} // namespace doraven
