#pragma once

#include "core/tournament/TournamentFormat.h"
#include "layout/MenuLayer.h"

namespace doraven {

/// The results of one stage of the World Cup on the television, with the player's phone beside it. The phone leads to
/// the coach's message and the next match; when the cup has ended for the player in this stage, it holds the coach's
/// parting words, and the back button clears the cup away.
class TvScreen : public MenuLayer {
protected:
    explicit TvScreen(Stage stage) : m_stage(stage) {}

    void onEnter() override;
    void ccTouchesBegan(const Touch& touch) override;
    void keyBackClicked() override;

private:
    bool cupEndedHere() const;

    void addLayerAssets() override;
    void showResults();
    void addPhone();
    void vibrate();

    void endMessage();
    void backFromEndMessage();
    void backFromLostCup();

    Stage m_stage;
    bool messageShown = false;
};

struct DVWorldCupGroupsScreen : TvScreen {
    DVWorldCupGroupsScreen() : TvScreen(kGroupStage) {}
};

struct DVWorldCupQuaterFinalScreen : TvScreen {
    DVWorldCupQuaterFinalScreen() : TvScreen(kQuarterFinals) {}
};

struct DVWorldCupSemiFinalScreen : TvScreen {
    DVWorldCupSemiFinalScreen() : TvScreen(kSemiFinals) {}
};

struct DVWorldCupFinalScreen : TvScreen {
    DVWorldCupFinalScreen() : TvScreen(kFinal) {}
};

} // namespace doraven
