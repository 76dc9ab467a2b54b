#pragma once

#include "core/GameTypes.h"
#include "layout/TileScreen.h"

namespace doraven {

class TournamentManager;

/// The teams of a tournament as tiles. Choosing one starts a new tournament with it.
class TeamChoiceScreen : public TileScreen {
public:
    void setNextLayer(int tag) override;

protected:
    struct Pictures {
        const char* title;
        /// On the tile of a team with which the player has won, and on the others. Null where no trophies are kept.
        const char* trophy = nullptr;
        const char* trophyBase = nullptr;
    };

    TeamChoiceScreen(GameMode mode, int& page, const Pictures& pictures);

    void onEnter() override;

private:
    TournamentManager& m_manager;
    Pictures m_pictures;
};

struct IPLTeamSelection : TeamChoiceScreen {
    IPLTeamSelection();
};

struct DODTeamSelection : TeamChoiceScreen {
    DODTeamSelection();
};

struct WCBattingTeamMenu : TeamChoiceScreen {
    WCBattingTeamMenu();
};

} // namespace doraven
