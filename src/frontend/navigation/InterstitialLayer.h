#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// The short wait between a match and the screen that `MenuStates::currentScreen` names when the wait is over.
class InterstitialLayer : public MenuLayer {
public:
    void setNextLayer(int tag) override;

protected:
    void onEnter() override;

private:
    void showActivityIndicator();
    void addModeTitle();
};

} // namespace doraven
