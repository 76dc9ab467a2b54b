#pragma once

#include "frontend/academy/AcademyScreen.h"

namespace doraven {

/// The ladder of skill tests, open at the highest level that may be played. After the first pass of a level it ticks
/// that level and moves on to the next.
class AMSkillModeScreen : public AcademyScreen {
public:
    AMSkillModeScreen();

    void setNextLayer(int level) override;

protected:
    void onEnter() override;
    /// To the skill test's own introduction.
    void goToHowToPlay() override;
    void autoScrollCompletes() override;

private:
    void addLayerAssets() override;
    /// Without its mark.
    TilePtr addLevelTile(int level);
    void addCompleted(Node& tile);
};

} // namespace doraven
