#pragma once

#include "core/tournament/TournamentFormat.h"
#include "layout/MenuLayer.h"

namespace doraven {

class LeagueBoard;
class TournamentManager;

/// The board of one stage of the IPL or the DOD. It leads into the player's next match or, when the league has ended
/// for him in this stage, tells him how and offers a new one.
class LeagueScreen : public MenuLayer {
protected:
    LeagueScreen(GameMode league, Stage stage);

    void onEnter() override;
    void keyBackClicked() override;

private:
    void addLayerAssets() override;
    void showOutcome();
    void addBoard(const char* playCaption, std::function<void()> play, std::function<void()> quit);

    /// Asks whether to leave or to retire. There is no way back from the question.
    void quitFromResultsScreen();
    void playAgainFromLostScreen();
    void quitFromLostScreen();

    TournamentManager& m_manager;
    Stage m_stage;
    std::shared_ptr<LeagueBoard> m_board;
};

struct IPLGroupScreen : LeagueScreen {
    IPLGroupScreen() : LeagueScreen(kModeIPL, kGroupStage) {}
};

struct IPLSemiFinalScreen : LeagueScreen {
    IPLSemiFinalScreen() : LeagueScreen(kModeIPL, kPlayOffs) {}
};

struct IPLPreFinalScreen : LeagueScreen {
    IPLPreFinalScreen() : LeagueScreen(kModeIPL, kPreliminaryFinal) {}
};

struct IPLFinalScreen : LeagueScreen {
    IPLFinalScreen() : LeagueScreen(kModeIPL, kFinal) {}
};

struct DODGroupScreen : LeagueScreen {
    DODGroupScreen() : LeagueScreen(kModeDOD, kGroupStage) {}
};

struct DODSemiFinalScreen : LeagueScreen {
    DODSemiFinalScreen() : LeagueScreen(kModeDOD, kPlayOffs) {}
};

struct DODPreFinalScreen : LeagueScreen {
    DODPreFinalScreen() : LeagueScreen(kModeDOD, kPreliminaryFinal) {}
};

struct DODFinalScreen : LeagueScreen {
    DODFinalScreen() : LeagueScreen(kModeDOD, kFinal) {}
};

} // namespace doraven
