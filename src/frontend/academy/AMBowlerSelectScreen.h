#pragma once

#include "frontend/academy/AcademyScreen.h"

namespace doraven {

/// The six bowlers to practise against, each with the player's record against his style.
class AMBowlerSelectScreen : public AcademyScreen {
public:
    AMBowlerSelectScreen();

    /// `bowler` is his place among the academy's bowlers.
    void setNextLayer(int bowler) override;

protected:
    void onEnter() override;

private:
    void addLayerAssets() override;
    void addBowlerPage(int bowler);
    void statsPadPressed();
};

} // namespace doraven
