#pragma once

#include "layout/TileScreen.h"

namespace doraven {

class StarRating;

/// The fourteen levels of Rador Eraroderur. After a win it stamps the level's tile, counts its stars and moves on.
class WDBowlingTeamMenu : public TileScreen {
public:
    WDBowlingTeamMenu();

    /// Starts the level, if it is open.
    void setNextLayer(int level) override;

private:
    void addLayerAssets() override;
    void addLevelTile(int level);
    void showWin(Node& tile, StarRating& rating, int level);
    void countdownEnded();
};

} // namespace doraven
