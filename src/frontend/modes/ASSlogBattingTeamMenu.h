#pragma once

#include "layout/TileScreen.h"

namespace doraven {

class StarRating;
struct SlogLength;

/// The sides of Duv Irez Uzud with their stars at the chosen length. After an innings it counts the stars earned.
class ASSlogBattingTeamMenu : public TileScreen {
public:
    ASSlogBattingTeamMenu();

    /// Starts an innings with the side.
    void setNextLayer(int team) override;

private:
    void addLayerAssets() override;
    void addSideTile(int team);

    const SlogLength& m_length;
};

} // namespace doraven
